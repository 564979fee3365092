#!/bin/sh
# Installs, with apt-get, the Debian packages that building, running and
# testing Vexlo4 need and that the machine does not have yet.
set -eu

packages="g++ make cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev fonts-liberation2 xvfb xauth"
# The icon's bitmaps are drawn from its SVG at build time (rsvg-convert); the
# installed desktop entry and metainfo are checked with their validators; the
# Debian package finds its library dependencies with dpkg-shlibdeps.
packages="$packages librsvg2-bin desktop-file-utils appstream dpkg-dev"
# The type of the set-up files is checked as a desktop's MIME database reads it.
packages="$packages shared-mime-info"
# The fuzz target is built with clang and linked with its fuzzer and
# sanitizer runtimes.
packages="$packages clang libclang-rt-14-dev"
# Qt's own texts (the buttons of the questions, the file dialogs) in the
# user's language.
packages="$packages qt6-translations-l10n"
# The program's own translations (translations/*.ts) are compiled at build
# time with Qt's Linguist tools (lupdate, lrelease and their CMake package).
packages="$packages qt6-l10n-tools qt6-tools-dev"
# Pictures saved as SVG (Qt SVG); the tests rasterize the saved PDF pictures
# (pdftoppm) to compare them with the kept image.
packages="$packages qt6-svg-dev poppler-utils"
# The sound played during a run (Qt Multimedia's audio output, which talks to
# the desktop's sound server through libpulse); the test of the sound file
# reads it back with sox's soxi and Python's wave module.
packages="$packages qt6-multimedia-dev sox python3"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then
    sudo=sudo
else
    sudo=
fi
export DEBIAN_FRONTEND=noninteractive
# Several builds may set up at once: wait for the package lock rather than fail.
lock="-o DPkg::Lock::Timeout=900"
# shellcheck disable=SC2086
$sudo apt-get $lock update -q
# shellcheck disable=SC2086
$sudo apt-get $lock install -y -q --no-install-recommends $missing
