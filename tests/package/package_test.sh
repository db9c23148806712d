#!/usr/bin/env bash
# The Debian package as a player gets it. Makes it and holds it to lintian: no warning, and
# none of the infos on hardening and stripping. Unpacks it into a root of its own and checks
# its desktop entry and AppStream metadata there; that both manual pages and the README give
# this build's access codes and the game's keys, the pages their options; that the English
# page reads under the C locale; that the fonts' licence is there as published, in ASCII; that
# the installed program answers --help in Russian and in English by the locale. Then, on
# an X server of its own under openbox, starts the game as the desktop menu would, with the
# entry's command, from a home that holds a data/ of its own: the game's window (not the box
# that reports missing sounds) must come up carrying the game's icon, and "Файл" > "Выход"
# must end the game with exit code 0. The game in the build folder must start from that home
# too, and the entry's action «Играть без звука» with its own command where no sound device
# opens. Last, on a 1280x800 screen at twice the scale, where the window is larger than the
# screen, its frame must lie at the screen's top-left.
# Usage: package_test.sh CPACK CPACK_CONFIG BUILT_GAME CODE_1 CODE_2 CODE_3
set -uo pipefail

cpack=$1
config=$(realpath "$2")
built=$(realpath "$3")
codes=("${@:4:3}")
source "$(dirname "$0")/../support/own_x_server.sh"
openbox=""
trap '[ -n "$openbox" ] && kill "$openbox" 2>/dev/null; cleanup' EXIT

"$cpack" --config "$config" -B "$work/package" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
! grep -E "hardening-no-|binary-has-unneeded-section|maintscript-calls-ldconfig" "$work/lintian.log" ||
  fail "lintian: $(cat "$work/lintian.log")"

root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x could not unpack $deb"
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "expected one desktop entry, found: ${entries[*]}"
desktop-file-validate "${entries[0]}" || fail "desktop-file-validate rejects ${entries[0]##*/}"
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects ${metainfo##*/}"
done

# The codes as the pages and the README write them: the three in a row, in box order.
for page in "$root"/usr/share/man/man6/kvartulin.6.gz "$root"/usr/share/man/ru/man6/kvartulin.6.gz; do
  zcat "$page" | grep -qF "${codes[*]}" || fail "${page#"$root"} does not give the codes ${codes[*]}"
done
grep -qF "${codes[*]}" "$root/usr/share/doc/kvartulin/README" || fail "the README does not give the codes ${codes[*]}"

# The pages and the README as a player reads them: the options, and the keys in both languages.
man_en=$root/usr/share/man/man6/kvartulin.6.gz
man_ru=$root/usr/share/man/ru/man6/kvartulin.6.gz
readme=$root/usr/share/doc/kvartulin/README
shown() { LANG=C.UTF-8 MANWIDTH=80 man -l "$1" 2>&1; }
# file words...: each of the words where the player reads the file.
while read -r file words; do
  case $file in man_*) text=$(shown "${!file}") ;; *) text=$(cat "${!file}") ;; esac
  for word in $words; do
    grep -qF -- "$word" <<<"$text" || fail "$file does not say '$word'"
  done
done <<'WORDS'
man_en OPTIONS --help --version Tab Shift+Tab Space Enter Up Down F2 F3 F10 Осмотреться
man_ru ПАРАМЕТРЫ --help --version Tab Shift+Tab Пробел Enter Вверх Вниз F2 F3 F10 «Осмотреться»
readme Tab Shift+Tab Space Пробел Enter Up Вверх F2 F3 F10 «Осмотреться» «Играть
WORDS
# Under a login without a locale the English page has no Cyrillic to show: no warning, and
# no Russian name left as empty quotes.
c_page=$(LANG=C MANWIDTH=80 man --warnings -l "$man_en" 2>&1)
grep -qE 'warning|""' <<<"$c_page" && fail "the English page under the C locale: $(grep -E 'warning|""' <<<"$c_page")"
grep -q "Vvedite parol' dostupa" <<<"$c_page" || fail "the English page under the C locale does not transliterate the lock's caption"

# The fonts carried inside the program, under their licence, its text as published.
awk '/^Files:.*Liberation/,/^$/' "$root/usr/share/doc/kvartulin/copyright" | grep -qx "License: SIL-OFL-1.1" ||
  fail "the copyright file has no Files paragraph for the fonts under SIL-OFL-1.1"
grep -qx " or substituting -- in part or in whole -- any of the components of the" "$root/usr/share/doc/kvartulin/copyright" ||
  fail "the copyright file's licence of the fonts is not as published"
# Published in plain ASCII: a character lost on the way shows as "?" or as a byte beyond it.
# The licence's own paragraph, which begins with its name.
licence=$(awk 'last == "" && $0 == "License: SIL-OFL-1.1" { inside = 1 } inside && $0 == "" { exit } inside; { last = $0 }' \
  "$root/usr/share/doc/kvartulin/copyright")
[ "$(wc -l <<<"$licence")" -gt 80 ] || fail "the copyright file does not give the fonts' licence whole"
LC_ALL=C grep -n '[?]\|[^ -~]' <<<"$licence" && fail "the fonts' licence has characters the published text has not"

# The installed program answers its options in the player's language, with no display.
for case in "ru_RU.UTF-8 Использование: kvartulin [ПАРАМЕТР]" "C Usage: kvartulin [OPTION]"; do
  help=$(env -u DISPLAY -u LC_ALL -u LC_MESSAGES LANG="${case%% *}" "$root/usr/games/kvartulin" --help) ||
    fail "the installed kvartulin --help under LANG=${case%% *} did not end with 0"
  [ "$(head -n1 <<<"$help")" = "${case#* }" ] || fail "the installed kvartulin --help under LANG=${case%% *}: $help"
done

start_own_x_server
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  openbox=$!
  wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_for wm_is_up || fail "openbox did not start: $(cat "$work/openbox.log")"
}
start_openbox

# A player's home, with a data/ of the player's own that holds a file named as one of the
# game's sounds, which is not a sound.
home=$work/home
mkdir -p "$home/data/sounds/fon"
echo "not a sound" >"$home/data/sounds/fon/infor.wav"

# exec_line GROUP: the Exec line of the desktop entry's group GROUP.
exec_line() { awk -v group="[$1]" '/^\[/ { in_group = ($0 == group) } in_group && sub(/^Exec=/, "")' "${entries[0]}"; }
command=$(exec_line "Desktop Entry")
[ "$command" = /usr/games/kvartulin ] || fail "the desktop entry runs '$command', not /usr/games/kvartulin"
grep -qx "Actions=silent;" "${entries[0]}" || fail "the desktop entry offers no silent start"
awk '/^\[Desktop Action silent\]/,0' "${entries[0]}" | grep -qx "Name\[ru\]=Играть без звука" ||
  fail "the silent start is not called «Играть без звука»"
silent=$(exec_line "Desktop Action silent")
# start COMMAND [env settings...]: the command line, its program under the unpacked root when
# it is the installed one, from the home; the window it shows in $window.
start() {
  local game words
  read -ra words <<<"${1//\/usr\/games\//$root/usr/games/}"
  game=${words[-1]}
  shift
  (cd "$home" && exec env HOME="$home" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$@" \
    timeout 120 "${words[@]}" >"$work/game.log" 2>&1) &
  game_pid=$!
  window_is_up() { window=$(xdotool search --onlyvisible --name '^Квартулин' 2>/dev/null | head -n1) && [ -n "$window" ]; }
  wait_for window_is_up || fail "no window came up for $game"
  # The error box is titled with the bare name; the game's caption goes on with the makers' notice.
  local name
  name=$(xdotool getwindowname "$window")
  [[ $name == "Квартулин "*"©"* ]] || fail "the window that came up for $game is titled '$name'"
}
# The game's end through "Файл" > "Выход", the menu bar's first item at its left end.
leave() {
  xdotool mousemove --window "$window" 20 9 click 1
  menu_is_open() { [ "$(visible_windows | wc -l)" -ge 2 ]; }
  wait_for menu_is_open || fail "a click on \"Файл\" opened no menu"
  xdotool key Down Down Return
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game ended with $status, not 0"
}

start "$command"
# The icons come a moment after the window's first frame.
has_icons() {
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [[ $icons == *"Icon (48 x 48)"* && $icons == *"Icon (16 x 16)"* ]]
}
wait_for has_icons || fail "the window's icons: '$icons'"
leave
echo "PASS: the packaged game started from '$command' in a home with a data/ of its own, with its icons: $icons"

start "$built"
leave
echo "PASS: the game in the build folder started from that home"

# Where no sound device opens, the menu's «Играть без звука» still starts the game.
start "$silent" SDL_AUDIODRIVER=no-such-driver
leave
echo "PASS: '$silent' started the game where no sound device opens"

# Twice the scale on a 1280x800 screen: the window is larger than the screen.
kill "$openbox" "$xvfb"
wait "$openbox" "$xvfb" 2>/dev/null
rm "$work/display"
start_x_server 1280x800x24 "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
start_openbox
start "$command" QT_SCALE_FACTOR=2
frame_known() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="; }
wait_for frame_known || fail "openbox gave the window no frame"
read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
# xwininfo, for xdotool counts a reparented window's frame twice.
X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
[ $((X - left)) -eq 0 ] && [ $((Y - top)) -eq 0 ] ||
  fail "at twice the scale on 1280x800 the window's frame lies at $((X - left)),$((Y - top)), not 0,0"
leave
echo "PASS: at twice the scale on 1280x800 the window's frame lies at the screen's top-left corner"
