#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what building and running Vexlo4 need, builds the program and its
# scripted runner in build/ (the tests are built by tools/test.sh) and starts
# the program in the folder this command was called from, where it saves its
# pictures. With no display (no DISPLAY, no WAYLAND_DISPLAY) the program runs
# on a virtual X server.
set -eu
here=$(pwd)
cd "$(dirname "$0")/.."
project=$(pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    display=none
    sh tools/setup-debian.sh build run screen
else
    display=yes
    sh tools/setup-debian.sh build run
fi
# A new build folder leaves out the tests, whose packages the test command
# installs; one the test command has set up keeps them.
tests=""
[ -f build/CMakeCache.txt ] || tests="-DVEXLO_BUILD_TESTS=OFF"
# shellcheck disable=SC2086
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $tests
cmake --build build --parallel --target vexlo4 vexlo4-script
cd "$here"
if [ "$display" = none ]; then
    exec xvfb-run -a "$project/build/app/vexlo4" "$@"
fi
exec "$project/build/app/vexlo4" "$@"
