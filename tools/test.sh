#!/bin/sh
# Sets up, builds and runs every test through CTest. The tests need no
# display: they use Qt's offscreen platform and set the locales they check.
set -eu
cd "$(dirname "$0")/.."
sh tools/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --parallel 2 --timeout 600
