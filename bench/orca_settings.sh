#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How soon Orca speaks in the settings window, read from Orca's debug log: the first field
# after Return opened it, and each field Tab reaches, on a list of 10 words (the baseline),
# on the shipped list and on a full list of 20000 words. Uses the Orca test's set-up
# (tests/script_real_window_orca.sh): its own process namespace, session bus and Orca.
#
# Usage: bash bench/orca_settings.sh [build folder]   (default: build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The 20000 words: made-up words of five to ten letters, each with a short hint.
/usr/bin/python3 - "$work/full.tsv" <<'PY'
import random, sys
random.seed(20000)
with open(sys.argv[1], "w", encoding="utf-8") as f:
    for i in range(20000):
        word = "".join(random.choice("ABCDEFGHIKLMNOPRSTUZ") for _ in range(random.randint(5, 10)))
        f.write("%s\tHinweis %d\n" % (word.capitalize(), i))
PY
"$build/mirelo-words" import "$work/full.tsv" "$work/full.dat" >/dev/null
head -n 10 "$root/tests/real_window/words.tsv" >"$work/ten.tsv"
"$build/mirelo-words" import "$work/ten.tsv" "$work/ten.dat" >/dev/null

namespace=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
for list in "ten.dat:10 words, baseline" "$build/WordData.dat:the shipped list" \
    "full.dat:20000 words"; do
    file=${list%%:*}
    [ "${file#/}" = "$file" ] && file="$work/$file"
    MIRELO_BENCH_WORDS=$file MIRELO_BENCH_LABEL=${list#*:} "${namespace[@]}" \
        dbus-run-session -- bash "$root/tests/real_window/orca.sh" "$build" settings_speed.py \
        orca-settings-bench-shots 2>/dev/null | grep -E "^settings_|^FAIL" || true
done
