#!/usr/bin/env bash
# The command line as a player types it: each case runs the real program with no display, no
# Wayland and a sound driver that does not exist, so a game that tried to start would end with
# 1 and a line about the display. Each must end with its own exit code and say what it says on
# the stream it belongs to, and nothing on the other.
# Usage: options_test.sh PATH_TO_KVARTULIN VERSION
set -uo pipefail

game=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# check ARGUMENTS LOCALE EXIT STREAM EXPECTED: EXPECTED is the first line on STREAM (out or err);
# a one-line answer on the standard error must be that line alone.
check() {
  local arguments=$1 locale=$2 expected_status=$3 stream=$4 expected=$5
  # shellcheck disable=SC2086 # the arguments are split as a shell splits a typed command
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANG \
    SDL_AUDIODRIVER=no-such-driver $locale timeout 10 "$game" $arguments >"$work/out" 2>"$work/err"
  local status=$? other=out
  [ "$stream" = out ] && other=err
  local problem=""
  [ "$status" -eq "$expected_status" ] || problem="exit $status, not $expected_status"
  [ "$(head -n1 "$work/$stream")" = "$expected" ] || problem+=" first line on std$stream not '$expected'"
  [ "$stream" = out ] || [ "$(wc -l <"$work/err")" -eq 1 ] || problem+=" more than one line on stderr"
  [ -s "$work/$other" ] && problem+=" something on std$other"
  if [ -n "$problem" ]; then
    echo "FAIL: kvartulin $arguments ($locale):$problem"
    sed 's/^/  out: /' "$work/out"
    sed 's/^/  err: /' "$work/err"
    failures=$((failures + 1))
  else
    echo "ok: kvartulin $arguments ($locale): $(head -n1 "$work/$stream")"
  fi
}

check --help LANG=C 0 out "Usage: kvartulin [OPTION]"
check -h LANG=en_GB.UTF-8 0 out "Usage: kvartulin [OPTION]"
check --help LANG=ru_RU.UTF-8 0 out "Использование: kvartulin [ПАРАМЕТР]"
check -h "LANG=C LC_MESSAGES=ru_UA.UTF-8" 0 out "Использование: kvartulin [ПАРАМЕТР]"
check --help "LANG=ru_RU.UTF-8 LC_ALL=C" 0 out "Usage: kvartulin [OPTION]"
check --help "" 0 out "Usage: kvartulin [OPTION]"
check --version LANG=ru_RU.UTF-8 0 out "kvartulin $version"
check "--version --help" LANG=C 0 out "Usage: kvartulin [OPTION]"
check --fullscreen LANG=C 2 err "kvartulin: unknown option '--fullscreen'; kvartulin --help lists the options"
check "--help -x" LANG=C 2 err "kvartulin: unknown option '-x'; kvartulin --help lists the options"
check save.txt LANG=C 2 err "kvartulin: unexpected argument 'save.txt'; kvartulin --help lists the options"
check --fullscreen LANG=ru_RU.UTF-8 2 err "kvartulin: неизвестный параметр «--fullscreen»; параметры перечисляет kvartulin --help"
check save.txt LANG=ru_RU.UTF-8 2 err "kvartulin: лишний аргумент «save.txt»; параметры перечисляет kvartulin --help"

# The whole help, so that its lines are seen to stand as a player reads them.
env LANG=C "$game" --help >"$work/help"
grep -qF "SDL_AUDIODRIVER=dummy kvartulin" "$work/help" || { echo "FAIL: the help does not give the silent start"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || { echo "$failures command-line cases failed"; exit 1; }
echo "PASS: every option answered, none started the game"
