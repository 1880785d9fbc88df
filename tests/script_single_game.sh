#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the built program more than once on one folder in a real X window (Xvfb): two starts
# at once give one game, and a start while the game runs behind another window ends by itself
# and brings the game's main window to the front; a record and a word made in the game survive.
#
# Usage: bash tests/script_single_game.sh <build folder>
#
# The set-up is in tests/real_window/run.sh, the steps in tests/real_window/twice.py.
# Screenshots of a failing run are kept in <build folder>/single-game-shots/.
exec bash "$(dirname "$0")/real_window/run.sh" "${1:?usage: $0 <build folder>}" twice.py \
    single-game-shots
