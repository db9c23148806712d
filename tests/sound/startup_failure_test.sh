#!/usr/bin/env bash
# Starts the real game where none of its sounds are: an error box must come up before any
# window, and the game must end with exit code 1 once the box is answered; the kind of error
# and what the mixer said appear in the box and, for this test to read, on standard error.
# It runs on an X server of its own, where xdotool answers the box as a player would.
# Usage: startup_failure_test.sh PATH_TO_KVARTULIN
set -uo pipefail

game=$(realpath "$1")
source "$(dirname "$0")/../support/own_x_server.sh"
start_x_server

mkdir "$work/run"
(cd "$work/run" && exec env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy timeout 120 "$game" >"$work/game.log" 2>&1) &
game_pid=$!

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
