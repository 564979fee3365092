#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up everything and configures and builds all of Vexlo4 in build/: the
# program, the scripted runner, the tests (and the benchmarks, where Google
# Benchmark is installed).
set -eu
cd "$(dirname "$0")/.."
sh tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLO_BUILD_TESTS=ON
cmake --build build --parallel
