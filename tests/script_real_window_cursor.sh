#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The hand cursor in a real X window (Xvfb), driven with xdotool: the closed hand shows the
# moment a tile is picked up (from the upper row as from a slot), the open hand the moment it
# is put down or sent home, with the pointer held still. The X server's cursor is read
# through XFixes.
#
# Usage: bash tests/script_real_window_cursor.sh <build folder>
#
# The set-up is tests/real_window/run.sh's, the steps are in tests/real_window/cursor.py.
exec bash "$(dirname "$0")/real_window/run.sh" "${1:?usage: $0 <build folder>}" cursor.py \
    real-window-cursor-shots
