# For the tests that run the real game on an X server of their own; sourced after
# `set -uo pipefail`. Gives a scratch folder $work, `fail` (which shows what the game wrote
# to $work/game.log), `wait_for`, `start_x_server` and `visible_windows`, and on exit ends
# the game ($game_pid, when set) and the X server and removes $work.

work=$(mktemp -d)
xvfb=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  exit 1
}

# Polls `$@` until it succeeds; the deadline only keeps a fault from hanging the test.
wait_for() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# Xvfb chooses a free display itself and writes its number once it accepts clients.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The windows on the screen; a menu has no name, so windows are found by their class.
visible_windows() { xdotool search --onlyvisible --class '.' 2>/dev/null; }
