#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built game into a temporary prefix and checks what a desktop finds there:
# the programs, their data and sound module, the manual pages, the desktop entry, the icons
# and the AppStream description (both validated by their own tools). The installed game,
# run as root over a prefix it could write, must leave the prefix exactly as installed and
# keep the player's files in their home folder. Then installs again over damaged files,
# which are replaced, and stages a packager's install with DESTDIR.
# Usage: tests/script_install.sh <build folder>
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

for needed in "$build/mirelo" "$build/mirelo-words" "$build/libmirelo-sound.so" \
    "$build/default-data/WordData.dat"; do
    [ -e "$needed" ] || fail "$needed is not built (build the mirelo and default_data targets)"
done

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

# The programs, their data and the sound module, each where the prefix keeps such files.
bin="$prefix/bin"
data="$prefix/share/games/mirelo"
for program in mirelo mirelo-words; do
    [ -x "$bin/$program" ] || fail "$bin/$program is not an executable"
done
expect_same "$data/WordData.dat" "$build/default-data/WordData.dat"
expect_same "$data/Settings.dat" "$root/assets/data/Settings.dat"
expect_same "$data/Song1.mid" "$root/assets/music/Song1.mid"
expect_same "$prefix/lib/games/mirelo/libmirelo-sound.so" "$build/libmirelo-sound.so"
[ ! -e "$data/Rekorde.dat" ] || fail "a high-score table was installed; the first record makes it"
[ ! -e "$prefix/lib/mirelo" ] || fail "the old layout's $prefix/lib/mirelo is installed"
for page in mirelo.6 mirelo-words.6; do
    expect_same "$prefix/share/man/man6/$page" "$root/assets/install/$page"
    man --warnings -l "$prefix/share/man/man6/$page" >/dev/null 2>"$work/man.log" &&
        [ ! -s "$work/man.log" ] || {
        cat "$work/man.log" >&2
        fail "the manual page $page does not format cleanly"
    }
done
"$bin/mirelo-words" check "$data/WordData.dat" >/dev/null || fail "the installed mirelo-words rejects the installed word list"

# A snapshot of the whole prefix: every entry's name, type, size, mode, time and content.
snapshot() {
    (cd "$1" && find . -printf '%p %y %s %m %T@\n' | sort &&
        find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# The installed program starts, also when reached through a link elsewhere, as a desktop's
# PATH might, and finds its sound module. It runs as root, who may write the prefix, and
# with a home folder of its own: the player's files go there, and the prefix stays exactly
# as installed (the game made its data, its lock and nothing else in the home folder).
# Where the test is no root, a user namespace makes it root over the prefix, which it owns.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(unshare --user --map-root-user)
"${as_root[@]}" sh -c '[ "$(id -u)" -eq 0 ] && [ -w "$1" ]' sh "$data" ||
    fail "the program cannot run as root with the prefix writable"
ln -s "$bin/mirelo" "$work/mirelo-link"
snapshot "$prefix" >"$work/prefix-before"
for program in "$bin/mirelo" "$work/mirelo-link"; do
    home="$work/home-$(basename "$program")"
    mkdir "$home"
    status=0
    (cd "$work" && env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
        SDL_AUDIODRIVER=dummy "${as_root[@]}" timeout 4 "$program" >"$work/run.log" 2>&1) ||
        status=$?
    [ "$status" -eq 124 ] || {
        cat "$work/run.log" >&2
        fail "$program ended with status $status instead of running"
    }
    ! grep -q 'no sound:' "$work/run.log" || {
        cat "$work/run.log" >&2
        fail "$program did not find its sound module"
    }
    snapshot "$prefix" >"$work/prefix-after"
    diff "$work/prefix-before" "$work/prefix-after" >&2 ||
        fail "the installed game, run as root, changed its prefix"
    expect_same "$home/.local/share/Mirelo/WordData.dat" "$data/WordData.dat"
    expect_same "$home/.local/share/Mirelo/Settings.dat" "$data/Settings.dat"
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
# What a software centre shows besides: the licence, the content rating, the newest release
# as the Debian changelog has it (its upstream version, its date), and the screenshot of the
# repository, captioned, at its own size.
python3 - "$metainfo" "$root" <<'PY' || fail "$metainfo does not match the changelog or the screenshot"
import email.utils
import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
component = ET.parse(sys.argv[1]).getroot()
root = sys.argv[2]
assert component.findtext("project_license") == "GPL-3.0-or-later", "project_license"
assert component.find("content_rating[@type='oars-1.1']") is not None, "content_rating"
changelog = os.path.join(root, "debian", "changelog")
def field(name):
    return subprocess.run(["dpkg-parsechangelog", "-l", changelog, "-S", name],
                          capture_output=True, text=True, check=True).stdout.strip()
upstream = field("Version").rsplit("-", 1)[0]
date = email.utils.parsedate_to_datetime(field("Date")).date().isoformat()
release = component.find("releases/release")
assert (release.get("version"), release.get("date")) == (upstream, date), \
    "release %s of %s, changelog %s of %s" % (release.get("version"), release.get("date"), upstream, date)
shot = component.find("screenshots/screenshot[@type='default']")
assert shot.findtext("caption"), "no caption"
image = shot.find("image[@type='source']")
assert image.text.startswith("https://") and image.text.endswith("/screenshot.png"), image.text
picture = os.path.join(root, "doc", "screenshot.png")
if not os.path.exists(picture):  # tools/screenshot.sh makes it; a tree without it has no picture to check
    print("note: no doc/screenshot.png to check the metainfo's screenshot against")
    sys.exit(0)
with open(picture, "rb") as f:
    head = f.read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n", "doc/screenshot.png is no PNG"
size = struct.unpack(">II", head[16:24])
assert size == (int(image.get("width")), int(image.get("height"))), \
    "doc/screenshot.png is %dx%d, the metainfo says %sx%s" % (*size, image.get("width"), image.get("height"))
PY

# An update replaces what the install shipped; the players' own files are elsewhere.
printf 'damaged' >"$data/WordData.dat"
printf 'damaged' >"$data/Song1.mid"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "installing again failed"
expect_same "$data/WordData.dat" "$build/default-data/WordData.dat"
expect_same "$data/Song1.mid" "$root/assets/music/Song1.mid"

# A packager stages into DESTDIR; the desktop entry names the final place, not the stage.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "a DESTDIR install failed"
expect_file "$work/stage/usr/share/games/mirelo/WordData.dat"
expect_file "$work/stage/usr/lib/games/mirelo/libmirelo-sound.so"
[ -x "$work/stage/usr/games/mirelo" ] || fail "no staged program in /usr/games"
[ -x "$work/stage/usr/games/mirelo-words" ] || fail "no staged mirelo-words in /usr/games"
grep -qx "Exec=/usr/games/mirelo" "$work/stage/usr/share/applications/$id.desktop" ||
    fail "the staged desktop entry does not start /usr/games/mirelo"
[ ! -e "$work/stage/usr/bin" ] || fail "the staged install puts something into /usr/bin"

echo "install layout, programs, manual pages, desktop entry, icons, metainfo, root run and update: all good"
