#!/usr/bin/env bash
# A wrong code at the lock, the teacher's first answer, then the secretary's room described on
# arrival and the scrap with the phone number taken by keys, heard through the desktop's own
# screen reader: the real game runs on an X server of its own with openbox, on a session bus
# of its own with the accessibility bus, while Orca listens and speaks through
# speech-dispatcher's dummy voice. First a wrong first code is typed and checked by keys: Orca
# must say which code is wrong and name the box the focus is back in. Then the player goes
# through the accessibility bus, as a screen reader's user can: the lock's codes typed, the
# way to the classroom pressed, and "Спросить у Мирель Дюсо разрешения посидеть на компьютере"
# pressed without moving the focus. Orca must send the answer to speech. Then by the keyboard
# alone, to the secretary and her scrap. Every wait polls a condition; the deadlines only keep
# a fault from hanging the test.
# Usage: orca_test.sh PATH_TO_KVARTULIN LOCK_CODE_1 LOCK_CODE_2 LOCK_CODE_3
# With KVARTULIN_ORCA_LOG set to a file name, Orca's debug log is kept there.
set -uo pipefail

# A home of its own, made before the session bus so that the bus and all it starts live in
# it: the accessibility bus keeps its socket there, apart from any other test's at the same
# time. So do Orca's settings, speech-dispatcher's socket and its dummy voice.
if [ -z "${KVARTULIN_ORCA_TEST_WORK:-}" ]; then
  KVARTULIN_ORCA_TEST_WORK=$(mktemp -d)
  export KVARTULIN_ORCA_TEST_WORK HOME="$KVARTULIN_ORCA_TEST_WORK/home"
  export XDG_CONFIG_HOME="$KVARTULIN_ORCA_TEST_WORK/config" XDG_DATA_HOME="$KVARTULIN_ORCA_TEST_WORK/data"
  export XDG_CACHE_HOME="$KVARTULIN_ORCA_TEST_WORK/cache" XDG_RUNTIME_DIR="$KVARTULIN_ORCA_TEST_WORK/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # A session bus of its own, which ends with the test and takes the accessibility bus along.
  exec dbus-run-session -- bash "$0" "$@"
fi

game=$(realpath "$1")
codes=("$2" "$3" "$4")
answer="Гадский папа! Ничего не слышу! У меня очки запотели!!!"

work=$KVARTULIN_ORCA_TEST_WORK
pids=()
xvfb=""
cleanup() {
  [ -n "${KVARTULIN_ORCA_LOG:-}" ] && cp "$work/orca.log" "$KVARTULIN_ORCA_LOG" 2>/dev/null
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  # Orca may have spawned more than one speech-dispatcher on a busy machine; each one serves
  # only this test's socket.
  for pid in $(pgrep -f -- "--socket-path $work/runtime/"); do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -n 20
  [ -s "$work/orca.log" ] && grep -a "SPEECH OUTPUT\|ERROR\|Traceback" "$work/orca.log" | sed 's/^/  orca: /' | tail -n 40
  exit 1
}

# Orca and the accessibility bus are slow to come up on a busy machine.
wait_seconds=60 wait_step=0.2
source "$(dirname "$0")/../support/x_server.sh"

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/orca-prefs"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
export GSETTINGS_BACKEND=memory

start_x_server 1024x768x24 "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

# Orca, with its debug log written line by line so that it can be followed as it grows, and
# blind to the Orcas of other tests running at the same time, each on buses of its own.
/usr/bin/python3 - --disable braille --user-prefs "$work/orca-prefs" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 <<'EOF' &
import runpy, sys

def open_line_by_line(file, mode="r", *args, **kwargs):
    if "b" not in mode:
        kwargs.setdefault("buffering", 1)
    return open(file, mode, *args, **kwargs)

main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
main.__globals__["open"] = open_line_by_line
main.__globals__["otherOrcas"] = lambda: []
sys.argv[0] = "/usr/bin/orca"
sys.exit(main())
EOF
pids+=($!)
orca_ready() { grep -aq "ORCA: Startup complete" "$work/orca.log" 2>/dev/null; }
wait_for orca_ready || fail "Orca did not start: $(cat "$work/orca.out")"

(cd "$(dirname "$game")" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy \
   timeout 240 "$game" >"$work/game.log" 2>&1) &
pids+=($!)
window_up() { window=$(xdotool search --onlyvisible --name '^Квартулин' 2>/dev/null | head -n1) && [ -n "$window" ]; }
wait_for window_up || fail "the game's window did not come up"
window_active() { xdotool windowactivate "$window" 2>/dev/null; [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
wait_for window_active || fail "the game's window could not be made active"

# A wrong first code typed and checked by keys: Orca hears which code is wrong and the focus
# come back to the first box, where the window opened. Nothing is typed before Orca has named
# that box, and each key waits for what Orca says of it: a reader that falls behind takes the
# focus where it finds it, silently.
spoken_lines() { grep -ac "SPEECH OUTPUT" "$work/orca.log"; }
# Presses key `$1` and waits until Orca says `$2`.
press_and_hear() {
  local before wanted=$2
  before=$(spoken_lines)
  xdotool key "$1"
  heard_since() { grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -n +$((before + 1)) | grep -qF "$wanted"; }
  wait_for heard_since
}
first_box_named() { grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -qF "Введите пароль доступа: первый код"; }
wait_for first_box_named || fail "Orca did not name the first box, where the window opens"
xdotool type --delay 200 000
press_and_hear Tab "второй код" || fail "Orca did not name the second box"
press_and_hear Tab "третий код" || fail "Orca did not name the third box"
press_and_hear Tab "Проверить" || fail "Orca did not name \"Проверить\""
press_and_hear space "Неверно: первый код" || fail "Orca did not say which code is wrong"
# Said since the space: the box the focus came back to, with its code selected.
said_since_check() { grep -a "SPEECH OUTPUT" "$work/orca.log" | sed -n "/SPEECH OUTPUT: 'space /,\$p"; }
box_named_again() { said_since_check | grep -qF "Введите пароль доступа: первый код"; }
wait_for box_named_again || fail "Orca did not name the box the focus came back to"
code_selected() { said_since_check | grep -qF "000 selected"; }
wait_for code_selected || fail "Orca did not say the wrong code is selected"
echo "PASS: Orca told the wrong code, and the box it is in with the code selected"

# The player's part, through the accessibility bus. It takes up the game where it stands, so
# that a player that lost its connection to a busy bus can simply start again.
cat >"$work/play.py" <<'EOF'
import sys, time
import pyatspi

def showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False

def search(obj, role, name):
    if not showing(obj):
        return None
    if obj.getRole() == role and obj.name == name:
        return obj
    for i in range(obj.childCount):
        found = search(obj.getChildAtIndex(i), role, name)
        if found:
            return found
    return None

def find(role, name):
    for a in pyatspi.Registry.getDesktop(0):
        if a and a.name == "kvartulin":
            for i in range(a.childCount):
                found = search(a.getChildAtIndex(i), role, name)
                if found:
                    return found
    return None

def wait_for(role, name):
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        found = find(role, name)
        if found:
            return found
        time.sleep(0.2)
    sys.exit("not found: " + name)

def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    sys.exit("no Press action: " + obj.name)

TEXT, BUTTON = pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON
steps = [(TEXT, "Введите пароль доступа: %s код" % place, code)
         for place, code in zip(("первый", "второй", "третий"), sys.argv[1:])]
steps += [(BUTTON, name, None) for name in (
    "Проверить", "Вход", "Играть", "Кабинет информатики",
    "Спросить у Мирель Дюсо разрешения посидеть на компьютере")]

# From the last step on screen, and from the first box of its screen when it has boxes.
start = max([i for i, (role, name, _) in enumerate(steps) if find(role, name)], default=0)
while start > 0 and steps[start - 1][0] == TEXT:
    start -= 1
for role, name, text in steps[start:]:
    obj = wait_for(role, name)
    if text is None:
        press(obj)
    else:
        obj.queryEditableText().setTextContents(text)
EOF
played=""
for attempt in 1 2 3; do
  /usr/bin/python3 "$work/play.py" "${codes[@]}" && played=1 && break
done
[ -n "$played" ] || fail "the game could not be played through the accessibility bus"

spoken() { grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -qF "$answer"; }
wait_for spoken || fail "Orca did not speak the teacher's answer"
echo "PASS: Orca spoke the teacher's answer"

# Then by keys alone, Orca having looked at the window long before: "play" left the focus on
# the first place, the next is the secretary's. There Tab goes round until Orca names the
# scrap with the phone number, which was not on screen when Orca first looked, and Space
# takes it.
# What Orca said, leaving out its echo of the keys pressed.
said_lines() { grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -cvE "SPEECH OUTPUT: '(tab|space) '"; }
key() {
  local before
  before=$(said_lines)
  xdotool key "$1"
  said_more() { [ "$(said_lines)" -gt "$before" ]; }
  wait_for said_more
}
scrap="Листочек с телефоном школы"
scrap_named() { grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -qE "SPEECH OUTPUT: '$scrap( |')"; }
key Tab || fail "Orca said nothing of the Tab to the secretary's button"
key space || fail "Orca said nothing of the way to the secretary"
# Arrival tells what a sighted player sees there: the secretary drawn into the backdrop, and
# the action offered.
described() {
  grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -F "Секретарь. За большим столом сидит секретарь" |
    grep -qF "Новое действие: Попросить записку"
}
wait_for described || fail "Orca did not describe the secretary's room on arrival"
echo "PASS: Orca described the secretary's room and its action on arrival"
for _ in $(seq 30); do
  scrap_named && break
  key Tab || fail "Orca said nothing of a Tab"
done
scrap_named || fail "Tab never brought Orca to the scrap"
echo "PASS: Orca named the scrap reached by Tab"
taken() { grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -qF "Взято: $scrap — предмет № 2"; }
xdotool key space
wait_for taken || fail "Orca did not tell the scrap taken"
echo "PASS: Orca told the scrap taken with its slot"
