#!/usr/bin/env bash
# Starts a copy of the real game, built under the sanitizers, with a copy of its data beside it,
# on an X server of its own; plays into the classroom, then cuts every sound file on disk to
# 100 bytes while the classroom's sound plays, as an update or a repair of the data folder
# might. The game plays on: it walks through other places and back (each place's sound starts
# anew), opens the title with its tune over the place's sound, About with its jingle, and then
# leaves by "Выход" with exit code 0, no signal, and no sanitizer report.
# Usage: cut_on_disk_test.sh PATH_TO_KVARTULIN PATH_TO_WAY_OUT_PLACES
set -uo pipefail

built=$(dirname "$(realpath "$1")")
places=$2
source "$(dirname "$0")/real_game.sh"

# The copy may be cut; the build's own files may not.
mkdir "$work/game"
cp "$built"/kvartulin "$built"/kvartulin_sound.so "$built"/kvartulin_sound_check.so "$work/game"
cp -r "$built/data" "$work/game/data"
game=$work/game/kvartulin

start_game "files cut while the game plays"
# The lock's sound under the pointer, the right codes, "play": the classroom and its sound.
for step in "${steps[@]:0:6}"; do take "$step"; done
find "$work/game/data" -type f -exec truncate -s 100 {} +
# Out of the classroom and back, about the school, each place's sound started as the files lie.
for step in "${steps[@]:6:8}"; do take "$step"; done
kill -0 "$game_pid" 2>/dev/null || fail "the game died when its places' sounds were played from cut files"
choose_from_file_menu Down
sleep 0.5
take "${place[about]}"
take "${place[about_ok]}"
kill -0 "$game_pid" 2>/dev/null || fail "the game died when the tune or the jingle was played from cut files"
choose_from_file_menu Down Down
ends_clean "files cut while the game plays"
echo "PASS: the game played on over its cut sound files and ended with 0"
