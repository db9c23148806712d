#!/bin/bash
# Runs a test program as a window of the X11 window system, on an X server of its own, so
# that the server itself decides which window each event of the pointer goes to.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/own_x_server.sh"
start_own_x_server
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$@"
exit $?
