#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test through CTest. The tests need no
# display: they use Qt's offscreen platform and set the locales they check.
# Then the fuzz target of the box number texts runs its short fixed check
# (tools/fuzz.sh), and the tests run once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (tools/test-sanitized.sh).
set -eu
cd "$(dirname "$0")/.."
sh tools/build.sh
(
    export QT_QPA_PLATFORM=offscreen
    cd build
    ctest --output-on-failure --parallel 2 --timeout 600
)
sh tools/fuzz.sh
sh tools/test-sanitized.sh
