#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside a session bus of its own (see tests/script_real_window_screen_reader.sh): starts
# the accessibility bus, turns on its switch as a screen reader does (org.a11y.Status
# IsEnabled on /org/a11y/bus), then lets reader.py start the program and read it.
#
# Usage: bash tests/real_window/screen_reader.sh <build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/accessibility_bus.sh"
runtime=$(mktemp -d)
trap 'stop_accessibility_bus; rm -rf "$runtime"' EXIT

# A program reads the switch as it starts: Qt then joins the accessibility bus.
start_accessibility_bus "$runtime" &&
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null ||
    { echo "FAIL: the accessibility bus did not start"; exit 1; }

# pyatspi is Debian's, for Debian's own Python.
PLAYER_PYTHON=/usr/bin/python3 bash "$here/run.sh" "$1" reader.py real-window-reader-shots
