#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program under a real window manager (openbox on Xvfb, 1280x800), at scale 2 and
# at scale 1: no window opens with its top-left corner, frame included, off the screen; the
# task bar's list (_NET_CLIENT_LIST) holds the main window and, besides it, only windows
# that are transients of the main window; a click on the locked main window while the
# high-score window is open leaves the high-score window active, so Return reaches its
# button and closes it.
#
# Usage: bash tests/script_window_manager.sh <build folder>
# Screenshots of a failing run are kept in <build folder>/window-manager-shots/.
set -euo pipefail
build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
here=$(cd "$(dirname "$0")/real_window" && pwd)
shots="$build/window-manager-shots"

source "$here/xvfb.sh"
require_tools Xvfb openbox xdotool xprop xwininfo import || exit 1

work=$(mktemp -d)
game_pid="" openbox_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"

game_folder "$build" "$work" || exit 1
app="$work/app"

start_xvfb "$work" 1280x800x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

fail() {
    mkdir -p "$shots"
    import -window root "$shots/failure-scale-$scale.png" 2>/dev/null || true
    echo "FAIL (scale $scale): $*"
    echo "--- program output ---"
    cat "$work/mirelo.log" 2>/dev/null || true
    exit 1
}

# Polls a command until it succeeds; fails with the text after 10 s.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

# The window's outer top-left corner on the screen: its own corner less the frame's left and
# top (none for a window without a frame).
outer_corner() {
    local x y extents left=0 top=0
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    if [ -n "$extents" ]; then
        left=$(echo "$extents" | cut -d, -f1 | tr -d ' ')
        top=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
    fi
    echo "$((x - left)) $((y - top))"
}

clients() { xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ',' | tr ' ' '\n'; }
active() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'; }
hex() { printf '0x%x' "$1"; }
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '; }

for scale in 2 1; do
    (cd "$app" && QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec ./mirelo) \
        >"$work/mirelo.log" 2>&1 &
    game_pid=$!
    main=""
    find_main() { main=$(xdotool search --onlyvisible --name '^Mirelo V1\.0$' 2>/dev/null | head -n 1); [ -n "$main" ]; }
    wait_until "the main window" find_main
    wait_until "the main window's frame" framed "$main"
    read -r x y < <(outer_corner "$main")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] || fail "the main window's frame starts at $x,$y, off the screen"
    if [ "$scale" = 1 ]; then
        # Where it fits, the window's own area is centred and the frame goes around it.
        cx=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')
        cy=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
        [ $((cx - 365)) -ge -1 ] && [ $((cx - 365)) -le 1 ] && [ $((cy - 175)) -ge -1 ] &&
            [ $((cy - 175)) -le 1 ] || fail "the main window stands at $cx,$cy, not centred at 365,175"
    fi
    echo "scale $scale: the main window's outer corner at $x,$y"

    # "Bestenliste zeigen": the third item of the welcome menu, which F10 opens on its first.
    xdotool windowactivate --sync "$main"
    xdotool key F10
    sleep 0.5
    xdotool key Down Down Return
    scores=""
    find_scores() { scores=$(xdotool search --onlyvisible --name '^Form3$' 2>/dev/null | head -n 1); [ -n "$scores" ]; }
    wait_until "the high-score window" find_scores
    read -r x y < <(outer_corner "$scores")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] || fail "the high-score window starts at $x,$y, off the screen"
    echo "scale $scale: the high-score window's outer corner at $x,$y"

    # The task bar's list: the main window, and otherwise only its transients.
    wait_until "the high-score window in the client list" sh -c "xprop -root _NET_CLIENT_LIST | grep -q '$(hex "$scores")'"
    for client in $(clients); do
        [ "$((client))" = "$main" ] && continue
        parent=$(xprop -id "$client" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
        [ -n "$parent" ] && [ "$((parent))" = "$main" ] ||
            fail "$(xdotool getwindowname "$client") ($client) is listed for the task bar and is no transient of the main window"
    done
    echo "scale $scale: the task bar lists $(clients | wc -l) windows, all but the main window its transients"

    # A click on the locked main window, on its left edge, clear of the high-score window.
    cx=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')
    cy=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
    xdotool mousemove $((cx + 20 * scale)) $((cy + 150 * scale)) click 1
    sleep 0.5
    is_active() { [ "$(($(active)))" = "$scores" ]; }
    wait_until "the high-score window to be active after a click on the main window" is_active
    xdotool key Return
    gone() { ! shown "$scores"; }
    wait_until "Return to close the high-score window" gone
    echo "scale $scale: a click on the locked main window left the high-score window active; Return closed it"

    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
done
echo "PASS: windows on the screen, transients of the main window, activation handed on"
