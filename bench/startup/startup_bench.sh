#!/usr/bin/env bash
# Start-up, idle CPU and memory of the game beside a bare Qt window, on a private X server.
#
# Builds a Release tree, then starts the bare window and the game in turn, RUNS times each,
# interleaved so that whatever else the machine does falls on both, and measures from exec
# to the first frame on the screen, the CPU used by then, the resident memory and the idle
# CPU on the first screen. Then it plays the game WALKS times from the lock to the door with
# xdotool, measuring the idle CPU on the title screen once the tune has ended and in the
# classroom with its ambience, the resident memory after every place has been visited once
# and again after a second round, and at the congratulations panel.
# With --instructions it counts instead, under callgrind, the instructions each program runs
# to its first frame (over all its threads): a figure that does not move with the machine's
# load, though callgrind's own slowness makes each start take some seconds.
#
# Usage: bench/startup/startup_bench.sh [--runs N] [--walks N] [--idle SECONDS] [--build DIR]
#        bench/startup/startup_bench.sh --instructions [--build DIR]
# Needs: tools/install-deps.sh --look (for the X utilities, the DAMAGE client library and
# valgrind).
# Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise; it paces the mixer
# like a sound card would.
set -euo pipefail

runs=10 walks=3 idle=5 instructions=no
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build="$source_dir/build-bench"
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --walks) walks=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --build) build=$(realpath -m "$2"); shift 2 ;;
    --instructions) instructions=yes; shift ;;
    *) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
  esac
done
# The menu tune is 17 bars at 96 beats a minute, 42.5 seconds, and its last chord rings for a
# few seconds more.
readonly tune_seconds=50

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kvartulin bare_window way_out_places >/dev/null
if ! cmake --build "$build" --target first_frame >/dev/null 2>&1; then
  echo "first_frame needs the xcb DAMAGE library: run tools/install-deps.sh --look" >&2
  exit 1
fi
watcher="$build/bench/startup/first_frame"
bare="$build/bench/startup/bare_window"
game="$build/kvartulin"

work=$(mktemp -d)
xvfb="" program="" watching=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A first frame is a matter of milliseconds: look often.
wait_step=0.02
source "$source_dir/tests/support/x_server.sh"

start_x_server 1280x1024x24 "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Instructions from exec to the end of the first paint (Qt's paintAndFlush), as callgrind
# counts them: it runs the threads one at a time, so the count is the CPU's work on all of them.
if [ "$instructions" = yes ]; then
  count() {
    local out="$work/$1.callgrind"
    (cd "$build" && exec valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::paintAndFlush*' \
      --callgrind-out-file="$out" "$2" >>"$work/programs.log" 2>&1) &
    local pid=$! wait_seconds=120
    wait_for test -s "$out.1" || { echo "no frame from $2 under callgrind; see its log:" >&2; cat "$work/programs.log" >&2; exit 1; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk '/^summary:/ { print $2 }' "$out.1"
  }
  bare_count=$(count bare "$bare") game_count=$(count game "$game")
  echo
  echo "| program | instructions to the first frame, millions |"
  echo "|---|---|"
  awk -v b="$bare_count" -v g="$game_count" 'BEGIN {
    printf "| bare Qt window | %.1f |\n| kvartulin (the lock) | %.1f |\n\nkvartulin / bare Qt window: %.2f ×\n", b / 1e6, g / 1e6, g / b }'
  exit 0
fi

# The way out and the named places, as the tests that drive the real game read them.
declare -A place
steps=()
while IFS= read -r line; do
  if [[ $line == [a-z]* ]]; then place[${line%% *}]=${line#* }; else steps+=("$line"); fi
done < <("$build/tests/way_out_places")

# CPU time of the process so far in nanoseconds, summed over its threads.
cpu_ns() {
  local total=0 run file
  for file in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$file" 2>/dev/null && total=$((total + run))
  done
  echo "$total"
}
now_ns() { date +%s%N; }
# Per cent of one core the process uses over `idle` seconds.
idle_cpu() {
  local cpu0 t0 cpu1 t1
  cpu0=$(cpu_ns "$1") t0=$(now_ns)
  sleep "$idle"
  cpu1=$(cpu_ns "$1") t1=$(now_ns)
  awk -v c=$((cpu1 - cpu0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.2f\n", 100 * c / t }'
}
resident_mb() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' /proc/"$1"/status; }

# Starts a program from the build folder (the game opens its sounds from there) under the
# watcher; sets `program` to its pid, `watching` to the watcher's, and appends
# "frame map cpu" to the file $2.
start() {
  xdotool mousemove 0 0
  (cd "$build" && exec "$watcher" "$1" >"$work/frame" 2>>"$work/programs.log") &
  watching=$!
  wait_for test -s "$work/frame" || { echo "no frame from $1; see its log:" >&2; cat "$work/programs.log" >&2; exit 1; }
  local map frame cpu
  read -r program map frame cpu <"$work/frame"
  : >"$work/frame"
  echo "$frame $map $cpu" >>"$2"
}
# Waits for the program to end; the watcher ends with its exit code.
ended() {
  local status=0
  wait "$watching" || status=$?
  program="" watching=""
  return "$status"
}
finish() {
  kill "$program"
  ended || true
}
# The first screen a second after its frame: its resident memory and idle CPU.
first_screen() {
  sleep 1
  echo "$(resident_mb "$program") $(idle_cpu "$program")" >>"$1"
}

# One start of each, in turn; which goes first changes every round.
for ((i = 0; i < runs; i++)); do
  order=(bare game)
  [ $((i % 2)) -eq 1 ] && order=(game bare)
  for which in "${order[@]}"; do
    if [ "$which" = bare ]; then start "$bare" "$work/bare.start"; else start "$game" "$work/game.start"; fi
    first_screen "$work/$which.screen"
    finish
  done
done

# Clicks and typing where a player would, at a control's centre in the client area.
window_origin() {
  local wid
  wid=$(xdotool search --onlyvisible --pid "$program" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  origin_x=$X origin_y=$((Y + HEIGHT - 646))
}
# One step of the way, or a named place: a click, and the typing when there is some.
take() {
  local x y typed
  read -r x y typed <<<"$1"
  xdotool mousemove $((origin_x + x)) $((origin_y + y)) click 1
  [ -n "$typed" ] && xdotool type --delay 20 "$typed"
  return 0
}
# The pointer off the window, so that no hint comes up while the game is measured.
rest() { xdotool mousemove 0 0; sleep "$1"; }

for ((i = 0; i < walks; i++)); do
  start "$game" "$work/walk.start"
  window_origin
  # The lock's codes, "Проверить" and "Вход"; then "play", and a stop in the classroom before
  # the rest of the way, up to the congratulations panel's button.
  for step in "${steps[@]:0:5}"; do take "$step"; done
  rest "$tune_seconds"
  idle_cpu "$program" >>"$work/title.idle"
  take "${steps[5]}"; take "${place[classroom]}"
  rest 1
  idle_cpu "$program" >>"$work/classroom.idle"
  # Every place twice round: what a place holds is made on its first visit, and nothing more
  # may come on the second.
  for round in 1 2; do
    for name in classroom school_exit secretary staircase toilet wardrobe; do
      take "${place[$name]}"
      sleep 0.5
    done
    rest 1
    resident_mb "$program" >>"$work/round$round.resident"
  done
  take "${place[classroom]}"
  for step in "${steps[@]:6:${#steps[@]}-7}"; do take "$step"; done
  rest 1
  resident_mb "$program" >>"$work/end.resident"
  # The door's button closes the game: ending with 0 shows the walk reached the panel.
  take "${steps[-1]}"
  ended || { echo "the walk did not reach the door (exit $?)" >&2; exit 1; }
done

# "median (min–max)" of column $2 of file $1, with $3 digits after the point.
stats() {
  sort -g -k"$2,$2" "$1" | awk -v k="$2" -v d="$3" '
    { v[NR] = $k }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%." d "f (%." d "f–%." d "f)", m, v[1], v[NR]
    }'
}
median() { stats "$1" "$2" 3 | cut -d' ' -f1; }

echo
echo "Load average before the table: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores"
echo
echo "| program | runs | exec → first frame, ms | exec → window mapped, ms | CPU to first frame, ms | resident on the first screen, MB | idle CPU on the first screen, % |"
echo "|---|---|---|---|---|---|---|"
for which in bare game; do
  name=$([ $which = bare ] && echo "bare Qt window" || echo "kvartulin (the lock)")
  echo "| $name | $runs | $(stats "$work/$which.start" 1 0) | $(stats "$work/$which.start" 2 0) |" \
       "$(stats "$work/$which.start" 3 0) | $(stats "$work/$which.screen" 1 1) | $(stats "$work/$which.screen" 2 2) |"
done
awk -v g="$(median "$work/game.start" 1)" -v b="$(median "$work/bare.start" 1)" \
  -v gc="$(median "$work/game.start" 3)" -v bc="$(median "$work/bare.start" 3)" \
  'BEGIN { printf "\nkvartulin / bare Qt window, medians: exec → first frame %.2f ×, CPU to first frame %.2f ×\n\n", g / b, gc / bc }'
if ((walks > 0)); then
  echo "| kvartulin, $walks walk$([ "$walks" = 1 ] || echo s) from the lock to the door | median (min–max) |"
  echo "|---|---|"
  echo "| idle CPU on the title screen after the tune, % | $(stats "$work/title.idle" 1 2) |"
  echo "| CPU in the classroom with its ambience playing, % | $(stats "$work/classroom.idle" 1 2) |"
  echo "| resident memory after every place was visited once, MB | $(stats "$work/round1.resident" 1 1) |"
  echo "| resident memory after every place was visited twice, MB | $(stats "$work/round2.resident" 1 1) |"
  echo "| resident memory at the congratulations panel, MB | $(stats "$work/end.resident" 1 1) |"
fi
# The sound files are read whole into memory as the channels open: their bytes are part of
# every figure after the first frame.
bytes_mb() { find "$@" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%.1f", s / 1048576 }'; }
echo
echo "The sound files, held in memory once the channels open: $(bytes_mb "$build/data") MB, the six ambiences $(bytes_mb "$build/data/sounds/fon") MB."
