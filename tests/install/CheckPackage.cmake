# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this build (cpack -G DEB into WORK) and checks
# it as dpkg and apt see it: the programs, the menu entry, the type of the
# set-up files and the ready experiments under /usr, the
# Qt 6 libraries and the font among its dependencies, and, where apt-get is
# at hand, an installation that apt can carry out on this machine. Debian's
# own checks (lintian) find no error and no warning in it; its manual pages
# show with man and name every option of their program's --help; its
# changelog and metainfo name its version and the same release date; its
# Maintainer follows DEBFULLNAME and DEBEMAIL.
#
#   cmake -DCPACK=cpack -DCONFIG=CPackConfig.cmake -DWORK=folder -DAPP_ID=id
#         -DVERSION=x.y -P CheckPackage.cmake

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message("skipped: dpkg-deb or dpkg-shlibdeps is missing (sh tools/setup-debian.sh installs them)")
  return()
endif()

# The package made in `folder`, with the environment changes `env` (for
# cmake -E env), into `out`.
function(make_package folder env out)
  file(REMOVE_RECURSE ${folder})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${CPACK} -G DEB --config ${CONFIG} -B ${folder}
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  file(GLOB made ${folder}/vexlo4_*.deb)
  list(LENGTH made count)
  if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages vexlo4_*.deb (status ${status}):\n${log}")
  endif()
  set(${out} ${made} PARENT_SCOPE)
endfunction()

make_package(${WORK} "--unset=DEBFULLNAME;--unset=DEBEMAIL" packages)

execute_process(COMMAND ${DPKG_DEB} --field ${packages} Depends OUTPUT_VARIABLE depends)
execute_process(COMMAND ${DPKG_DEB} --contents ${packages} OUTPUT_VARIABLE contents)
message("Depends: ${depends}")

set(failures "")
foreach(package libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-liberation2)
  if(NOT depends MATCHES "(^|, )${package}( |,|\n|$)")
    string(APPEND failures "\nDepends has no ${package}")
  endif()
endforeach()
foreach(path usr/bin/vexlo4 usr/bin/vexlo4-script usr/share/applications/${APP_ID}.desktop
    usr/share/mime/packages/${APP_ID}.xml usr/share/vexlo4/experiments/4-ives-stilwell.vexlo
    usr/share/vexlo4/translations/vexlo4_en.qm)
  if(NOT contents MATCHES " \\./${path}\n")
    string(APPEND failures "\nthe package holds no /${path}")
  endif()
endforeach()

find_program(APT_GET apt-get)
if(APT_GET)
  execute_process(COMMAND ${APT_GET} install --simulate --yes ${packages}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    string(APPEND failures "\napt-get cannot install the package (status ${status}):\n${out}")
  endif()
endif()

# Debian's checks, pedantic ones and remarks shown too: none is an error or
# a warning.
find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --pedantic --display-info --display-experimental ${packages}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("lintian:\n${out}")
  if(out MATCHES "(^|\n)[EW]: " OR NOT status EQUAL 0)
    string(APPEND failures "\nlintian finds errors or warnings (status ${status}):\n${out}")
  endif()
endif()

# The files as installed: each program's manual page, through man, names the
# program and every option its --help shows.
set(root ${WORK}/root)
execute_process(COMMAND ${DPKG_DEB} -x ${packages} ${root} COMMAND_ERROR_IS_FATAL ANY)
find_program(MAN man)
foreach(program vexlo4 vexlo4-script)
  execute_process(COMMAND ${root}/usr/bin/${program} --help OUTPUT_VARIABLE help)
  string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
  if(NOT options)
    string(APPEND failures "\n${program} --help shows no option:\n${help}")
  endif()
  if(NOT MAN)
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=200 LC_ALL=C.UTF-8
      ${MAN} --manpath=${root}/usr/share/man ${program}
    RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE problems)
  if(NOT status EQUAL 0 OR NOT problems STREQUAL "" OR NOT page MATCHES "\n +${program} - ")
    string(APPEND failures "\nman ${program} (status ${status}): ${problems}\n${page}")
    continue()
  endif()
  foreach(option ${options})
    string(FIND "${page}" "${option}" at)
    if(at LESS 0)
      string(APPEND failures "\nman ${program} does not name ${option}")
    endif()
  endforeach()
endforeach()

# The changelog's newest entry is this version's, of the same day as the
# metainfo's newest release.
execute_process(COMMAND ${DPKG_DEB} --field ${packages} Version OUTPUT_VARIABLE version
  OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(GZIP gzip REQUIRED)
find_program(DATE date REQUIRED)
execute_process(COMMAND ${GZIP} -dc ${root}/usr/share/doc/vexlo4/changelog.Debian.gz OUTPUT_VARIABLE changelog)
string(REGEX MATCH "^vexlo4 \\(([^)]*)\\)" head "${changelog}")
set(logged "${CMAKE_MATCH_1}")
string(REGEX MATCH "\n -- [^\n]*>  ([^\n]*)" trailer "${changelog}")
execute_process(COMMAND ${DATE} -u -d "${CMAKE_MATCH_1}" +%Y-%m-%d OUTPUT_VARIABLE logged_day
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT logged STREQUAL version)
  string(APPEND failures "\nthe changelog's newest entry is '${logged}', the package's version ${version}")
endif()
file(READ ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" release "${metainfo}")
set(released "${CMAKE_MATCH_1}")
set(released_day "${CMAKE_MATCH_2}")
if(NOT released STREQUAL VERSION OR NOT version MATCHES "^${VERSION}-" OR NOT released_day STREQUAL logged_day)
  string(APPEND failures "\nthe metainfo's newest release is '${release}', the package's ${version} of ${logged_day}")
endif()

# Packed with a maintainer's DEBFULLNAME and DEBEMAIL, the package names them.
make_package(${WORK}/maintained "DEBFULLNAME=Ann Example;DEBEMAIL=ann@example.org" maintained)
execute_process(COMMAND ${DPKG_DEB} --field ${maintained} Maintainer OUTPUT_VARIABLE maintainer
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT maintainer STREQUAL "Ann Example <ann@example.org>")
  string(APPEND failures "\npacked with DEBFULLNAME and DEBEMAIL, the Maintainer is '${maintainer}'")
endif()

if(failures)
  message(FATAL_ERROR "${packages}:${failures}")
endif()
