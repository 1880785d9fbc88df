#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program on a Wayland desktop: weston with XWayland, its output a window on an Xvfb
# of its own, through which xdotool's input reaches weston as a player's would. Started as a
# player starts it, the game runs as an X11 program through XWayland and plays a round, plays
# on while its title bar maximizes it and gives it back, hands over to a second start and ends
# at its close button; started natively (QT_QPA_PLATFORM=wayland) it shows its window on weston and
# hands over to a second start too.
#
# Usage: bash tests/script_wayland.sh <build folder>
#
# The steps are in tests/real_window/wayland.py. Screenshots of a failing run are kept in
# <build folder>/wayland-shots/ (MIRELO_KEEP_SHOTS=1 keeps them on a pass too).
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
here=$(cd "$(dirname "$0")/real_window" && pwd)
shots="$build/wayland-shots"
source "$here/xvfb.sh"
require_tools Xvfb weston Xwayland xdotool xwininfo xmessage import python3 || exit 1
if ! dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q "install ok installed"; then
    echo "FAIL: qt6-wayland is not installed (tools/install-deps.sh --tests)"
    exit 1
fi

work=$(mktemp -d)
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"

game_folder "$build" "$work" || exit 1
start_xvfb "$work" 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
outer=$DISPLAY

# weston's sockets and XWayland's authority go to a runtime folder of the run's own. The
# screen never locks (--idle-time=0), however long a step waits.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The log is there before weston is: the shell opens it only as the started job runs, and a
# busy machine can run the first look at it sooner.
: >"$work/weston.log"
weston --backend=x11-backend.so --xwayland --socket=mirelo-test --width=1024 --height=768 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
xwayland=""
for _ in $(seq 100); do
    xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [ -n "$xwayland" ] && [ -S "$XDG_RUNTIME_DIR/mirelo-test" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$xwayland" ] || [ ! -S "$XDG_RUNTIME_DIR/mirelo-test" ]; then
    echo "FAIL: weston did not come up with XWayland:"
    cat "$work/weston.log"
    exit 1
fi
echo "weston on $outer, its XWayland on $xwayland"
export WAYLAND_DISPLAY=mirelo-test DISPLAY=$xwayland OUTER_DISPLAY=$outer
unset QT_QPA_PLATFORM

keep_all=()
[ "${MIRELO_KEEP_SHOTS:-0}" = 1 ] && keep_all=(--keep-all)
status=0
PYTHONDONTWRITEBYTECODE=1 python3 "$here/wayland.py" \
    "$work/app" "$work/words.tsv" "$build/mirelo-words" "$work/shots" "${keep_all[@]}" ||
    status=$?
if [ "$status" -ne 0 ]; then
    echo "--- program output ---"
    cat "$work/app/mirelo.log" 2>/dev/null || true
    echo "--- weston ---"
    tail -n 20 "$work/weston.log"
fi
if [ -d "$work/shots" ]; then
    mkdir -p "$shots"
    cp "$work/shots"/*.png "$shots/" 2>/dev/null || true
    echo "Screenshots of the run: $shots"
fi
exit "$status"
