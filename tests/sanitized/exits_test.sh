#!/usr/bin/env bash
# Starts the real game, built under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, on an X server of its own with a window manager, and leaves it through each way
# out a player has: the close box (Alt+F4 asks the same of the window) at the lock, on the title
# and in a place, "Выход" in the "Файл" menu, the title screen's exit, and "Выход" on the
# congratulations panel at the end of the story. Each must end the game with exit code 0 and
# no report from any sanitizer.
# Usage: exits_test.sh PATH_TO_KVARTULIN PATH_TO_WAY_OUT_PLACES
set -uo pipefail

game=$(realpath "$1")
places=$2
source "$(dirname "$0")/real_game.sh"

start_game "the menu's Выход"
choose_from_file_menu Down Down
ends_clean "the menu's Выход"

start_game "the title's exit"
for step in "${steps[@]:0:5}"; do take "$step"; done
take "${place[exit]}"
ends_clean "the title's exit"

start_game "the ending's Выход"
for step in "${steps[@]}"; do take "$step"; done
ends_clean "the ending's Выход"

# Openbox as installed closes the focused window on Alt+F4, as its close box does.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
keeper="$keeper $!"
wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for wm_is_up || fail "openbox did not start: $(cat "$work/openbox.log")"
# One request must do, whatever plays: at the lock, on the title under its tune, and in the
# classroom with its sound, where the sound's threads are busiest.
for steps_first in 0 5 6; do
  start_game "the close box after $steps_first steps"
  for step in "${steps[@]:0:steps_first}"; do take "$step"; done
  xdotool key alt+F4
  ends_clean "the close box after $steps_first steps"
done

echo "PASS: every way out ended the game with 0 and no sanitizer report"
