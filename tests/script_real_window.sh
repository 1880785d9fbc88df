#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a whole session of the built program in a real X window (Xvfb), driven with xdotool
# as a player would: ten rounds with one wrong row, a bought hint and letter, a tile sent
# home with the right button, the new-record dialog, the high-score window, the settings
# window with an added word, a game aborted with No and then Yes, and "Beenden".
# Checks pixel colours at known places and the bytes of the files the program writes.
#
# Usage: bash tests/script_real_window.sh <build folder>
#
# The set-up (ten words of the lengths 1 to 10, tiles in alphabetical order) is in
# tests/real_window/run.sh, the steps in tests/real_window/play.py. Screenshots of a failing
# run are kept in <build folder>/real-window-shots/; MIRELO_KEEP_SHOTS=1 keeps them all.
exec bash "$(dirname "$0")/real_window/run.sh" "${1:?usage: $0 <build folder>}" play.py \
    real-window-shots
