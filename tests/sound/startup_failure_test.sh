#!/usr/bin/env bash
# Starts the real game where none of its sounds are (a copy of the program alone, started
# from a folder whose data/ holds every sound but is none of the game's), then with a sound
# driver that does not exist: each time an error box must come up before any window, and the
# game must end with exit code 1 once the box is answered; the kind of error and what the
# mixer said appear in the box itself, read as a screen reader reads it, and on standard
# error. When it is the sound device, the box also says how to play without sound. It runs on
# an X server and a session bus of its own, where xdotool answers the box as a player would.
# Usage: startup_failure_test.sh PATH_TO_KVARTULIN
set -uo pipefail

# A session bus of its own, with the accessibility bus on it, ends with the test.
[ -n "${KVARTULIN_OWN_BUS:-}" ] || KVARTULIN_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
accessibility_bus=$!

game=$(realpath "$1")
source "$(dirname "$0")/../support/own_x_server.sh"
trap 'kill "$accessibility_bus" 2>/dev/null; cleanup' EXIT
start_own_x_server

mkdir "$work/program" "$work/run"
cp "$game" "$(dirname "$game")"/kvartulin_*.so "$work/program/"
ln -s "$(dirname "$game")/data" "$work/run/data"
game=$work/program/kvartulin
box_read() { /usr/bin/python3 "$(dirname "$0")/box_words.py" >"$work/box.txt" 2>/dev/null && grep -q '^text' "$work/box.txt"; }
# box NAME SAID DRIVER WORDS...: the game under the sound driver DRIVER shows one box, titled
# with the game's name, whose first text is SAID (on standard error too) and which holds each
# of WORDS on a line of its own; answered, it ends the game with 1.
box() {
  local name=$1 said=$2 driver=$3
  shift 3
  (cd "$work/run" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER="$driver" timeout 120 "$game" >"$work/game.log" 2>&1) &
  game_pid=$!

  box_is_up() { [ -n "$(visible_windows)" ]; }
  wait_for box_is_up || fail "$name: no window came up"
  local windows
  windows=$(visible_windows)
  [ "$(wc -l <<<"$windows")" -eq 1 ] || fail "$name: more than the error box is shown: $(for w in $windows; do xdotool getwindowname "$w"; done)"
  local box=$windows
  [ "$(xdotool getwindowname "$box")" = "Квартулин" ] || fail "$name: the box is titled '$(xdotool getwindowname "$box")'"

  grep -qF "kvartulin: $said" "$work/game.log" || fail "$name: the error was not written to standard error"
  wait_for box_read || fail "$name: no screen reader could read the box"
  grep -qxF "title	Квартулин" "$work/box.txt" || fail "$name: the box is not titled Квартулин: $(cat "$work/box.txt")"
  [[ $(grep -m1 '^text' "$work/box.txt") == "text	$said"* ]] || fail "$name: the box says: $(cat "$work/box.txt")"
  local words
  for words in "$@"; do
    grep -qxF "$words" "$work/box.txt" || fail "$name: the box does not say '$words': $(cat "$work/box.txt")"
  done

  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 1 ] || fail "$name: the game ended with $status, not 1"
  echo "PASS: $name: the box named the kind and the cause, and the game ended with 1"
}

box "a missing file" "Ошибка звукового файла: Не удалось открыть data/sounds/fon/infor.wav: нет такого файла." dummy
box "no sound device" "Ошибка звукового устройства: " no-such-driver \
  "SDL_AUDIODRIVER=dummy kvartulin" "Или в меню рабочего стола щёлкните по игре правой кнопкой и выберите «Играть без звука»."
