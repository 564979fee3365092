# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the programs, their tests, benchmarks and tools names
# its licence in its first line (after the #! line of a script): C++ with
# "// SPDX-License-Identifier: GPL-3.0-or-later", CMake, shell and Python
# with "# ..." (LICENSE holds the text).
#
#   cmake -DSOURCE=folder -P CheckLicenceLines.cmake

set(spdx "SPDX-License-Identifier: GPL-3.0-or-later")
set(patterns "")
foreach(folder app bench core data fuzz packaging surfaces tests tools translations windows)
  foreach(pattern *.cpp *.h *.cmake CMakeLists.txt *.sh *.py)
    list(APPEND patterns ${SOURCE}/${folder}/${pattern})
  endforeach()
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE} ${patterns})
list(APPEND files CMakeLists.txt)

set(lacking "")
foreach(file ${files})
  if(file MATCHES "\\.(cpp|h)$")
    set(expected "// ${spdx}")
  else()
    set(expected "# ${spdx}")
  endif()
  file(STRINGS ${SOURCE}/${file} head LIMIT_COUNT 2)
  set(first "")
  if(head)
    list(GET head 0 first)
  endif()
  if(first MATCHES "^#!")
    list(LENGTH head count)
    set(first "")
    if(count GREATER 1)
      list(GET head 1 first)
    endif()
  endif()
  if(NOT first STREQUAL expected)
    string(APPEND lacking "\n  ${file}: '${first}'")
  endif()
endforeach()
list(LENGTH files count)
message("${count} files read")
if(count LESS 300 OR lacking)
  message(FATAL_ERROR "Files whose first line is not '// ${spdx}' or '# ${spdx}':${lacking}")
endif()
