# Builds the Debian package of this build (cpack -G DEB into WORK) and checks
# it as dpkg and apt see it: the programs, the menu entry, the type of the
# set-up files and the ready experiments under /usr, the
# Qt 6 libraries and the font among its dependencies, and, where apt-get is
# at hand, an installation that apt can carry out on this machine.
#
#   cmake -DCPACK=cpack -DCONFIG=CPackConfig.cmake -DWORK=folder -DAPP_ID=id
#         -P CheckPackage.cmake

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message("skipped: dpkg-deb or dpkg-shlibdeps is missing (sh tools/setup-debian.sh installs them)")
  return()
endif()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${WORK}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB packages ${WORK}/vexlo4_*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages vexlo4_*.deb (status ${status}):\n${log}")
endif()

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
    usr/share/mime/packages/${APP_ID}.xml usr/share/vexlo4/experiments/4-ives-stilwell.vexlo)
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

if(failures)
  message(FATAL_ERROR "${packages}:${failures}")
endif()
