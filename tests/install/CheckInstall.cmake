# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build as a package does (prefix /usr, into DESTDIR) and checks
# what a desktop needs: both programs, the menu entry that starts one of them,
# the icon it names as SVG and as bitmaps of their stated sizes, and the
# metainfo that names the menu entry, and the compiled translations where
# the programs look for them (PREFIX/share/vexlo4/translations).
#
#   cmake -DBUILD=folder -DROOT=folder -DAPP_ID=id -P CheckInstall.cmake

file(REMOVE_RECURSE ${ROOT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE status
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

set(usr ${ROOT}/usr)
set(failures "")
macro(fail text)
  string(APPEND failures "\n${text}")
endmacro()

foreach(program vexlo4 vexlo4-script)
  if(NOT EXISTS ${usr}/bin/${program} OR IS_DIRECTORY ${usr}/bin/${program})
    fail("no program usr/bin/${program}")
  endif()
endforeach()

set(entry ${usr}/share/applications/${APP_ID}.desktop)
set(metainfo ${usr}/share/metainfo/${APP_ID}.metainfo.xml)
if(NOT EXISTS ${entry})
  fail("no desktop entry ${entry}")
else()
  file(STRINGS ${entry} exec REGEX "^Exec=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
  if(NOT exec OR NOT EXISTS ${usr}/bin/${exec})
    fail("the desktop entry starts '${exec}', which is not installed in usr/bin")
  endif()
  file(STRINGS ${entry} icon REGEX "^Icon=")
  if(NOT icon STREQUAL "Icon=${APP_ID}")
    fail("the desktop entry names '${icon}', not the installed icon ${APP_ID}")
  endif()
endif()

set(icons ${usr}/share/icons/hicolor)
if(NOT EXISTS ${icons}/scalable/apps/${APP_ID}.svg)
  fail("no scalable icon")
endif()
foreach(size 16 32 48 64 128 256)
  set(bitmap ${icons}/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${bitmap})
    fail("no ${size}x${size} icon")
    continue()
  endif()
  # A PNG: its signature, then the IHDR chunk with width and height.
  file(READ ${bitmap} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("${size}x${size}/apps/${APP_ID}.png is ${width}x${height} (signature ${signature})")
  endif()
endforeach()

# Each translation of the sources, compiled: a .qm file begins with Qt's magic number.
file(GLOB sources ${CMAKE_CURRENT_LIST_DIR}/../../translations/vexlo4_*.ts)
foreach(ts ${sources})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${usr}/share/vexlo4/translations/${name}.qm)
  if(NOT EXISTS ${qm})
    fail("no translation usr/share/vexlo4/translations/${name}.qm")
    continue()
  endif()
  file(READ ${qm} head LIMIT 16 HEX)
  if(NOT head STREQUAL "3cb86418caef9c95cd211cbf60a1bddd")
    fail("${name}.qm is no compiled translation (it starts ${head})")
  endif()
endforeach()
if(NOT sources)
  fail("no translations/vexlo4_*.ts beside the tests")
endif()

if(NOT EXISTS ${metainfo})
  fail("no metainfo ${metainfo}")
else()
  file(READ ${metainfo} text)
  if(NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
    fail("the metainfo does not launch ${APP_ID}.desktop")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
