#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built game into a temporary prefix and checks what a desktop finds there:
# the program with its data beside it, the launcher, the desktop entry, the icons and the
# AppStream description (both validated by their own tools). Then installs again over a
# player's changed words and options, which must survive, and stages a packager's install
# with DESTDIR. Usage: tests/script_install.sh <build folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
id=io.github.mirelo.Mirelo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect_file() { [ -f "$1" ] || fail "missing $1"; }
expect_same() { cmp -s "$1" "$2" || fail "$1 differs from $2"; }

for needed in "$build/mirelo" "$build/default-data/WordData.dat"; do
    [ -e "$needed" ] || fail "$needed is not built (build the mirelo and default_data targets)"
done

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

# The program and its data, in one folder.
lib="$prefix/lib/mirelo"
[ -x "$lib/mirelo" ] || fail "$lib/mirelo is not an executable"
expect_same "$lib/WordData.dat" "$build/default-data/WordData.dat"
expect_same "$lib/Settings.dat" "$root/assets/data/Settings.dat"
expect_same "$lib/Song1.mid" "$root/assets/music/Song1.mid"
[ ! -e "$lib/Rekorde.dat" ] || fail "a high-score table was installed; the first record makes it"
[ -w "$lib/WordData.dat" ] && [ -w "$lib/Settings.dat" ] || fail "the player cannot write the data"

# The launcher starts the installed program, also when reached through a link elsewhere,
# as a desktop's PATH might. Headless and silent, the program is still running after two
# seconds unless it could not start.
[ -x "$prefix/bin/mirelo" ] || fail "no launcher at $prefix/bin/mirelo"
ln -s "$prefix/bin/mirelo" "$work/mirelo-link"
for launcher in "$prefix/bin/mirelo" "$work/mirelo-link"; do
    status=0
    (cd "$work" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        timeout 2 "$launcher" >"$work/run.log" 2>&1) || status=$?
    [ "$status" -eq 124 ] || {
        cat "$work/run.log" >&2
        fail "$launcher ended with status $status instead of running"
    }
done

# Desktop integration.
desktop="$prefix/share/applications/$id.desktop"
expect_file "$desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx "Exec=$prefix/bin/mirelo" "$desktop" || fail "$desktop does not start $prefix/bin/mirelo"
grep -qx "Icon=$id" "$desktop" || fail "$desktop names another icon"
for size in 32 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    expect_file "$icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
# The scalable icon: an SVG drawing with a square view box, holding the shapes of the icon.
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
expect_file "$icon"
python3 - "$icon" <<'PY' || fail "$icon is not a square SVG drawing"
import sys
import xml.etree.ElementTree as ET
svg = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == svg + "svg", root.tag
x, y, w, h = (float(v) for v in root.get("viewBox").split())
assert w == h > 0, (w, h)
assert any(p.get("d") for p in root.iter(svg + "path")), "no path"
PY
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
expect_file "$metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo does not name the installed desktop entry"

# An update keeps what the player made of the word list and the options, and restores
# the program's own files.
printf 'player words' >"$lib/WordData.dat"
printf '\x00\x07' >"$lib/Settings.dat"
printf 'damaged' >"$lib/Song1.mid"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "installing again failed"
[ "$(cat "$lib/WordData.dat")" = "player words" ] || fail "installing again replaced the player's words"
printf '\x00\x07' | cmp -s - "$lib/Settings.dat" || fail "installing again replaced the player's options"
expect_same "$lib/Song1.mid" "$root/assets/music/Song1.mid"

# A packager stages into DESTDIR; the desktop entry names the final place, not the stage.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "a DESTDIR install failed"
expect_file "$work/stage/usr/lib/mirelo/WordData.dat"
[ -x "$work/stage/usr/lib/mirelo/mirelo" ] || fail "no staged program"
grep -qx "Exec=/usr/games/mirelo" "$work/stage/usr/share/applications/$id.desktop" ||
    fail "the staged desktop entry does not start /usr/games/mirelo"
[ -x "$work/stage/usr/games/mirelo" ] || fail "no staged launcher in /usr/games"
[ ! -e "$work/stage/usr/bin" ] || fail "the staged install puts something into /usr/bin"

echo "install layout, launcher, desktop entry, icons, metainfo and update: all good"
