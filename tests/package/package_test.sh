#!/usr/bin/env bash
# Makes the Debian package, holds it to lintian, unpacks it into a root of its own and checks
# its desktop entry and AppStream metadata there. Then starts the game as a desktop menu
# would, with the entry's command, from a folder that holds no data/, on an X server of its
# own: the game's window (not the box that reports missing sounds) must come up, and
# "Файл" > "Выход" must end the game with exit code 0.
# Usage: package_test.sh CPACK CPACK_CONFIG
set -uo pipefail

cpack=$1
config=$(realpath "$2")
source "$(dirname "$0")/../support/own_x_server.sh"

"$cpack" --config "$config" -B "$work/package" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"

root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x could not unpack $deb"
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "expected one desktop entry, found: ${entries[*]}"
desktop-file-validate "${entries[0]}" || fail "desktop-file-validate rejects ${entries[0]##*/}"
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects ${metainfo##*/}"
done

start_own_x_server

command=$(sed -n 's/^Exec=//p' "${entries[0]}")
mkdir "$work/home"
(cd "$work/home" && exec env PATH="$root/usr/games:$root/usr/bin:$PATH" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  timeout 120 $command >"$work/game.log" 2>&1) &
game_pid=$!

window_is_up() { [ -n "$(visible_windows)" ]; }
wait_for window_is_up || fail "no window came up for '$command'"
window=$(visible_windows | head -n1)
# The error box is titled with the bare name; the game's caption goes on with the makers' notice.
name=$(xdotool getwindowname "$window")
[[ $name == "Квартулин "*"©"* ]] || fail "the window that came up is titled '$name'"

# "Файл" is the menu bar's first item, at its left end; its menu takes the keyboard.
xdotool mousemove --window "$window" 20 9 click 1
menu_is_open() { [ "$(visible_windows | wc -l)" -ge 2 ]; }
wait_for menu_is_open || fail "a click on \"Файл\" opened no menu"
xdotool key Down Down Return
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with $status, not 0"
echo "PASS: the packaged game started from '$command' in a folder without data/ and ended with 0"
