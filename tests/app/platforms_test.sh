#!/usr/bin/env bash
# The real game where it cannot open a window: a Wayland session with no X display, each
# platform Qt is asked for and cannot open (Wayland without its plugin, a framebuffer or a
# graphics card that is not there, a name that is none), an X display nobody answers, and a
# screen an X server does not have. Each must end at once with exit code 1 and one line on the
# standard error that names the cause, as a missing X display does; never with Qt's abort.
# Usage: platforms_test.sh PATH_TO_KVARTULIN
set -uo pipefail

game=$(realpath "$1")
work=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/x_server.sh"
start_x_server 640x480x24 "$work" || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
screens=$DISPLAY
export XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
# check NAME WORDS SETTINGS...: the game under SETTINGS (as env takes them, after every
# display setting is cleared) ends with 1 and says WORDS in its one line.
check() {
  local name=$1 words=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" timeout 60 "$game" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "^kvartulin: .*$words" "$work/err"; then
    echo "FAIL: $name: exit $status (134: Qt's abort), standard error:"
    sed 's/^/  /' "$work/err"
    failures=$((failures + 1))
  else
    echo "ok: $name: $(cat "$work/err")"
  fi
}

check "a Wayland session without X" "wayland" WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
for platform in wayland eglfs linuxfb nonsense; do
  check "QT_QPA_PLATFORM=$platform" "$platform" QT_QPA_PLATFORM=$platform DISPLAY="$screens"
done
check "an X display nobody answers" ":$((5000 + $$ % 1000))" DISPLAY=":$((5000 + $$ % 1000))"
check "a screen the X server does not have" "$screens.9" DISPLAY="$screens.9"

[ "$failures" -eq 0 ] || { echo "$failures platforms failed"; exit 1; }
echo "PASS: every platform that could not open ended the game with 1 and one line"
