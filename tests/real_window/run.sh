#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one of the real-window players (play.py, keys.py) on the built program under Xvfb.
#
# Usage: bash tests/real_window/run.sh <build folder> <player> <shots folder name>
#
# The program runs from a temporary folder of its own, with a word list of ten words of the
# lengths 1 to 10, so the number of tiles shown tells which word was drawn; the tiles are
# laid out alphabetically (Settings.dat 01 01), so their columns are known. A settings folder
# of its own (XDG_CONFIG_HOME) keeps the player's real one out of it. Screenshots of a failing
# run are kept in <build folder>/<shots folder name>/; MIRELO_KEEP_SHOTS=1 keeps every
# screenshot of a run there, passing or not. PLAYER_PYTHON names the Python that runs the player
# (python3 when not set).
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder> <player> <shots folder name>}" && pwd)
player=${2:?usage: $0 <build folder> <player> <shots folder name>}
shots="$build/${3:?usage: $0 <build folder> <player> <shots folder name>}"
here=$(cd "$(dirname "$0")" && pwd)
words_tool="$build/mirelo-words"

source "$here/xvfb.sh"
python=${PLAYER_PYTHON:-python3}
require_tools Xvfb xdotool import "$python" || exit 1

work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"

# words.tsv: one word of each length 1 to 10, and last the word added in the settings
# window. Umlauts and repeated letters test the tile order; every hint is short enough that
# "Hinweis: " with it stays narrower than the wrong-word message.
game_folder "$build" "$work" || exit 1
app="$work/app"

start_xvfb "$work" 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
echo "Xvfb on display $DISPLAY"

keep_all=()
[ "${MIRELO_KEEP_SHOTS:-0}" = 1 ] && keep_all=(--keep-all)
status=0
PYTHONDONTWRITEBYTECODE=1 "$python" "$here/$player" \
    "$app" "$work/words.tsv" "$words_tool" "$work/shots" "${keep_all[@]}" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- program output ---"
    cat "$app/mirelo.log" 2>/dev/null || true
fi
if [ -d "$work/shots" ]; then
    mkdir -p "$shots"
    cp "$work/shots"/*.png "$work/shots"/*.log "$shots/" 2>/dev/null || true
    cp "$app"/*.dat "$shots/" 2>/dev/null || true
    echo "Screenshots and data files of the run: $shots"
fi
exit "$status"
