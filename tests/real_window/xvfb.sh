# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the game in a real window: their X server and the game's
# known data.
#
# start_xvfb <folder> <width>x<height>x<depth>: an X server of its own. Xvfb picks a free
# display number itself and reports it once it takes connections, so no other server
# started at the same moment can take the number from under it. Sets DISPLAY and xvfb_pid;
# the server's output goes to <folder>/xvfb.log. Returns 1, with the reason on stderr, when
# no display came up within 10 s.
#
# -noreset: a server resets when its last client leaves, and refuses a program that
# connects meanwhile; the checks' short xdotool calls come and go while the game starts.
start_xvfb() {
    local folder=$1 screen=$2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" \
        >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$folder/display" ]; then
        echo "Xvfb did not report a display:" >&2
        cat "$folder/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$folder/display" | tr -d '[:space:]')"
    export DISPLAY
}

# stop_xvfb: ends the server start_xvfb started, if any.
stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}

# require_tools <tool>...: fails, naming the first tool that is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/install-deps.sh --tests)"; return 1; }
    done
}

# game_data <mirelo-words> <work folder> <data folder>: the players' known data in the data
# folder: WordData.dat with the ten words of tests/real_window/words.tsv (one of each length
# 1 to 10, so the number of tiles shown tells which word was drawn) and Settings.dat 01 01
# (tiles in alphabetical order, so their columns are known). The whole list, with the word
# the settings window adds, is left in <work folder>/words.tsv for the players.
game_data() {
    local words_tool=$1 work=$2 data=$3
    cp "$(dirname "${BASH_SOURCE[0]}")/words.tsv" "$work/words.tsv"
    head -n 10 "$work/words.tsv" >"$work/game-words.tsv"
    "$words_tool" import "$work/game-words.tsv" "$data/WordData.dat" >/dev/null
    printf '\001\001' >"$data/Settings.dat"
}

# game_folder <build folder> <work folder>: the program's own folder, <work folder>/app, as
# a player's copy has it: the executable, its sound module (loaded after the first frame),
# its song (so no error box greets the test) and the known data of game_data; a settings
# folder of its own (XDG_CONFIG_HOME) keeps the player's real one out of the run. Checks
# first that the build made the program and mirelo-words.
game_folder() {
    local build=$1 work=$2 built
    for built in "$build/mirelo" "$build/mirelo-words"; do
        [ -x "$built" ] || { echo "FAIL: $built has not been built"; return 1; }
    done
    mkdir "$work/app"
    cp "$build/mirelo" "$build/libmirelo-sound.so" "$work/app/"
    cp "$(dirname "${BASH_SOURCE[0]}")/../../assets/music/Song1.mid" "$work/app/"
    game_data "$build/mirelo-words" "$work" "$work/app"
    export XDG_CONFIG_HOME="$work/config"
}
