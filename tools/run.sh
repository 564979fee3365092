#!/bin/sh
# Sets up, builds and starts Vexlo4. With no display (no DISPLAY, no
# WAYLAND_DISPLAY) the program runs on a virtual X server.
set -eu
cd "$(dirname "$0")/.."
sh tools/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a build/app/vexlo4 "$@"
fi
exec build/app/vexlo4 "$@"
