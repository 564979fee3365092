#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A longer soak of the random sessions: SEEDS sessions of ACTIONS actions each
# in every locale (defaults 200 and 3000), with no display; run as root, each
# session's dialogs also reach a small tmpfs with no room left.
#   sh tools/soak.sh [SEEDS [ACTIONS]]
set -eu
cd "$(dirname "$0")/.."
sh tools/build.sh
export QT_QPA_PLATFORM=offscreen
VEXLO_SOAK_SEEDS=${1:-200} VEXLO_SOAK_ACTIONS=${2:-3000} build/tests/robust_tests
