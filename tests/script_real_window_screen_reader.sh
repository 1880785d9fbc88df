#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the built program in a real X window (Xvfb) as a screen reader does: through the
# desktop's accessibility bus (AT-SPI), switched on the way a screen reader switches it on,
# with Debian's python3-pyatspi. A round is started from the keyboard, its tiles, slots,
# status line, countdown and points are read, the word is typed and the solved-word box read;
# then the high-score and settings windows are opened from the keyboard and read.
#
# Usage: bash tests/script_real_window_screen_reader.sh <build folder>
#
# A session bus of its own (dbus-run-session) holds the accessibility bus; the set-up is in
# tests/real_window/screen_reader.sh, the steps in tests/real_window/reader.py.
set -euo pipefail
build=${1:?usage: $0 <build folder>}
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: python3-pyatspi is not installed"; exit 1; }
exec dbus-run-session -- bash "$(dirname "$0")/real_window/screen_reader.sh" "$build"
