#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, with clang++ in build-fuzz/, the libFuzzer target for the box number
# texts (fuzz/) and runs it.
#
#   sh tools/fuzz.sh            the short check: seed 1, the committed seeds,
#                               a fixed count of inputs; the same run every time
#   sh tools/fuzz.sh SECONDS    a longer search of SECONDS seconds that keeps the
#                               inputs it finds in build-fuzz/corpus
#
# A failing input is saved as build-fuzz/crash-*; replay it with
# `build-fuzz/number-text-fuzz build-fuzz/crash-...`.
set -eu
case ${1-0} in
'' | *[!0-9]*) echo "usage: sh tools/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
sh tools/setup-debian.sh
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz --parallel
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fuzz() {
    build-fuzz/number-text-fuzz -dict=fuzz/number-text.dict -max_len=128 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/ "$@"
}
if [ $# -eq 0 ]; then
    rm -rf build-fuzz/check-corpus
    mkdir -p build-fuzz/check-corpus
    fuzz -seed=1 -runs=1000000 build-fuzz/check-corpus fuzz/seeds
else
    mkdir -p build-fuzz/corpus
    fuzz -max_total_time="$1" build-fuzz/corpus fuzz/seeds
fi
