# For the scripts that drive the real game, built under the sanitizers, from outside on an X
# server of their own; sourced after `set -uo pipefail`, with $game the program and $places the
# way_out_places tool. Starts the X server, reads the way out into $steps and the named places
# into $place (place[exit] is "X Y"), and gives `start_game`, `click_at`, `take`,
# `choose_from_file_menu`, `ended` and `ends_clean`. The game's environment may be added to in
# $game_env (settings as env takes them).

# On a session bus of its own, as on a player's desktop: where none runs, Qt and SDL each start
# one through dbus-launch, and SDL's start once hung there for good.
[ -n "${KVARTULIN_OWN_BUS:-}" ] || KVARTULIN_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/../support/own_x_server.sh"
keeper=""
trap 'kill $keeper 2>/dev/null; cleanup' EXIT
start_own_x_server
# Xvfb starts itself over whenever its last client leaves, and refuses the next one while it
# does: one client stays connected between the games.
xprop -root -spy >/dev/null 2>&1 &
keeper=$!
# A slow build under the sanitizers takes seconds to draw, ThreadSanitizer's on a busy machine more
# than a minute; every wait is for what it awaits, and the bound only ends a hang.
wait_seconds=180

declare -A place
steps=()
while IFS= read -r line; do
  if [[ $line == [a-z]* ]]; then place[${line%% *}]=${line#* }; else steps+=("$line"); fi
done < <("$places")

game_env=()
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
# start_game WHY: the game with its window up and active.
start_game() {
  : >"$work/game.log"
  env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "${game_env[@]}" "$game" >"$work/game.log" 2>&1 &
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
# "Файл" is the first item on the menu bar; under it "Меню", then "Выход".
choose_from_file_menu() {
  xdotool mousemove --sync $((origin_x + 15)) $((origin_y - 8)) click 1
  sleep 0.5
  xdotool key "$@" Return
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
