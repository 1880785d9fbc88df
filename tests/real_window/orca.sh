#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs inside the process namespace and session bus of tests/script_real_window_orca.sh:
# starts the accessibility bus, gives Orca a home of its own (its settings, speech-dispatcher's
# settings with the dummy module, their runtime folder), then lets listener.py start Orca and
# the program.
#
# Usage: bash tests/real_window/orca.sh <build folder> [player [shots folder name]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/accessibility_bus.sh"
player=${2:-listener.py}
shots=${3:-real-window-orca-shots}

home=$(mktemp -d)
trap 'stop_accessibility_bus; rm -rf "$home"' EXIT
mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/cache" "$home/orca"
mkdir -m 700 "$home/runtime"
# Orca speaks through speech-dispatcher, which its client starts on demand; the dummy module
# says nothing, so only Orca's log tells what a player would hear. Even the dummy module opens
# the audio output as it starts: libao's null driver is one that opens without a sound card.
cat >"$home/config/speech-dispatcher/speechd.conf" <<CONF
LogDir "$home/cache"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
echo "default_driver=null" >"$home/.libao"
export LISTENER_HOME=$home

start_accessibility_bus "$home/runtime" || { echo "FAIL: the accessibility bus did not start"; exit 1; }
# pyatspi is Debian's, for Debian's own Python; the listener itself reads only Orca's log.
PLAYER_PYTHON=/usr/bin/python3 bash "$here/run.sh" "$1" "$player" "$shots"
