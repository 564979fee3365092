# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a scenario and its output shown in a document are the files of
# the scenario tests, so that the document's example is one that runs.
#
#   cmake -DDOC=docs/scripting.md -DFOLDER=tests/scenarios -P CheckDocExample.cmake
#
# In the document, a comment <!-- scenario: NAME.vxs --> or <!-- output: NAME.out -->
# is followed by a ```text block holding that file.

file(READ ${DOC} doc)
string(REGEX MATCHALL "<!-- (scenario|output): [^ ]+ -->" markers "${doc}")
if(NOT markers)
  message(FATAL_ERROR "${DOC} shows no scenario")
endif()
set(failures "")
foreach(marker IN LISTS markers)
  string(REGEX REPLACE "<!-- [a-z]+: ([^ ]+) -->" "\\1" name "${marker}")
  string(FIND "${doc}" "${marker}" at)
  string(SUBSTRING "${doc}" ${at} -1 rest)
  string(FIND "${rest}" "```text\n" start)
  math(EXPR start "${start} + 8")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n```" end)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${end} shown)
  if(NOT EXISTS ${FOLDER}/${name})
    string(APPEND failures "\n${name} is shown but not in ${FOLDER}")
    continue()
  endif()
  file(READ ${FOLDER}/${name} actual)
  if(NOT shown STREQUAL actual)
    string(APPEND failures "\n${name} differs from what ${DOC} shows:\n--- shown\n${shown}--- file\n${actual}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
