# SPDX-License-Identifier: GPL-3.0-or-later
# The Maintainer of the Debian package, read when cpack packs it (it is the
# package's CPACK_PROJECT_CONFIG_FILE): "DEBFULLNAME <DEBEMAIL>" as Debian's
# own tools take them, DEBEMAIL also in the form "Name <address>", when
# DEBEMAIL gives an address; otherwise the project's own address.

set(VEXLO_MAINTAINER_NAME "Vexlo4 developers")
set(VEXLO_MAINTAINER "${VEXLO_MAINTAINER_NAME} <vexlo4@users.noreply.github.com>")

function(vexlo_package_maintainer out)
  set(name "$ENV{DEBFULLNAME}")
  set(mail "$ENV{DEBEMAIL}")
  if(mail MATCHES "^(.*)<([^<>]*)>[ \t]*$")
    string(STRIP "${CMAKE_MATCH_1}" named)
    set(mail "${CMAKE_MATCH_2}")
    if(name STREQUAL "")
      set(name "${named}")
    endif()
  endif()
  string(STRIP "${name}" name)
  string(STRIP "${mail}" mail)
  if(NOT mail MATCHES "^[^@ \t<>]+@[^@ \t<>]+$")
    set(${out} "${VEXLO_MAINTAINER}" PARENT_SCOPE)
    return()
  endif()
  if(name STREQUAL "" OR name MATCHES "[<>]")
    set(name "${VEXLO_MAINTAINER_NAME}")
  endif()
  set(${out} "${name} <${mail}>" PARENT_SCOPE)
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  vexlo_package_maintainer(CPACK_DEBIAN_PACKAGE_MAINTAINER)
endif()
