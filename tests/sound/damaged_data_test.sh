#!/usr/bin/env bash
# Starts a copy of the real game offscreen, its data/ and modules beside it, once for each way
# each of its sound files can be damaged: missing, empty, a directory, cut to its
# header, cut in half, random bytes, and far too large (sparse); then for each way the
# soundfont (named through SDL_SOUNDFONTS) can be damaged, also as a header followed by nothing
# but zeros, written or sparse, and each of the two sound modules; for a tune whose time
# division the synthesiser cannot count; for a pipe and a socket in a sound's place; and for
# each wave, tune and soundfont made by craft_sound.py, which the mixer would play wrongly or
# the synthesiser as silence. Every run must end within 2 s
# with exit code 1 and one line on standard error that names the damaged file (and, for the
# crafted ones, says why): none may crash, hang, wait for a box nobody sees, or start with a
# sound that would play as silence. Without any display, or with one nobody answers, the game
# says so in one line and ends with 1 too; without a sound device it says so, and how to play
# silently.
# Usage: damaged_data_test.sh PATH_TO_KVARTULIN FOLDER_WITH_THE_GENERATED_DATA SOUND_FILE...
# (the sound files' paths in the data folder, in the order the channels open them)
set -uo pipefail

here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")
generated=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

files=("${@:3}")
damages=(missing empty directory header half random oversized)
modules=(kvartulin_sound_check.so kvartulin_sound.so)
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2

# The same bytes on every run: bash's generator, seeded.
random_bytes() {
  RANDOM=$1
  local i byte out=""
  for ((i = 0; i < 4096; i++)); do
    printf -v byte '\\x%02x' $((RANDOM % 256))
    out+=$byte
  done
  printf '%b' "$out"
}

# craft CASE FROM INTO: a copy changed as tests/sound/craft_sound.py changes it.
craft() {
  python3 "$here/craft_sound.py" "$1" "$2" "$work/crafted" && mv "$work/crafted" "$3"
}

# A soundfont's first twelve bytes, its RIFF size `$1`.
riff_head() { printf 'RIFF%b%bsfbk' "$(printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))" "$(printf '\\x%02x\\x%02x' $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }

damage() {
  local how=$1 file=$2
  # The folder is hard links to the generated files and the built program: never write
  # through one.
  [ -e "$file" ] && cp "$file" "$file.copy" && mv "$file.copy" "$file"
  case $how in
    missing) rm "$file" ;;
    empty) : >"$file" ;;
    directory) rm "$file" && mkdir "$file" ;;
    fifo) rm "$file" && mkfifo "$file" ;;
    socket) rm "$file" && python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$file" ;;
    # A wave's header ends where its samples begin; a tune's where its first track begins.
    header) truncate -s "$([[ $file == *.MID ]] && echo 14 || echo 44)" "$file" ;;
    half) truncate -s $(($(stat -c %s "$file") / 2)) "$file" ;;
    random) random_bytes "${#file}" >"$file" ;;
    oversized) truncate -s 3G "$file" ;;
    # Another library in the module's place: the other module.
    other) cp --remove-destination "$(dirname "$program")/${modules[0]}" "$file" ;;
    # A tune's time division, bytes 12 and 13: none, or SMPTE frames.
    division-0) printf '\x00\x00' | dd of="$file" bs=1 seek=12 conv=notrunc status=none ;;
    division-smpte) printf '\xE2\x50' | dd of="$file" bs=1 seek=12 conv=notrunc status=none ;;
    # A soundfont's header and nothing but zeros after it, as a download made room for it and
    # never filled it: 64 MiB written, or 4 GiB not even on the disk.
    zeroed | sparse)
      local size=$([ "$how" = zeroed ] && echo $((64 << 20)) || echo $((4 << 30)))
      rm "$file"
      riff_head $((size - 8)) >"$file"
      truncate -s "$size" "$file"
      if [ "$how" = zeroed ]; then dd if=/dev/zero of="$file" bs=1M seek=1 count=63 conv=notrunc status=none; fi
      ;;
  esac
}

# A fresh case folder, the working one: the program and its modules, with the generated
# data beside them, all hard links. The game takes its sounds from beside the program, never
# from the folder it starts in.
new_case() {
  cd "$work" && rm -rf "$work/case" && mkdir "$work/case" && cd "$work/case" || exit 1
  cp -al "$generated/data" data
  local module
  for module in "${modules[@]}"; do cp -l "$(dirname "$program")/$module" .; done
  cp -l "$program" kvartulin
  game=$PWD/kvartulin
}

failures=0
# run NAME EXPECTED_WORDS [env settings...]: the game must end with 1, its standard error
# one line holding the expected words. "Within 2 s" is counted in the processor time the game
# used, which a machine busy with other work does not stretch; a game that waits for an answer
# uses none, and the wall-clock bound catches it.
run() {
  local name=$1 words=$2
  shift 2
  local TIMEFORMAT='%3U %3S'
  { time env "$@" timeout 20 "$game" >/dev/null 2>"$work/stderr"; } 2>"$work/time"
  local status=$?
  local lines cpu
  lines=$(wc -l <"$work/stderr")
  cpu=$(awk '{ print $1 + $2 }' "$work/time")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$words" "$work/stderr" ||
    awk -v cpu="$cpu" 'BEGIN { exit !(cpu >= 2) }'; then
    echo "FAIL: $name: exit $status (124: still running after 20 s), $cpu s of processor time, $lines lines on standard error:"
    sed 's/^/  /' "$work/stderr"
    failures=$((failures + 1))
    return 1
  else
    echo "ok: $name ($cpu s): $(cat "$work/stderr")"
  fi
}

for file in "${files[@]}"; do
  for how in "${damages[@]}"; do
    new_case && damage "$how" "$file" && run "$file $how" "$file"
  done
done
for how in division-0 division-smpte; do
  new_case && damage "$how" data/music/OPENING.MID && run "the tune's $how" data/music/OPENING.MID
done
for module in "${modules[@]}"; do
  for how in missing empty directory random other; do
    [ "$how" = other ] && [ "$module" = "${modules[0]}" ] && continue
    new_case && damage "$how" "$module" && run "$module $how" "$module"
  done
done
for how in missing empty directory header half random zeroed sparse; do
  new_case && cp "$soundfont" font.sf2 && damage "$how" font.sf2 && run "soundfont $how" font.sf2 SDL_SOUNDFONTS="$PWD/font.sf2"
done
# What is no file at all, said in the same words whatever kind it is.
for how in fifo socket; do
  for file in data/sounds/vhod/enter.wav data/music/OPENING.MID; do
    new_case && damage "$how" "$file" && run "$file $how" "$file: это не обычный файл"
  done
  new_case && cp "$soundfont" font.sf2 && damage "$how" font.sf2 &&
    run "soundfont $how" "font.sf2: это не обычный файл" SDL_SOUNDFONTS="$PWD/font.sf2"
done

# Waves, tunes and soundfonts whose damage the standard allows or only a careful reader sees, which the
# synthesiser would play as silence: each refused, named, and why.
crafted=(
  "tune-128-tracks|больше 127: 128" "tune-header-of-8-bytes|длиннее 6 байт" "tune-chunk-before-tracks|блок другого рода"
  "tune-format-7|формата 7" "tune-tempo-of-2-bytes|FF 51 длины 2" "tune-tempo-0|темп 0" "tune-escape-f7|F7"
  "font-preset-zones-out-of-range|phdr" "font-instrument-zones-out-of-range|inst"
  "font-instrument-out-of-range|на инструмент" "font-sample-out-of-range|на образец" "font-samples-empty|пусты"
  "font-samples-in-rom|ПЗУ" "font-version-1|версии 1.1"
  "wave-rate-7|7 Гц" "wave-rate-192000|192000 Гц" "wave-second-data|второй блок отсчётов" "wave-second-format|второй блок формата"
)
for case in "${crafted[@]}"; do
  how=${case%%|*} why=${case#*|}
  new_case || exit 1
  if [[ $how == tune-* ]]; then
    file=data/music/OPENING.MID from=data/music/OPENING.MID settings=()
  elif [[ $how == wave-* ]]; then
    file=data/sounds/effects/key.WAV from=data/sounds/effects/key.WAV settings=()
  else
    file=font.sf2 from=$soundfont settings=(SDL_SOUNDFONTS="$PWD/font.sf2")
  fi
  craft "$how" "$from" "$file" || { echo "FAIL: $how could not be made"; failures=$((failures + 1)); continue; }
  run "$how" "$file)" "${settings[@]}" || continue
  grep -qF -- "$why" "$work/stderr" || { echo "FAIL: $how: not said why ($why)"; failures=$((failures + 1)); }
done

new_case && run "no display" "no display" -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY
# No X server listens on display numbers this high.
unanswered=":$((5000 + $$ % 1000))"
new_case && run "a display nobody answers" "$unanswered" QT_QPA_PLATFORM=xcb DISPLAY="$unanswered"

new_case && env SDL_AUDIODRIVER=no-such-driver timeout 20 "$game" >/dev/null 2>"$work/stderr"
status=$?
if [ "$status" -ne 1 ] || ! grep -qxF "kvartulin: to play without sound, start the game as: SDL_AUDIODRIVER=dummy kvartulin" "$work/stderr"; then
  echo "FAIL: no sound device: exit $status, standard error:"
  sed 's/^/  /' "$work/stderr"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures damaged-data cases failed"; exit 1; }
echo "PASS: every damaged file stopped the game at once, named"
