#!/usr/bin/env bash
# Starts the real game, built under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, on an X server of its own with a window manager, and leaves it through each way
# out a player has: the close box (Alt+F4 asks the same of the window), "Выход" in the "Файл"
# menu, the title screen's exit, and "Выход" on the congratulations panel at the end of the
# story. Each must end the game with exit code 0 and no report from any sanitizer.
# Usage: exits_test.sh PATH_TO_KVARTULIN PATH_TO_WAY_OUT_PLACES
set -uo pipefail

game=$(realpath "$1")
places=$2
source "$(dirname "$0")/../support/own_x_server.sh"
window_manager=""
trap 'kill $keeper $window_manager 2>/dev/null; cleanup' EXIT
start_own_x_server
# Xvfb starts itself over whenever its last client leaves, and refuses the next one while it
# does: one client stays connected between the games.
xprop -root -spy >/dev/null 2>&1 &
keeper=$!
# A slow build under the sanitizers takes seconds to draw; every wait is for what it awaits.
wait_seconds=60

exit_place=""
steps=()
while IFS= read -r line; do
  if [[ $line == exit\ * ]]; then exit_place=${line#exit }; else steps+=("$line"); fi
done < <("$places")

window=""
origin_x=0 origin_y=0
# The client area lies under the menu bar, at the bottom of the window Qt reports (with no
# window manager's frame around it).
window_is_up() {
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  [ -n "$window" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x=$X origin_y=$((Y + HEIGHT - 646))
}
start_game() {
  : >"$work/game.log"
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for window_is_up || fail "$1: no window came up"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  return 0
}
click_at() { xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1; }
# One step of the way: a click, and the typing when there is some.
take() {
  local x y typed
  read -r x y typed <<<"$1"
  click_at "$x" "$y"
  [ -n "$typed" ] && xdotool type --delay 30 "$typed"
  # Each step's answer is drawn before the next: a slow build must not be outrun.
  sleep 0.3
}
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
# The game must have ended by itself with 0, and no sanitizer may have said a word.
ends_clean() {
  wait_for ended || fail "$1: the game is still running"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$1: the game ended with $status, not 0"
  if grep -qE "Sanitizer|runtime error" "$work/game.log"; then fail "$1: a sanitizer reported"; fi
  echo "ok: $1"
}

start_game "the menu's Выход"
# "Файл" is the first item on the menu bar; "Выход" the second under it.
xdotool mousemove --sync $((origin_x + 15)) $((origin_y - 8)) click 1
sleep 0.5
xdotool key Down Down Return
ends_clean "the menu's Выход"

start_game "the title's exit"
for step in "${steps[@]:0:5}"; do take "$step"; done
read -r x y <<<"$exit_place"
click_at "$x" "$y"
ends_clean "the title's exit"

start_game "the ending's Выход"
for step in "${steps[@]}"; do take "$step"; done
ends_clean "the ending's Выход"

# Openbox as installed closes the focused window on Alt+F4, as its close box does.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
window_manager=$!
wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for wm_is_up || fail "openbox did not start: $(cat "$work/openbox.log")"
start_game "the close box"
xdotool key alt+F4
ends_clean "the close box"

echo "PASS: every way out ended the game with 0 and no sanitizer report"
