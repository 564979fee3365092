# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the validators of the desktop entry and of the AppStream metainfo on
# the installed files (see CheckInstall.cmake), when they are on the machine.
# Hints, infos and pedantic remarks are allowed; warnings and errors are not
# (desktop-file-validate reports warnings with status 0).
#
#   cmake -DROOT=folder -DAPP_ID=id -P Validate.cmake

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message("skipped: desktop-file-validate or appstreamcli is missing (sh tools/setup-debian.sh installs them)")
  return()
endif()

set(failures "")
foreach(check
    "${DESKTOP_FILE_VALIDATE};${ROOT}/usr/share/applications/${APP_ID}.desktop"
    "${APPSTREAMCLI};validate;--no-net;${ROOT}/usr/share/metainfo/${APP_ID}.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[^\n]*(error|warning): " OR out MATCHES "(^|\n)[EW]: ")
    string(APPEND failures "\n${check} (status ${status}):\n${out}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
