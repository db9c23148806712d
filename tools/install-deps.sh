#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the game need.
# Quick when everything is present: apt is only called for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libxcb1-dev
  libjpeg62-turbo-dev
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  # The format test holds every C++ file to .clang-format.
  clang-format
  fonts-liberation2 librsvg2-bin
  # The start-up failure test runs the game on its own X server, reads its error box through
  # the accessibility bus and answers it.
  xvfb xdotool at-spi2-core dbus python3-pyatspi
  # The tune's test makes Turkish and Azerbaijani locales of its own from these sources.
  locales
  # Only the Orca test: the screen reader with a silent voice and a window manager to give the
  # game the focus.
  orca speech-dispatcher openbox procps
  # The exits' test in the sanitizers' tree, and the package test: xprop holds the X server
  # between the games, sees the window manager come up, and reads the window's icon and frame.
  x11-utils
  # A real game's test that fails with the game still running shows where its threads wait.
  gdb
  # The package test builds the Debian package and checks it, its desktop entry and metainfo.
  dpkg-dev lintian desktop-file-utils appstream
  # The package's README takes its sections on how to play from the manual pages, rendered;
  # the package test reads the pages as man shows them.
  groff-base man-db
)
# Tools for looking at and listening to the running game by hand, and for the start-up bench
# (bench/startup), which watches for the first frame through the X DAMAGE extension and counts
# the instructions to it under valgrind.
if [ "${1:-}" = "--look" ]; then
  packages+=(imagemagick sox libxcb-damage0-dev valgrind)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
