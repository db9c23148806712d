# For the tests that run the real game on an X server of their own; sourced after
# `set -uo pipefail`. Gives a scratch folder $work, `fail` (which shows what the game wrote
# to $work/game.log, and where each of a running game's threads stands), `wait_for`,
# `start_own_x_server` and `visible_windows`, and on exit ends the game ($game_pid, when set)
# and the X server and removes $work.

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
  # A game that hangs says nothing: where its threads wait is what tells why.
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null && command -v gdb >/dev/null; then
    gdb -p "$game_pid" -batch -ex "thread apply all bt 30" 2>/dev/null | grep -E '^(Thread|#)' | sed 's/^/  stack: /'
  fi
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"

start_own_x_server() {
  start_x_server 1024x768x24 "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# The windows on the screen; a menu has no name, so windows are found by their class.
visible_windows() { xdotool search --onlyvisible --class '.' 2>/dev/null; }
