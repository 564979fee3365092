#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, with apt-get, the Debian packages that Vexlo4 needs and that the
# machine does not have yet.
#
#   sh tools/setup-debian.sh [PURPOSE...]         what the purposes need (all when none is named)
#   sh tools/setup-debian.sh --list [PURPOSE...]  their packages, one a line, installing nothing
#
# The packages, by what they are for. A new package goes into the line of its
# purpose; a new purpose is a line of its own and its name in `purposes`.
# The tests check that every command the scripts, the tests and the packaging
# run comes from a package named here (or from every Debian system).
set -eu

# Building the program: the compiler, CMake with Ninja, Qt 6 Widgets,
# Multimedia (the sound played during a run, Qt Multimedia's audio output,
# which talks to the desktop's sound server through libpulse) and SVG
# (pictures saved as SVG), and rsvg-convert, which draws the bitmaps of the
# windows' icon from its SVG, and Qt's Linguist tools (lupdate, lrelease and
# their CMake package), which compile the program's translations
# (translations/*.ts), and help2man, which makes the programs' manual pages
# from their --help.
build="g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev librsvg2-bin"
build="$build qt6-l10n-tools qt6-tools-dev help2man"
# Running it: the font every text is drawn with (Cyrillic included), and Qt's
# own texts (the buttons of the questions, the file dialogs) in the user's
# language.
run="fonts-liberation2 qt6-translations-l10n"
# Running it with no display, on a virtual X server: xvfb-run, which needs xauth.
screen="xvfb xauth"
# The tests; the test of the sound file reads it back with sox's soxi and
# Python's wave module, the saved PDF pictures are rasterized (pdftoppm)
# to compare them with the kept image, and a window on the virtual screen is
# resized as a window manager would (xdotool).
tests="libgtest-dev sox python3 poppler-utils xdotool"
# Installing and packaging: the desktop entry and metainfo checked with their
# validators, the type of the set-up files as a desktop's MIME database reads
# it (update-mime-database), and CPack's Debian package, which finds its
# library dependencies with dpkg-shlibdeps and tells the programs among its
# files with `file`; lintian, Debian's own checks of the package, and man-db,
# whose man it and the test read the manual pages with.
install="desktop-file-utils appstream shared-mime-info dpkg-dev file lintian man-db"
# The fuzz target: clang with its fuzzer and sanitizer runtimes.
fuzz="clang libclang-rt-14-dev"

purposes="build run screen tests install fuzz"

list=false
if [ "${1-}" = --list ]; then
    list=true
    shift
fi
[ $# -gt 0 ] || set -- $purposes
packages=""
for purpose in "$@"; do
    case " $purposes " in
    *" $purpose "*) eval "packages=\"\$packages \$$purpose\"" ;;
    *) echo "setup-debian.sh: no purpose '$purpose' (purposes: $purposes)" >&2; exit 2 ;;
    esac
done
if $list; then
    printf '%s\n' $packages
    exit 0
fi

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
