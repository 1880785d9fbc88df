#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmarks and runs them all, printing every figure beside the baseline it was
# measured against in the same run:
#   NAME: VALUE UNIT (baseline BASELINE-NAME: VALUE UNIT, ratio R)
# Usage: tools/bench.sh [build folder]   (default: build/)
# They run as on a player's desktop: on an X server of their own (Xvfb) with a session bus of
# their own, which every desktop session has and which Qt's accessibility bridge connects to
# as the first window is made. With QT_QPA_PLATFORM set (offscreen: headless) they run on that
# platform instead, with the caller's display and bus.
# The machines are shared and noisy: compare the ratios, and run it twice before believing
# a change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
"$root/tools/install-deps.sh" --bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRELO_BENCH=ON >/dev/null

# The whole-program benchmarks start the game and the bare window, and read the default data.
mapfile -t benches < <(cd "$root/bench" && ls bench_*.cpp | sed 's/\.cpp$//')
cmake --build "$build" -j"$(nproc)" --target mirelo default_data bare_window "${benches[@]}" \
    >/dev/null

export SDL_AUDIODRIVER=dummy
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
    work=$(mktemp -d)
    # shellcheck source=../tests/real_window/xvfb.sh
    source "$root/tests/real_window/xvfb.sh"
    trap 'stop_xvfb; rm -rf "$work"' EXIT
    start_xvfb "$work" 1280x1024x24
    export QT_QPA_PLATFORM=xcb
    session=(dbus-run-session --)
else
    session=()
fi
status=0
for bench in "${benches[@]}"; do
    # Only the figure lines go to standard output; notes and warnings stay on standard error.
    "${session[@]}" "$build/bench/$bench" || { echo "$bench failed" >&2; status=1; }
done
exit $status
