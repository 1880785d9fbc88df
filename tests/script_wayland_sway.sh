#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program natively on sway, a compositor that draws the title bars itself, on its
# headless backend: no screen or input device of its own, the keys from wtype's virtual
# keyboard and the screenshots from grim. sway runs as a plain user (it refuses root): as
# root this script runs sway and the game as "nobody".
#
# Usage: bash tests/script_wayland_sway.sh <build folder>
#
# The steps are in tests/real_window/sway.py. Screenshots of a failing run are kept in
# <build folder>/sway-shots/ (MIRELO_KEEP_SHOTS=1 keeps them on a pass too).
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
here=$(cd "$(dirname "$0")/real_window" && pwd)
shots="$build/sway-shots"
source "$here/xvfb.sh"
require_tools sway swaymsg grim wtype python3 || exit 1

work=$(mktemp -d)
sway_pid=""
cleanup() {
    if [ -n "$sway_pid" ]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"

game_folder "$build" "$work" || exit 1
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(runuser -u nobody --)
    chown -R nobody: "$work"
    chmod 755 "$work"
    export HOME="$work" # the player's caches, where nobody may write
fi
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
[ ${#as_player[@]} -eq 0 ] || chown nobody: "$XDG_RUNTIME_DIR"
printf 'output HEADLESS-1 resolution 1024x768\nseat seat0 fallback true\n' >"$work/sway.conf"
: >"$work/sway.log"
env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_player[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
socket=""
for _ in $(seq 100); do
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' 2>/dev/null | head -n 1)
    [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/wayland-1" ] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$socket" ] || [ ! -S "$XDG_RUNTIME_DIR/wayland-1" ]; then
    echo "FAIL: sway did not come up:"
    cat "$work/sway.log"
    exit 1
fi
export WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$socket" AS_PLAYER="${as_player[*]}"
unset DISPLAY QT_QPA_PLATFORM

keep_all=()
[ "${MIRELO_KEEP_SHOTS:-0}" = 1 ] && keep_all=(--keep-all)
status=0
PYTHONDONTWRITEBYTECODE=1 python3 "$here/sway.py" \
    "$work/app" "$work/words.tsv" "$build/mirelo-words" "$work/shots" "${keep_all[@]}" ||
    status=$?
if [ "$status" -ne 0 ]; then
    echo "--- program output ---"
    cat "$work/app/mirelo.log" 2>/dev/null || true
    echo "--- sway ---"
    tail -n 20 "$work/sway.log"
fi
if [ -d "$work/shots" ]; then
    mkdir -p "$shots"
    cp "$work/shots"/*.png "$shots/" 2>/dev/null || true
    echo "Screenshots of the run: $shots"
fi
exit "$status"
