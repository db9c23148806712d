# Waiting on a condition and starting a private X server, for every script that runs the real
# game or a window of its own under Xvfb; sourced, it defines functions only.
# `wait_seconds` and `wait_step` may be set first: how long a wait may last (the deadline only
# keeps a fault from hanging the script) and how often the condition is looked at.

# Polls `$@` until it succeeds, or until the deadline passes (then returns 1).
wait_for() {
  local deadline=$((SECONDS + ${wait_seconds:-30}))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep "${wait_step:-0.1}"
  done
}

# Starts Xvfb with a screen of `$1` (e.g. 1024x768x24), its log and display number in folder
# `$2`; sets $xvfb to its process and exports DISPLAY. Xvfb chooses a free display itself and
# writes its number once it accepts clients. It never resets: by default an X server starts
# itself over when its last client leaves and refuses whoever connects meanwhile, so a poll by
# xdotool or xprop ending just as the game connects would keep the game out. Returns 1, with
# the log in `$2/xvfb.log`, when it does not come up.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$2/display" 2>"$2/xvfb.log" &
  xvfb=$!
  wait_for test -s "$2/display" || return 1
  export DISPLAY=":$(head -n1 "$2/display")"
}
