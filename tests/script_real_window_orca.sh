#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the built program by ear, with the screen reader Orca itself: Orca runs with
# speech-dispatcher's dummy output and a debug log, whose "SPEECH OUTPUT" lines are what a
# player hears. The keyboard plays a game and opens the settings window; the checks are on
# what Orca said, and when (tests/real_window/listener.py).
#
# Usage: bash tests/script_real_window_orca.sh <build folder>
#
# Orca refuses to start while another Orca runs for the same user, and an Orca started with
# --replace ends the others. So the test runs in a process namespace of its own (unshare),
# where its Orca sees no other, with a session bus, a home and settings of its own
# (tests/real_window/orca.sh). When the namespace's first process ends, the kernel ends every
# process left in it: no Orca, speech server or bus outlives the test.
set -euo pipefail
build=${1:?usage: $0 <build folder>}
for tool in unshare dbus-run-session /usr/libexec/at-spi-bus-launcher orca speech-dispatcher \
    /usr/bin/python3; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool is not installed (tools/install-deps.sh --tests)"; exit 1; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] ||
    { echo "FAIL: speech-dispatcher's dummy module is not installed"; exit 1; }
# A user other than root takes the namespace with a user namespace of its own.
namespace=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
exec "${namespace[@]}" dbus-run-session -- bash "$(dirname "$0")/real_window/orca.sh" "$build"
