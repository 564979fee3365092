# SPDX-License-Identifier: GPL-3.0-or-later
# The installed type of the set-up files, as a desktop's MIME database takes
# it: update-mime-database reads it without a complaint into a database of its
# own, which then knows *.vexlo by its name and a set-up by its first lines;
# and the desktop entry opens files of that type.
#
#   cmake -DROOT=folder -DWORK=folder -DAPP_ID=id -P CheckSetupType.cmake

find_program(UPDATE_MIME_DATABASE update-mime-database)
if(NOT UPDATE_MIME_DATABASE)
  message("skipped: update-mime-database is missing (sh tools/setup-debian.sh installs it)")
  return()
endif()

set(type application/x-vexlo4-setup)
set(failures "")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/mime/packages)
file(COPY ${ROOT}/usr/share/mime/packages/${APP_ID}.xml DESTINATION ${WORK}/mime/packages)
# Its own database, in a data folder that the search path names.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK} XDG_DATA_DIRS=${WORK}
    ${UPDATE_MIME_DATABASE} ${WORK}/mime
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR out)
  string(APPEND failures "\nupdate-mime-database (status ${status}):\n${out}")
else()
  file(READ ${WORK}/mime/globs2 globs)
  if(NOT globs MATCHES ":${type}:\\*\\.vexlo\n")
    string(APPEND failures "\nthe database has no glob *.vexlo for ${type}:\n${globs}")
  endif()
  if(NOT EXISTS ${WORK}/mime/magic)
    string(APPEND failures "\nthe database has no magic for ${type}")
  endif()
endif()

file(READ ${ROOT}/usr/share/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nMimeType=${type};\n")
  string(APPEND failures "\nthe desktop entry does not open ${type}")
endif()
if(NOT entry MATCHES "\nExec=vexlo4 %f\n")
  string(APPEND failures "\nthe desktop entry does not hand the file to vexlo4 (%f)")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
