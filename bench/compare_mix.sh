#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares the welcome music two builds write through SDL's disk audio driver, as
# tests/script_audio_disk.sh records it: each program left alone on the welcome screen for
# a few seconds under an Xvfb of its own. Prints when the first note comes after the device
# opened, in each, and whether the two mixes are the same byte for byte from that note on.
#
# Usage: bash bench/compare_mix.sh <folder of build A> <folder of build B> [seconds]
#   (each folder holds mirelo and libmirelo-sound.so)
set -euo pipefail
a=$(cd "${1:?usage: $0 <build A> <build B> [seconds]}" && pwd)
b=$(cd "${2:?usage: $0 <build A> <build B> [seconds]}" && pwd)
seconds=${3:-6}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tests/real_window/xvfb.sh
source "$source_dir/tests/real_window/xvfb.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb "$work" 1280x1024x24

record() { # <build folder> <mix file>
    local app
    app="$work/app-$(basename "$2")"
    mkdir "$app"
    cp "$1/mirelo" "$1/libmirelo-sound.so" "$source_dir/assets/music/Song1.mid" \
        "$source_dir/assets/data/Settings.dat" "$app/"
    XDG_CONFIG_HOME="$app" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$2" "$app/mirelo" \
        >/dev/null 2>&1 &
    local pid=$!
    sleep "$seconds"
    kill "$pid"
    wait "$pid" || true
}
record "$a" "$work/a.raw"
record "$b" "$work/b.raw"

python3 - "$work/a.raw" "$work/b.raw" <<'PY'
import sys
RATE, FRAME = 44100, 4
a, b = (open(p, "rb").read() for p in sys.argv[1:3])
def first_sound(x):
    return next((i for i in range(0, len(x), 2) if x[i:i + 2] != b"\0\0"), None) // FRAME * FRAME
sa, sb = first_sound(a), first_sound(b)
print("A: first note %.3f s after the device opened, %.2f s recorded" % (sa / FRAME / RATE, len(a) / FRAME / RATE))
print("B: first note %.3f s after the device opened, %.2f s recorded" % (sb / FRAME / RATE, len(b) / FRAME / RATE))
n = min(len(a) - sa, len(b) - sb)
same = a[sa:sa + n] == b[sb:sb + n]
diff = next((i for i in range(n) if a[sa + i] != b[sb + i]), None) if not same else None
print("from the first note on, %.2f s compared: %s" % (n / FRAME / RATE,
      "byte for byte the same" if same else "first difference at %.3f s" % (diff / FRAME / RATE)))
PY
