# SPDX-License-Identifier: GPL-3.0-or-later
# The package's Maintainer against the environment cpack packs it in: each
# row DEBFULLNAME, DEBEMAIL and the Maintainer they give (DEFAULT for the
# project's own).
#
#   cmake -DRULE=packaging/Maintainer.cmake -P CheckMaintainer.cmake

cmake_minimum_required(VERSION 3.25)
include(${RULE})
set(rows
  "||DEFAULT"
  "Ann Example|ann@example.org|Ann Example <ann@example.org>"
  "|Ann Example <ann@example.org>|Ann Example <ann@example.org>"
  "Bo Other|Ann Example <ann@example.org>|Bo Other <ann@example.org>"
  "  Ann Example |  ann@example.org |Ann Example <ann@example.org>"
  "|ann@example.org|${VEXLO_MAINTAINER_NAME} <ann@example.org>"
  "Ann Example||DEFAULT"
  "Ann Example|not an address|DEFAULT"
  "Ann Example|ann@|DEFAULT"
  "Ann Example|<>|DEFAULT"
  "Ann <ann@example.org>|bo@example.org|${VEXLO_MAINTAINER_NAME} <bo@example.org>")
set(failures "")
foreach(row ${rows})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 mail)
  list(GET fields 2 expected)
  if(expected STREQUAL "DEFAULT")
    set(expected "${VEXLO_MAINTAINER}")
  endif()
  set(ENV{DEBFULLNAME} "${name}")
  set(ENV{DEBEMAIL} "${mail}")
  vexlo_package_maintainer(maintainer)
  if(NOT maintainer STREQUAL expected)
    string(APPEND failures "\nDEBFULLNAME '${name}', DEBEMAIL '${mail}': '${maintainer}', not '${expected}'")
  endif()
endforeach()
if(NOT VEXLO_MAINTAINER MATCHES "^[^<>]+ <[^@ <>]+@[^@ <>]+\\.[a-z]+>$")
  string(APPEND failures "\nthe project's own Maintainer '${VEXLO_MAINTAINER}' is no 'Name <address>'")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
