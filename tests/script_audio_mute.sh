#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shows from SDL's disk audio driver (the real mix written to a file) that Ctrl+M silences
# all of the game's sound and brings it back, that the music runs on unheard meanwhile, and
# that the choice survives a restart.
#
# Usage: bash tests/script_audio_mute.sh <build folder>
#
# Three runs under Xvfb, with a settings folder of their own (XDG_CONFIG_HOME):
#   reference: the welcome screen left alone;
#   switch:    Ctrl+M after 3 s, "Menü" clicked while muted (its cue must not be heard),
#              Ctrl+M again after 3 s more, and a last Ctrl+M that leaves the sound off;
#   restart:   must start with the title "Mirelo V1.0 (Ton aus)" and a silent mix, until
#              Ctrl+M brings the sound back.
# The music is rendered from the same first sample in every run, so after lining the runs
# up at their first note, the switch run's music right before the silence and after it must
# be the reference's music at the same moments: the silence cut the music off (with the cue
# inside it unheard), and the music ran on while nobody heard it.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program="$build/mirelo"

for tool in xvfb-run xdotool python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
[ -x "$program" ] || { echo "FAIL: $program has not been built"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/app"
cp "$program" "$work/app/mirelo"
cp "$build/libmirelo-sound.so" "$work/app/" # the sound, loaded after the first frame
cp "$source_dir/assets/music/Song1.mid" "$work/app/"
cp "$source_dir/assets/data/Settings.dat" "$work/app/"
# The sound switch is remembered here, never in the player's own settings.
export XDG_CONFIG_HOME="$work/config"

cat > "$work/session.sh" <<'EOF'
# Inside Xvfb: start the program, wait for its window under the given title, run the steps
# ("wait S", "mute TITLE" = Ctrl+M and wait for TITLE, "menu" = click "Menü" and close the
# menu again), stop it.
set -u
app=$1 mix=$2 title=$3
shift 3
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$mix" "$app" >"$mix.log" 2>&1 &
pid=$!
fail() {
    echo "$1" >&2
    kill "$pid" 2>/dev/null
    exit 1
}
window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
[ -n "$window" ] || fail "no main window titled $title appeared"
for step in "$@"; do
    case "$step" in
    wait\ *) sleep "${step#wait }" ;;
    mute\ *)
        xdotool windowfocus --sync "$window" key ctrl+m
        want=${step#mute }
        timeout 5 xdotool search --sync --onlyvisible --name "$want" >/dev/null ||
            fail "Ctrl+M did not turn the title to $want"
        ;;
    menu)
        # The "Menü" button: client (216,336), 121 x 33; click its middle, close the menu.
        xdotool mousemove --window "$window" 276 352 click 1
        sleep 0.5
        xdotool key Escape
        ;;
    esac
done
kill "$pid"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.1
done
kill -9 "$pid"
fail "the program ignored SIGTERM"
EOF

plain='^Mirelo V1\.0$'
muted='^Mirelo V1\.0 \(Ton aus\)$'
run() {
    local mix=$1
    shift
    # -noreset: a server resets when its last client leaves, and refuses a program that
    # connects meanwhile; xdotool's calls come and go while the game starts.
    if ! xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        bash "$work/session.sh" "$work/app/mirelo" "$mix" "$@"; then
        echo "FAIL: the run did not go as planned (log below)"
        cat "$mix.log" 2>/dev/null || true
        exit 1
    fi
}
run "$work/reference.raw" "$plain" "wait 10"
run "$work/switch.raw" "$plain" "wait 3" "mute $muted" "wait 1" menu "wait 1.5" \
    "mute $plain" "wait 3" "mute $muted" "wait 2.5"
if ! grep -qs '^Muted=true' "$XDG_CONFIG_HOME/Mirelo/Mirelo.ini"; then
    echo "FAIL: the choice is not in $XDG_CONFIG_HOME/Mirelo/Mirelo.ini"
    exit 1
fi
run "$work/restart.raw" "$muted" "wait 3" "mute $plain" "wait 2"
if [ -e "$work/app/Mirelo.ini" ] || ! cmp -s "$work/app/Settings.dat" \
    "$source_dir/assets/data/Settings.dat"; then
    echo "FAIL: the sound switch touched the program's own folder"
    exit 1
fi

python3 - "$work/reference.raw" "$work/switch.raw" "$work/restart.raw" <<'EOF'
import array, math, operator, sys

RATE = 44100  # the mix is 16-bit stereo at 44100 Hz


def frames(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    # One value per frame: the larger of the two channels, so a frame is silent only when
    # both channels are exactly zero.
    return [a if abs(a) >= abs(b) else b for a, b in zip(samples[::2], samples[1::2])]


def first_loud(x, start=0):
    return next((i for i in range(start, len(x)) if abs(x[i]) > 2000), None)


def silent_runs(x, start, shortest):
    """(begin, end) of every stretch of exact zeros at least `shortest` frames long."""
    runs, begin = [], None
    for i in range(start, len(x)):
        if x[i] == 0:
            begin = i if begin is None else begin
        else:
            if begin is not None and i - begin >= shortest:
                runs.append((begin, i))
            begin = None
    if begin is not None and len(x) - begin >= shortest:
        runs.append((begin, len(x)))
    return runs


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))


def correlation(a, b):
    ea, eb = math.sqrt(sum(map(operator.mul, a, a))), math.sqrt(sum(map(operator.mul, b, b)))
    return sum(map(operator.mul, a, b)) / (ea * eb) if ea and eb else 0.0


def best_match(window, x, centre, span):
    """Best correlation of window with x at a start within centre +- span, and its offset
    from centre. Searched on every 8th sample first, then sample by sample near the best."""
    step = 8
    coarse = window[::step]
    best, best_lag = -1.0, 0
    for lag in range(-span, span + 1, step):
        start = centre + lag
        if start < 0 or start + len(window) > len(x):
            continue
        c = correlation(coarse, x[start : start + len(window) : step])
        if c > best:
            best, best_lag = c, lag
    fine, fine_lag = -1.0, best_lag
    for lag in range(best_lag - step, best_lag + step + 1):
        start = centre + lag
        if 0 <= start and start + len(window) <= len(x):
            c = correlation(window, x[start : start + len(window)])
            if c > fine:
                fine, fine_lag = c, lag
    return fine, fine_lag


reference, switch, restart = (frames(p) for p in sys.argv[1:4])
ref_start, sw_start = first_loud(reference), first_loud(switch)
if ref_start is None or sw_start is None:
    sys.exit("FAIL: no welcome music in the mix")
print("reference: music from %.2f s, RMS %.0f over its first 2 s"
      % (ref_start / RATE, rms(reference[ref_start : ref_start + 2 * RATE])))

# The switch run: music, then at least two seconds of exact silence (the Menü cue included),
# then music again, and the final Ctrl+M silences it up to the end.
runs = silent_runs(switch, sw_start, 2 * RATE)
if len(runs) < 2 or runs[-1][1] != len(switch):
    sys.exit("FAIL: the switch run has no two silent stretches, the last one to its end: %s"
             % [(round(a / RATE, 2), round(b / RATE, 2)) for a, b in runs])
muted_from, unmuted_at = runs[0]
print("switch: music from %.2f s, silent from %.2f s to %.2f s, silent again from %.2f s"
      % (sw_start / RATE, muted_from / RATE, unmuted_at / RATE, runs[-1][0] / RATE))
heard = switch[sw_start : muted_from]
if rms(heard) < 500:
    sys.exit("FAIL: the music was not heard before Ctrl+M")
# Right before the silence, the music of that moment: the silence is Ctrl+M's, begun while
# the music played, and the "Menü" cue inside it was not heard (a heard cue would split it,
# and the silence after the cue would follow the cue instead of the music).
before = muted_from - RATE // 20 - RATE // 2
cut_off, _ = best_match(switch[before : before + RATE // 2], reference,
                        ref_start + (before - sw_start), RATE * 3 // 4)
print("switch: the half second before the silence matches the reference's music %.4f"
      % cut_off)
if cut_off < 0.9:
    sys.exit("FAIL: the silence does not begin where the music was cut off")

# After unmuting: the reference's music at the same moment, not where it was muted. A
# machine under load may drop a few buffers of music in either run (the renderer then
# falls behind by their length), so each moment is looked for within 0.75 s around it.
at = unmuted_at + RATE // 20
window = switch[at : at + RATE // 2]
same_moment = ref_start + (at - sw_start)
muted_moment = same_moment - (unmuted_at - muted_from)
if len(window) < RATE // 2 or same_moment + RATE > len(reference):
    sys.exit("FAIL: the runs are too short to compare the music after unmuting")
on, on_lag = best_match(window, reference, same_moment, RATE * 3 // 4)
paused, _ = best_match(window, reference, muted_moment, RATE * 3 // 4)
print("switch: after unmuting, RMS %.0f; best match with the reference around the same "
      "moment %.4f (%+.3f s off), around the moment of muting %.4f"
      % (rms(window), on, on_lag / RATE, paused))
if rms(window) < 500:
    sys.exit("FAIL: the sound did not come back after the second Ctrl+M")
if on < 0.9 or paused >= on:
    sys.exit("FAIL: the music after unmuting is not the music of that moment: it did not "
             "run on while muted")

# The restart: silent from the first sample until Ctrl+M, then the music.
restart_runs = silent_runs(restart, 0, 2 * RATE)
if not restart_runs or restart_runs[0][0] != 0:
    sys.exit("FAIL: the restarted program was not silent from its start")
back = restart_runs[0][1]
print("restart: silent from the start to %.2f s, then RMS %.0f over 1 s"
      % (back / RATE, rms(restart[back : back + RATE])))
if rms(restart[back : back + RATE]) < 500:
    sys.exit("FAIL: Ctrl+M did not bring the sound back after the restart")
print("PASS")
EOF
