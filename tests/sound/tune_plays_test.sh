#!/usr/bin/env bash
# Starts a copy of the real game on an X server of its own, with SDL's disk driver writing
# what the device plays to a file; opens the lock, listens for the menu tune, and leaves by
# "Выход", which must end the game with 0. Once as built, then in the locales whose letter case
# is not English (Turkish and Azerbaijani lower "I" to a dotless "ı"), made here from the
# system's locale sources; and with SDL_SOUNDFONTS set but empty, which names no soundfont.
# Usage: tune_plays_test.sh PATH_TO_KVARTULIN PATH_TO_WAY_OUT_PLACES
set -uo pipefail

built=$(dirname "$(realpath "$1")")
places=$2
source "$(dirname "$0")/../sanitized/real_game.sh"

mkdir "$work/locales"
for locale in tr_TR.UTF-8 tr_TR.ISO-8859-9 az_AZ.UTF-8; do
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$work/locales/$locale" 2>"$work/localedef.log" ||
    fail "the locale $locale could not be made: $(cat "$work/localedef.log")"
done

mkdir "$work/game"
cp "$built"/kvartulin "$built"/kvartulin_sound.so "$built"/kvartulin_sound_check.so "$work/game"
cp -r "$built/data" "$work/game/data"
game=$work/game/kvartulin
played=$work/played.raw

# The device plays 16-bit mono at 22,050 Hz, 44,100 bytes a second, and silence while it rests.
# The tune sounds when, four seconds or more after the game began, the last second is not
# silence: the lock's sound is over by then.
tune_sounds() {
  [ -f "$played" ] && [ "$(stat -c %s "$played")" -ge $((4 * 44100)) ] || return 1
  tail -c 44100 "$played" | od -An -v -td2 -w2 | awk '$1 > 300 || $1 < -300 { loud = 1 } END { exit !loud }'
}

# plays NAME [setting...]: once the lock is opened by its codes and "Вход", the tune must sound.
plays() {
  local name=$1
  shift
  rm -f "$played"
  game_env=("$@" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$played")
  start_game "$name"
  for step in "${steps[@]:0:5}"; do take "$step"; done
  wait_seconds=20 wait_for tune_sounds ||
    fail "$name: the menu tune did not sound ($(stat -c %s "$played" 2>/dev/null || echo 0) bytes played)"
  choose_from_file_menu Down Down
  ends_clean "$name"
}

plays "as built"
plays "in Turkish" LOCPATH="$work/locales" LANG=tr_TR.UTF-8
plays "in Turkish, eight-bit" LOCPATH="$work/locales" LANG= LC_CTYPE=tr_TR.ISO-8859-9
plays "in Azerbaijani" LOCPATH="$work/locales" LC_ALL=az_AZ.UTF-8
plays "with an empty SDL_SOUNDFONTS, the system's soundfont" SDL_SOUNDFONTS=
echo "PASS: the tune sounded in every case, and the game ended with 0"
