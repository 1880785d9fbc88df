#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program and a window manager (openbox on Xvfb) started in the same instant, as an
# autostart entry or a session restoring its programs starts them: in either order, several
# times, the main window ends up on the screen (viewable). A window manager that starts a few
# milliseconds before the game's window asks to be shown loses that request. Then, with the
# main window taken off the screen behind the game's back, a second start on the same folder
# hands over and puts it back.
#
# Usage: bash tests/script_window_manager_start.sh <build folder>
# Screenshots of a failing run are kept in <build folder>/window-manager-start-shots/.
set -euo pipefail
build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
here=$(cd "$(dirname "$0")/real_window" && pwd)
shots="$build/window-manager-start-shots"
runs=4 # per order; openbox lost the game's window in 3 of 4 and 6 of 6 starts before

source "$here/xvfb.sh"
require_tools Xvfb openbox xdotool xwininfo import || exit 1

work=$(mktemp -d)
game_pid="" openbox_pid="" second_pid=""
stop_run() {
    local pid
    for pid in $game_pid $second_pid $openbox_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    game_pid="" second_pid="" openbox_pid=""
    stop_xvfb
}
cleanup() {
    stop_run
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"

game_folder "$build" "$work" || exit 1
app="$work/app"

what=""
fail() {
    mkdir -p "$shots"
    import -window root "$shots/failure.png" 2>/dev/null || true
    echo "FAIL ($what): $*"
    echo "--- program output ---"
    cat "$work/mirelo.log" 2>/dev/null || true
    exit 1
}

start_game() {
    (cd "$app" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec ./mirelo) \
        >>"$work/mirelo.log" 2>&1 &
}
start_openbox() { openbox >"$work/openbox.log" 2>&1 & }

# Both print nothing, successfully, while there is no such window.
main_window() { { xdotool search --name '^Mirelo V1\.0$' 2>/dev/null || true; } | head -n 1; }
map_state() { { xwininfo -id "$1" 2>/dev/null || true; } | sed -n 's/.*Map State: *//p'; }
managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "$(printf '0x%x' "$1")"; }

# Waits up to 10 s for the main window to be viewable and listed by the window manager; sets
# main to its id.
wait_viewable() {
    main=""
    for _ in $(seq 100); do
        [ -n "$main" ] || main=$(main_window)
        if [ -n "$main" ] && [ "$(map_state "$main")" = IsViewable ] && managed "$main"; then
            return 0
        fi
        sleep 0.1
    done
    fail "the main window ${main:-(none)} is not on the screen after 10 s: Map State" \
        "$( [ -n "$main" ] && map_state "$main" || echo none)"
}

for order in "window manager first" "game first"; do
    for run in $(seq "$runs"); do
        what="$order, start $run"
        rm -f "$work/display"
        start_xvfb "$work" 1280x800x24 || fail "Xvfb did not start"
        # One line, no pause: the two starts race as they do at a session's start.
        if [ "$order" = "game first" ]; then
            start_game; game_pid=$!; start_openbox; openbox_pid=$!
        else
            start_openbox; openbox_pid=$!; start_game; game_pid=$!
        fi
        wait_viewable
        echo "$what: the main window $main is viewable"
        [ "$order" = "game first" ] && [ "$run" = "$runs" ] && break
        stop_run
    done
done

# The last game still runs beside its window manager. A window withdrawn from the screen
# while the game counts it as shown is what a lost map request leaves; a second start shows it.
what="hand-over"
# The game looks again at its start-up only until the window has been on the screen: the looks
# are over after 2 s, and the window stays off the screen until the second start.
main=$(main_window)
sleep 2
xdotool windowunmap --sync "$main"
sleep 1
[ "$(map_state "$main")" = IsUnMapped ] || fail "the window came back before the second start"
start_game
second_pid=$!
for _ in $(seq 100); do
    kill -0 "$second_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$second_pid" 2>/dev/null && fail "the second start did not end"
wait "$second_pid" || fail "the second start ended with a failure"
second_pid=""
withdrawn=$main
wait_viewable
[ "$main" = "$withdrawn" ] || fail "a window $main shows in place of the running game's $withdrawn"
echo "hand-over: the second start put the main window back on the screen"
echo "PASS: the main window shows beside a window manager started with it, in both orders"
