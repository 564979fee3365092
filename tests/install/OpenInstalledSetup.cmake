# SPDX-License-Identifier: GPL-3.0-or-later
# The installed programs open set-ups: the installed scripted runner finds the
# ready experiments beside it (share/vexlo4/experiments) and opens a set-up
# file given by its path, as vexlo4 does one given on its command line.
#
#   cmake -DROOT=folder -DWORK=folder -DSETUP=file.vexlo -DTITLE=its-title -P OpenInstalledSetup.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB installed ${ROOT}/usr/share/vexlo4/experiments/*.vexlo)
list(LENGTH installed count)
file(WRITE ${WORK}/open.vxs
  "#! --locale C\n"
  "open experiment 4-ives-stilwell\n"
  "print Form6.Text1\n"
  "print Form1.Text29\n"
  "open ${SETUP}\n"
  "print Form6.Text1\n")
execute_process(COMMAND ${ROOT}/usr/bin/vexlo4-script open.vxs
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
string(JOIN "" expected
  "Form6.Text1 = Айвс и Стилуэлл (1938): замедление времени в каналовых лучах\n"
  "Form1.Text29 = 486.133\n"
  "Form6.Text1 = ${TITLE}\n")
if(NOT count EQUAL 9 OR NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "${count} experiments installed; the installed runner (status ${status}) printed:\n"
                      "${out}${errors}")
endif()
