#!/bin/bash
# Renders every screen anew into its approved picture (tests/view/screens/) and copies the
# package's screenshots (dist/screenshots/) from the same renderings. Run it after a change
# that is meant to alter what a screen looks like, and review what changed before committing.
# Usage: tools/approve_screens.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$source/build}")
approved=$source/tests/view/screens

cmake --build "$build" --target screens_test
mkdir -p "$approved"
rm -f "$approved"/*.png
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy KVARTULIN_APPROVE="$approved" \
  "$build/tests/view/screens_test" --gtest_filter=Screens.EachLooksAsApproved
for shot in title classroom; do
  cp "$approved/$shot.png" "$source/dist/screenshots/$shot.png"
done
git -C "$source" status --short -- "$approved" "$source/dist/screenshots"
