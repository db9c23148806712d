#!/usr/bin/env bash
# Starts the real game where none of its sounds are: an error box must come up before any
# window, and the game must end with exit code 1 once the box is answered; the kind of error
# and what the mixer said appear in the box and, for this test to read, on standard error.
# It runs on an X server of its own, where xdotool answers the box as a player would.
# Usage: startup_failure_test.sh PATH_TO_KVARTULIN
set -uo pipefail

game=$(realpath "$1")
work=$(mktemp -d)
xvfb=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  exit 1
}

# Polls `$@` until it succeeds; the deadline only keeps a fault from hanging the test.
wait_for() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# Xvfb chooses a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir "$work/run"
(cd "$work/run" && exec env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy timeout 120 "$game" >"$work/game.log" 2>&1) &
game_pid=$!

visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null; }
box_is_up() { [ -n "$(visible_windows)" ]; }
wait_for box_is_up || fail "no window came up"
windows=$(visible_windows)
[ "$(wc -l <<<"$windows")" -eq 1 ] || fail "more than the error box is shown: $(for w in $windows; do xdotool getwindowname "$w"; done)"
box=$windows
[ "$(xdotool getwindowname "$box")" = "Квартулин" ] || fail "the box is titled '$(xdotool getwindowname "$box")'"

grep -qF "Ошибка звукового файла: Couldn't open data/sounds/fon/infor.wav." "$work/game.log" ||
  fail "the error was not named"

xdotool windowfocus --sync "$box"
xdotool key Return
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 1 ] || fail "the game ended with $status, not 1"
echo "PASS: the error box named the missing file and the game ended with 1"
