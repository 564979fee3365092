# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program with a command line and checks how it answers.
#
#   cmake -DPROGRAM=path -DWORDS=a,b -DSTATUS=N [-DOUT=regex] [-DERR=regex]
#         -P RunCommandLine.cmake
#
# WORDS, separated by commas, are the command line. The exit status must be
# STATUS; standard output must match OUT and standard error ERR where given.
# A program that fails prints nothing on standard output.

string(REPLACE "," ";" words "${WORDS}")
execute_process(
  COMMAND ${PROGRAM} ${words}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

set(failures "")
if(NOT status STREQUAL STATUS)
  string(APPEND failures "\nexit status ${status}, expected ${STATUS}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  string(APPEND failures "\nstandard output does not match: ${OUT}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  string(APPEND failures "\nstandard error does not match: ${ERR}")
endif()
if(NOT STATUS EQUAL 0 AND NOT out STREQUAL "")
  string(APPEND failures "\na failing command line printed on standard output")
endif()
if(failures)
  message(FATAL_ERROR "${PROGRAM} ${words}:${failures}\n--- standard output\n${out}--- standard error\n${err}")
endif()
