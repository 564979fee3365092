#!/bin/sh
# Configures and builds Vexlo4 in build/ (the program, the scripted runner and the tests).
set -eu
cd "$(dirname "$0")/.."
sh tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
