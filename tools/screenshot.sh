#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's picture of a round, doc/screenshot.png, from the built program's real
# window on an X server of its own (Xvfb), at scale 1: a game started with F10 and Return, the
# round's word "Buchstabe" from the shipped list, its tiles scrambled by the shipped options,
# and the first four letters typed into the answer row. Only the window is taken, without a
# frame (no window manager runs). The picture is written with as few colours and bytes as
# show it unchanged to the eye.
#
# Usage: tools/screenshot.sh [build folder] [picture]   (build/ and doc/screenshot.png)
# Needs a build (tools/play.sh or tools/test.sh makes one) and the test tools
# (tools/install-deps.sh --tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
picture=${2:-$root/doc/screenshot.png}
word=Buchstabe
typed=buch

source "$root/tests/real_window/xvfb.sh"
require_tools Xvfb xdotool import convert || exit 1
for built in "$build/mirelo" "$build/mirelo-words" "$build/libmirelo-sound.so"; do
    [ -e "$built" ] || { echo "$built has not been built" >&2; exit 1; }
done

work=$(mktemp -d)
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# A copy of the game in a folder of its own, so the player's own files and a running game are
# never touched: the shipped options, and the shipped list cut to the one word to show.
mkdir "$work/app" "$work/config"
cp "$build/mirelo" "$build/libmirelo-sound.so" "$root/assets/music/Song1.mid" "$work/app/"
cp "$root/assets/data/Settings.dat" "$work/app/"
grep -P "^$word\t" "$root/assets/words/words.tsv" >"$work/words.tsv"
"$build/mirelo-words" import "$work/words.tsv" "$work/app/WordData.dat" >/dev/null

start_xvfb "$work" 1024x768x24
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$work/app/mirelo" >"$work/mirelo.log" 2>&1 &
game=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Mirelo V1\.0' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game's window did not show:" >&2; cat "$work/mirelo.log" >&2; exit 1; }

# The menu opens on "Neues Spiel"; the round's tiles are laid out at once.
xdotool windowfocus --sync "$window"
sleep 1
xdotool key --delay 100 F10
sleep 0.5
xdotool key Return
sleep 1
xdotool type --delay 150 "$typed"
# The countdown shows a few seconds gone, as in a round under way.
sleep 2.5

mkdir -p "$(dirname "$picture")"
import -window "$window" "$work/shot.png"
# The window's pictures hold few colours: 128 of them, without dithering, look the same to
# the eye (37 dB against the capture) in a fifth of the bytes (24 KB against 118 KB).
convert "$work/shot.png" -strip +dither -colors 128 -define png:compression-level=9 \
    -define png:compression-strategy=0 -define png:exclude-chunks=all "$picture"
echo "$picture: $(identify -format '%w x %h' "$picture"), $(stat -c %s "$picture") bytes"
