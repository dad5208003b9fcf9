#!/usr/bin/env bash
# Runs a test program on a real X display of its own (Xvfb with openbox), not the offscreen one.
#   onxdisplay.sh PROGRAM [ARGS...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"
start_display 1024 768
QT_QPA_PLATFORM=xcb "$@"
exit $?
