#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a whole game of the built program in a real X window (Xvfb) with the keyboard alone,
# driven with xdotool: the menu opens with F10 and the context-menu key, every word is typed
# (one umlaut with a dead key, one wrong letter taken back with Backspace), message boxes are
# answered with Return, the new-record dialog with Tab and Space, Ctrl+M switches the sound
# off and on (the title shows it), and "Beenden" ends the program. The mouse is never used.
#
# Usage: bash tests/script_real_window_keys.sh <build folder>
#
# The set-up is the one of tests/script_real_window.sh (tests/real_window/run.sh), the steps
# are in tests/real_window/keys.py. Screenshots of a failing run are kept in
# <build folder>/real-window-keys-shots/; MIRELO_KEEP_SHOTS=1 keeps them all.
exec bash "$(dirname "$0")/real_window/run.sh" "${1:?usage: $0 <build folder>}" keys.py \
    real-window-keys-shots
