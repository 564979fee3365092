# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one scenario and checks what it printed.
#
#   cmake -DRUNNER=vexlo4-script -DSCENARIO=NAME.vxs -DWORK=folder [-DDIFF=diff]
#         [-DLOCALE=C -DEXPECTED=other.out] -P RunScenario.cmake
#
# The scenario is copied into WORK, a fresh folder, and run there as
# `vexlo4-script NAME.vxs`, so that files it saves land in WORK and error
# lines read "NAME.vxs:LINE: ...". Its standard output must equal NAME.out
# (or EXPECTED) byte for byte. LOCALE, when given, goes on the command line
# as --locale LOCALE. Comment lines of the scenario tell what stands in WORK
# before the run, and stands there unchanged after it:
#
#   # given file FILE TEXT          FILE holding TEXT and a line break
#   # given link FILE TARGET        FILE a symbolic link to TARGET
#   # given device FILE             FILE a character device node like /dev/full
#                                   (where one may be made, as root), else a FIFO
#
# and what else to expect:
#
#   # expect exit 2                 the exit status (0 when not given)
#   # expect stderr TEXT            standard error holds a line starting with TEXT
#                                   (and no line that no such directive announces:
#                                   it holds the scenario's faults and notes alone)
#   # expect file FILE [BYTES]      FILE was written in WORK (BYTES long) and
#                                   starts as a PNG (.png), BMP (.bmp), PDF (.pdf), SVG (.svg) or WAV
#                                   (.wav) file does
#   # expect no-file FILE           FILE was not written
#   # expect line FILE TEXT         FILE holds a line TEXT (its CR LF aside; TEXT
#                                   without semicolons, which CMake lists split at;
#                                   a byte-order mark before the first line aside)
#   # expect bom FILE               FILE starts with the UTF-8 byte-order mark

get_filename_component(name ${SCENARIO} NAME_WE)
get_filename_component(folder ${SCENARIO} DIRECTORY)
set(expected_file ${folder}/${name}.out)
if(EXPECTED)
  set(expected_file ${EXPECTED})
endif()
set(options "")
if(LOCALE)
  set(options --locale ${LOCALE})
endif()
if(NOT EXISTS ${expected_file})
  message(FATAL_ERROR "no expected output ${expected_file}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SCENARIO} DESTINATION ${WORK})

# What stands at a name, a link not followed: "symbolic link", "fifo", ...
function(kind_at path out)
  execute_process(COMMAND stat -c %F ${path} OUTPUT_VARIABLE kind OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

file(STRINGS ${SCENARIO} givens REGEX "^# given " ENCODING UTF-8)
set(given_names "")
foreach(given IN LISTS givens)
  if(given MATCHES "^# given file ([^ ]+) (.+)$")
    file(WRITE ${WORK}/${CMAKE_MATCH_1} "${CMAKE_MATCH_2}\n")
  elseif(given MATCHES "^# given link ([^ ]+) ([^ ]+)$")
    file(CREATE_LINK ${CMAKE_MATCH_2} ${WORK}/${CMAKE_MATCH_1} SYMBOLIC)
  elseif(given MATCHES "^# given device ([^ ]+)$")
    execute_process(COMMAND mknod ${WORK}/${CMAKE_MATCH_1} c 1 7 RESULT_VARIABLE made ERROR_QUIET)
    if(NOT made EQUAL 0)
      execute_process(COMMAND mkfifo ${WORK}/${CMAKE_MATCH_1} COMMAND_ERROR_IS_FATAL ANY)
    endif()
  else()
    message(FATAL_ERROR "unknown directive: ${given}")
  endif()
  set(given_name ${CMAKE_MATCH_1})
  list(APPEND given_names ${given_name})
  kind_at(${WORK}/${given_name} kind)
  set(kind_of_${given_name} "${kind}")
  if(kind STREQUAL "regular file")
    file(READ ${WORK}/${given_name} text_of_${given_name})
  endif()
endforeach()

execute_process(
  COMMAND ${RUNNER} ${options} ${name}.vxs
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors)
file(WRITE ${WORK}/${name}.actual "${actual}")
file(WRITE ${WORK}/${name}.stderr "${errors}")

set(failures "")

file(READ ${expected_file} expected)
if(NOT actual STREQUAL expected)
  string(APPEND failures "standard output differs from ${expected_file}")
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${expected_file} ${WORK}/${name}.actual OUTPUT_VARIABLE difference)
    message("${difference}")
  else()
    message("--- expected\n${expected}--- actual\n${actual}")
  endif()
endif()

file(STRINGS ${SCENARIO} directives REGEX "^# expect " ENCODING UTF-8)
set(expected_status 0)
set(announced "")
foreach(directive IN LISTS directives)
  string(REGEX REPLACE "^# expect " "" directive "${directive}")
  if(directive MATCHES "^exit ([0-9]+)$")
    set(expected_status ${CMAKE_MATCH_1})
  elseif(directive MATCHES "^stderr (.+)$")
    set(line "${CMAKE_MATCH_1}")
    list(APPEND announced "${line}")
    string(FIND "\n${errors}" "\n${line}" at)
    if(at EQUAL -1)
      string(APPEND failures "\nstandard error has no line starting with: ${line}")
    endif()
  elseif(directive MATCHES "^file ([^ ]+)( ([0-9]+))?$")
    set(file_name ${CMAKE_MATCH_1})
    set(bytes "${CMAKE_MATCH_3}")
    set(written ${WORK}/${file_name})
    if(NOT EXISTS ${written})
      string(APPEND failures "\n${file_name} was not written")
    else()
      file(SIZE ${written} size)
      file(READ ${written} head LIMIT 4 HEX)
      if(bytes AND NOT size EQUAL bytes)
        string(APPEND failures "\n${file_name} is ${size} bytes, not ${bytes}")
      endif()
      set(signature "")
      if(written MATCHES "\\.[pP][nN][gG]$")
        set(signature "^89504e47")
      elseif(written MATCHES "\\.[bB][mM][pP]$")
        set(signature "^424d")
      elseif(written MATCHES "\\.[wW][aA][vV]$")
        set(signature "^52494646")
      elseif(written MATCHES "\\.[pP][dD][fF]$")
        set(signature "^25504446")
      elseif(written MATCHES "\\.[sS][vV][gG]$")
        set(signature "^3c3f786d")
      endif()
      if(signature AND NOT head MATCHES "${signature}")
        string(APPEND failures "\n${file_name} does not start as its ending says (${head})")
      endif()
    endif()
  elseif(directive MATCHES "^no-file ([^ ]+)$")
    if(EXISTS ${WORK}/${CMAKE_MATCH_1})
      string(APPEND failures "\n${CMAKE_MATCH_1} was written")
    endif()
  elseif(directive MATCHES "^bom ([^ ]+)$")
    set(file_name ${CMAKE_MATCH_1})
    if(NOT EXISTS ${WORK}/${file_name})
      string(APPEND failures "\n${file_name} was not written")
    else()
      file(READ ${WORK}/${file_name} head LIMIT 3 HEX)
      if(NOT head STREQUAL "efbbbf")
        string(APPEND failures "\n${file_name} does not start with the byte-order mark (${head})")
      endif()
    endif()
  elseif(directive MATCHES "^line ([^ ]+) (.+)$")
    set(file_name ${CMAKE_MATCH_1})
    set(line "${CMAKE_MATCH_2}")
    if(NOT EXISTS ${WORK}/${file_name})
      string(APPEND failures "\n${file_name} was not written")
    else()
      # Read whole: a list of lines would split at the fields' semicolons.
      file(READ ${WORK}/${file_name} content)
      file(READ ${WORK}/${file_name} head LIMIT 3 HEX)
      if(head STREQUAL "efbbbf")
        string(SUBSTRING "${content}" 3 -1 content)
      endif()
      string(REPLACE "\r\n" "\n" content "${content}")
      string(FIND "\n${content}" "\n${line}\n" at)
      if(at EQUAL -1)
        string(APPEND failures "\n${file_name} has no line: ${line}")
      endif()
    endif()
  else()
    string(APPEND failures "\nunknown directive: # expect ${directive}")
  endif()
endforeach()

# What was given stands as it was: nothing was written through a link or in
# place of a device.
foreach(given_name IN LISTS given_names)
  kind_at(${WORK}/${given_name} kind)
  if(NOT kind STREQUAL kind_of_${given_name})
    string(APPEND failures "\n${given_name} was a ${kind_of_${given_name}}, is now a ${kind}")
  elseif(kind STREQUAL "regular file")
    file(READ ${WORK}/${given_name} text)
    if(NOT text STREQUAL text_of_${given_name})
      string(APPEND failures "\n${given_name} was changed")
    endif()
  endif()
endforeach()

# Nothing else on standard error: no note of Qt's, no fault unannounced.
string(REPLACE ";" "\\;" error_text "${errors}")
string(REPLACE "\n" ";" error_lines "${error_text}")
foreach(error_line IN LISTS error_lines)
  if(error_line STREQUAL "")
    continue()
  endif()
  set(known FALSE)
  foreach(line IN LISTS announced)
    string(FIND "${error_line}" "${line}" at)
    if(at EQUAL 0)
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    string(APPEND failures "\nstandard error holds a line no directive announces: ${error_line}")
  endif()
endforeach()

if(NOT status STREQUAL expected_status)
  string(APPEND failures "\nexit status ${status}, expected ${expected_status}")
endif()

if(failures)
  message("standard error:\n${errors}")
  message(FATAL_ERROR "${name}: ${failures}")
endif()
