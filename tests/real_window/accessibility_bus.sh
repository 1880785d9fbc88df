# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the screen reader tests, which run inside a session bus of their own.
#
# start_accessibility_bus <folder>: starts the desktop's accessibility bus (at-spi-bus-launcher)
# and waits until it has its name on the session bus. Returns 1 when the name did not come
# within 10 s. The bus's socket lies in the runtime folder (else in ~/.cache), which the folder
# given becomes for the caller and what it starts, so that runs side by side never share it.
start_accessibility_bus() {
    export XDG_RUNTIME_DIR=$1 XDG_CACHE_HOME=$1/cache
    mkdir -p "$XDG_CACHE_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    accessibility_bus_pid=$!
    # Asking the bus for the name would start a second launcher through D-Bus activation.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && return 0
        sleep 0.1
    done
    return 1
}

# stop_accessibility_bus: ends the bus start_accessibility_bus started, if any.
stop_accessibility_bus() {
    if [ -n "${accessibility_bus_pid:-}" ]; then
        kill "$accessibility_bus_pid" 2>/dev/null || true
        wait "$accessibility_bus_pid" 2>/dev/null || true
    fi
}
