# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built with `cpack -G DEB` in a build folder
# (tools/package.sh does it all). dpkg-shlibdeps reads the libraries the
# programs link into Depends: Qt 6 Core, Gui, Widgets and Multimedia and the
# C++ runtime; libqt6gui6 also holds the platform plugins that show the
# windows (xcb) and that the scripted runner uses (offscreen). The one thing
# they need without linking it is named here: the font every text is drawn
# with, Liberation Sans. The manual pages, the changelog and the copyright
# file come from packaging/CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexlo4)
set(CPACK_PACKAGE_VENDOR "Vexlo4")
# The Maintainer, from DEBFULLNAME and DEBEMAIL when cpack packs (see the file).
include(${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)
set(CPACK_PACKAGE_CONTACT "${VEXLO_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Doppler effect between a moving source and a moving receiver")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Vexlo4 studies the Doppler effect between a moving source and a moving"
  "receiver in a plane, for sound, for light and for scaled signals: an"
  "animated computational experiment, the formulas of Lorentz, of the retarded"
  "angle, of special relativity and of Ives compared in a report and in graphs,"
  "and auxiliary calculations for ion beams and for Moessbauer experiments with"
  "centrifuges. The program's texts are Russian, with an English translation;"
  "the language follows the desktop's or the one chosen in the program."
  "vexlo4-script performs scenario files over the program's windows with no"
  "display, for demonstrations, tables and tests.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own texts (the buttons of the questions, the file dialogs) in the
# user's language; without them they stay English. A sound server for the
# sound of a run (Qt Multimedia speaks to it through libpulse); without one
# the sound control is disabled.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, pipewire-pulse | pulseaudio")

include(CPack)
