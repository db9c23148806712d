#!/usr/bin/env bash
# Every setting the game reads from its environment, set but empty, is read as not set, as
# other programs read it: each case runs the real program once with the setting left out and
# once with it empty, and both runs must end alike, with the same code and the same words on
# the standard error. Each case is one that ends before the window shows: without a display,
# with one nobody answers, with a soundfont that is not there, or answering --help.
# Usage: environment_test.sh PATH_TO_KVARTULIN
set -uo pipefail

game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# No X server listens on display numbers this high.
unanswered=":$((5000 + $$ % 1000))"
no_display=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
# Past the display, the sound opens and stops at the soundfont, wherever a device is found.
offscreen=(-u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen SDL_SOUNDFONTS="$work/none.sf2")
locale=(-u LC_ALL -u LC_MESSAGES -u LANG)

failures=0
# outcome NAME [-u SETTING | SETTING=VALUE ...] [-- ARGUMENTS]: the exit code and the standard
# error of one run.
outcome() {
  local name=$1
  shift
  local unset=() settings=() arguments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    if [ "$1" = -u ]; then unset+=(-u "$2") && shift; else settings+=("$1"); fi
    shift
  done
  [ $# -gt 0 ] && shift && arguments=("$@")
  env "${unset[@]}" "${settings[@]}" timeout 20 "$game" "${arguments[@]}" >"$work/$name.out" 2>"$work/$name.err"
  echo "exit $?" >>"$work/$name.err"
}

# check SETTING EXPECTED [env settings...] [-- ARGUMENTS]: with SETTING left out and with it
# empty, the game must end alike, its standard error or output starting with EXPECTED.
check() {
  local setting=$1 expected=$2
  shift 2
  outcome unset -u "$setting" "$@"
  outcome empty -u "$setting" "$setting=" "$@"
  if ! cmp -s "$work/unset.err" "$work/empty.err" || ! cmp -s "$work/unset.out" "$work/empty.out"; then
    echo "FAIL: $setting empty is not read as unset ($*)"
    echo "  unset:" && sed 's/^/    /' "$work/unset.err"
    echo "  empty:" && sed 's/^/    /' "$work/empty.err"
    failures=$((failures + 1))
  elif ! grep -qF -- "$expected" "$work/unset.err" "$work/unset.out"; then
    echo "FAIL: $setting ($*): the game did not say '$expected'"
    sed 's/^/    /' "$work/unset.err" "$work/unset.out"
    failures=$((failures + 1))
  else
    echo "ok: $setting empty as unset ($*): $expected"
  fi
}

check DISPLAY "kvartulin: there is no display to open: DISPLAY is not set" "${no_display[@]}"
check WAYLAND_DISPLAY "kvartulin: there is no display to open: DISPLAY is not set" "${no_display[@]}"
check WAYLAND_DISPLAY "kvartulin: the display $unanswered cannot be opened" "${no_display[@]}" DISPLAY="$unanswered"
check QT_QPA_PLATFORM "kvartulin: the display $unanswered cannot be opened" "${no_display[@]}" DISPLAY="$unanswered"
check SDL_AUDIODRIVER "kvartulin: " "${offscreen[@]}"
check LC_ALL "Использование: kvartulin [ПАРАМЕТР]" "${locale[@]}" LANG=ru_RU.UTF-8 -- --help
check LC_MESSAGES "Использование: kvartulin [ПАРАМЕТР]" "${locale[@]}" LANG=ru_RU.UTF-8 -- --help

[ "$failures" -eq 0 ] || { echo "$failures settings read an empty value as a value"; exit 1; }
echo "PASS: every empty setting was read as unset"
