#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program with SDL's disk audio driver, which writes the mixed output to a
# file, and shows from that file that the welcome music sounds and that the "Menü" button's
# cue reaches the mix.
#
# Usage: bash tests/script_audio_disk.sh <build folder>
#
# The program runs twice under an Xvfb of its own: once left alone on the welcome screen, once with a
# click on "Menü". The music is rendered from the same first sample in both runs, so after
# lining the two files up at the first note, their difference is what the click added;
# that difference must be cue 3 (assets/sounds/Sound3.wav).
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program="$build/mirelo"

for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
[ -x "$program" ] || { echo "FAIL: $program has not been built"; exit 1; }

source "$source_dir/tests/real_window/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# Every failure says why, then shows what the program and the X server printed.
fail() {
    echo "FAIL: $*"
    for log in "$work"/*.raw.log "$work/xvfb.log"; do
        [ -f "$log" ] || continue
        echo "--- $(basename "$log") ---"
        cat "$log"
    done
    exit 1
}

start_xvfb "$work" 1280x1024x24 || fail "Xvfb did not start"

# A folder of its own, so that the program finds its song and data and leaves the build
# folder's files alone.
mkdir "$work/app"
cp "$program" "$work/app/mirelo"
cp "$build/libmirelo-sound.so" "$work/app/" # the sound, loaded after the first frame
cp "$source_dir/assets/music/Song1.mid" "$work/app/"
for data in WordData.dat Settings.dat; do
    if [ -f "$build/$data" ]; then cp "$build/$data" "$work/app/"; fi
done
[ -f "$work/app/Settings.dat" ] || cp "$source_dir/assets/data/Settings.dat" "$work/app/"

cat > "$work/session.sh" <<'EOF'
# Inside Xvfb: start the program, wait for its window, optionally click "Menü", stop it.
set -u
app=$1 mix=$2 click=$3
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$mix" "$app" >"$mix.log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Mirelo V1\.0$' | head -n 1)
if [ -z "$window" ]; then
    echo "the main window did not appear" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
if [ "$click" = yes ]; then
    sleep 2
    # The "Menü" button: client (216,336), 121 x 33; click its middle.
    xdotool mousemove --window "$window" 276 352 click 1
    sleep 1.5
else
    sleep 4
fi
kill "$pid"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.1
done
echo "the program ignored SIGTERM" >&2
kill -9 "$pid"
exit 1
EOF

run() {
    if ! bash "$work/session.sh" "$work/app/mirelo" "$1" "$2" 2>"$work/session.err"; then
        fail "the program did not run: $(cat "$work/session.err")"
    fi
}
run "$work/alone.raw" no
run "$work/clicked.raw" yes

python3 - "$work/alone.raw" "$work/clicked.raw" "$source_dir/assets/sounds/Sound3.wav" \
    <<'EOF' || fail "the recorded mix does not hold what it should (see above)"
import array, math, sys, wave

def left_channel(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    return samples[::2]  # the mix is 16-bit stereo at 44100 Hz; both channels are alike

alone, clicked = left_channel(sys.argv[1]), left_channel(sys.argv[2])
with wave.open(sys.argv[3]) as w:
    cue = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        cue.byteswap()

RATE = 44100
def first_loud(x):
    return next((i for i, v in enumerate(x) if abs(v) > 2000), None)

start_alone, start_clicked = first_loud(alone), first_loud(clicked)
if start_alone is None or start_clicked is None:
    sys.exit("FAIL: the mix is silent: no welcome music")
window = alone[start_alone : start_alone + 2 * RATE]
rms = math.sqrt(sum(v * v for v in window) / max(1, len(window)))
print("welcome music: starts %.2f s after the device opened, RMS %.0f over its first 2 s"
      % (start_alone / RATE, rms))
if len(window) < 2 * RATE or rms < 500:
    sys.exit("FAIL: the welcome music is missing or too quiet")

# What the click added: the clicked run minus the run left alone, lined up at the music.
length = min(len(alone) - start_alone, len(clicked) - start_clicked)
diff = [clicked[start_clicked + k] - alone[start_alone + k] for k in range(length)]
first = next((k for k, v in enumerate(diff) if abs(v) > 1000), None)
if first is None:
    sys.exit("FAIL: the click added nothing to the mix")

# Cue 3 must be what was added: find it by correlation just before the first difference.
cue_energy = math.sqrt(sum(v * v for v in cue))
best, best_at = 0.0, None
for at in range(max(0, first - len(cue)), min(first + 1, length - len(cue))):
    part = diff[at : at + len(cue)]
    energy = math.sqrt(sum(v * v for v in part))
    if energy:
        score = sum(a * b for a, b in zip(part, cue)) / (energy * cue_energy)
        if score > best:
            best, best_at = score, at
print("click: cue 3 found in the mix %.2f s into the music, correlation %.4f"
      % ((best_at or 0) / RATE, best))
outside = [v for k, v in enumerate(diff) if best_at is None or not best_at <= k < best_at + len(cue)]
print("difference outside the cue: largest sample %d" % max((abs(v) for v in outside), default=0))
if best < 0.9:
    sys.exit("FAIL: what the click added is not cue 3")
print("PASS")
EOF
