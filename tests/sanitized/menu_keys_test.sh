#!/usr/bin/env bash
# The menu's keys in bursts, as a player quick on the keyboard types them: F10, Alt alone and
# with letters, Left and Right along the bar, Return and Escape, sent to the real game on an X
# server of its own with a window manager. After each burst the game's window must still be
# mapped and on the screen, and the game must answer the window manager's ping (which it does
# only once it has read every key before it). Up and Down are left out: from the "Файл" menu's
# first item either could reach "Выход". The bursts are random but the same on every run for
# one seed (KVARTULIN_MENU_KEYS_SEED). Then the window manager's own keys that do take the
# window off the screen while the game idles, as a window lost after a stretch of keys looks;
# at the end the game must leave by its close box with 0.
# Usage: menu_keys_test.sh PATH_TO_KVARTULIN PATH_TO_WAY_OUT_PLACES PATH_TO_WINDOW_ANSWERS
set -uo pipefail

game=$(realpath "$1")
places=$2
answers=$(realpath "$3")
source "$(dirname "$0")/real_game.sh"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
keeper="$keeper $!"
wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for wm_is_up || fail "openbox did not start: $(cat "$work/openbox.log")"

seed=${KVARTULIN_MENU_KEYS_SEED:-20261217}
bursts=${KVARTULIN_MENU_KEYS_BURSTS:-60}
keys=(F10 F10 alt alt+f alt+a alt+o alt+v Left Right Return Return Escape Escape)
echo "seed $seed, $bursts bursts"

start_game "the menu's keys"
# The pointer off the window, where it highlights no menu item.
xdotool mousemove 0 767

# The window is still the game's and viewable, and the game answers.
window_answers() {
  kill -0 "$game_pid" 2>/dev/null || fail "$1: the game ended"
  [ "$(xwininfo -id "$window" 2>/dev/null | awk '/Map State:/ { print $3 }')" = IsViewable ] ||
    fail "$1: the game's window is no longer on the screen"
  "$answers" "$window" $((wait_seconds * 1000)) || fail "$1: the game did not answer the window manager's ping"
}

RANDOM=$seed
sent=0
started=$SECONDS
for ((burst = 1; burst <= bursts; burst++)); do
  typed=()
  for ((i = 0, count = 3 + RANDOM % 10; i < count; i++)); do typed+=("${keys[RANDOM % ${#keys[@]}]}"); done
  xdotool key --delay 5 "${typed[@]}"
  sent=$((sent + ${#typed[@]}))
  window_answers "burst $burst (${typed[*]})"
done
echo "ok: $sent keys in $bursts bursts, $((SECONDS - started)) s; the window stayed and answered"

# What does take the window off the screen with the game idling behind it: the window manager's
# own keys, Ctrl+Alt+Right to the next desktop (and back by Ctrl+Alt+Left) and Super+D to show
# the desktop. The game goes on answering meanwhile.
xdotool key Escape Escape Escape
map_state() { [ "$(xwininfo -id "$window" 2>/dev/null | awk '/Map State:/ { print $3 }')" = "$1" ]; }
for keys in "ctrl+alt+Right ctrl+alt+Left" "super+d super+d"; do
  read -r away back <<<"$keys"
  xdotool key "$away"
  wait_for map_state IsUnMapped || fail "$away did not take the window away"
  "$answers" "$window" $((wait_seconds * 1000)) || fail "the game did not answer with its window taken away by $away"
  xdotool key "$back"
  wait_for map_state IsViewable || fail "$back did not bring the window back"
  echo "ok: $away takes the window away and $back brings it back; the game answered meanwhile"
done

xdotool key alt+F4
ends_clean "the close box after the bursts"
echo "PASS: the window stayed on the screen and answered through every burst"
