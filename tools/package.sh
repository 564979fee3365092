#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds (Release, in build-package/) and packs Vexlo4 as a Debian
# package, vexlo4_VERSION-1_ARCH.deb in the project's folder. Install it with
#   apt-get install ./vexlo4_*.deb
set -eu
cd "$(dirname "$0")/.."
sh tools/setup-debian.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLO_BUILD_TESTS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build-package --parallel
rm -f build-package/vexlo4_*.deb vexlo4_*.deb
(cd build-package && cpack -G DEB)
cp build-package/vexlo4_*.deb .
ls vexlo4_*.deb
