#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from this source tree with dpkg-buildpackage (binary and
# source, tools/build-package.sh, in a temporary folder) and checks it as Debian and a
# player's machine would meet it: lintian's verdict on both (not one tag, informational and
# pedantic ones included; the argued ones are overridden in debian/), the control fields and
# the contents (dpkg-deb), an install and an `apt remove` that leaves nothing behind in
# dpkg's list, and the unpacked game run from a read-only /usr under Xvfb by an ordinary user
# with a fresh home folder. The words a player adds and the options they change must land in
# ~/.local/share/Mirelo/ and still be there after a restart; a home folder that cannot be
# written gets one error box and the game plays on; a player who brought their own files
# plays to a record, which the restarted game shows. Last, root plays the same over an
# unpacked tree it may write: the tree must stay exactly as unpacked.
#
# Usage: tests/script_package.sh [build folder]   (not used: the package is built from the
# sources). Screenshots of a failing run: <build>/package-shots/, or a temporary folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
id=io.github.mirelo.Mirelo

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$root/tests/real_window/xvfb.sh"
require_tools dpkg-buildpackage dh dpkg dpkg-deb dpkg-query lintian apt-get Xvfb xdotool import \
    python3 || exit 1

work=$(mktemp -d)
cleanup() {
    stop_xvfb
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [ -n "$build" ] && [ -d "$build" ]; then
    shots="$(cd "$build" && pwd)/package-shots"
else
    shots="$work/package-shots"
fi
rm -rf "$shots"

# --- the package --------------------------------------------------------------------------
# Two processors are plenty beside the other tests; the package's own check runs.
DEB_BUILD_OPTIONS=parallel=2 "$root/tools/build-package.sh" "$work/out" >/dev/null ||
    fail "dpkg-buildpackage -b failed"
"$root/tools/build-package.sh" --source "$work/out" >/dev/null || fail "dpkg-buildpackage -S failed"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb="$work/out/mirelo_${version}_$arch.deb"
[ -f "$deb" ] || fail "dpkg-buildpackage made no $(basename "$deb"): $(ls "$work/out")"
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb"
# The compiler and the linker got dpkg-buildflags, hardening=+all.
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wl,-z,now -Wl,-z,relro; do
    grep -q -e " $flag " "$work/out/build-binary.log" || fail "the build never passed $flag"
done

# lintian on the source and the binary package: not one tag, of any level. lintian's note
# that it runs as root is no tag.
lintian --pedantic -I -E "$work/out/mirelo_${version}_source.changes" \
    "$work/out/mirelo_${version}_$arch.changes" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian failed"
}
if grep -v -x 'running with root privileges is not recommended!' "$work/lintian.log" >&2; then
    fail "lintian has something to say"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mirelo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not the changelog's $version"
[[ "$version" =~ ^[0-9]+(\.[0-9]+)+-[0-9]+$ ]] || fail "Version $version is no upstream version with a Debian revision"
grep -q "^project(Mirelo VERSION ${version%-*} " "$root/CMakeLists.txt" ||
    fail "the changelog's upstream version ${version%-*} is not the project's (CMakeLists.txt)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer '$(field Maintainer)' is no name <address>"
case "$(field Maintainer)" in *example.org*) fail "Maintainer is a placeholder: $(field Maintainer)" ;; esac
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] || fail "the Description has no long text"
# Depends: the shared libraries as dpkg-shlibdeps found them, and what the game needs
# besides at run time.
depends=$(field Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-mixer-2.0-0 \
    libfluidsynth3 libmpg123-0 timgm6mb-soundfont fonts-liberation fonts-dejavu-core; do
    printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//' | grep -q "^$needed\b" ||
        fail "Depends lacks $needed: $depends"
done
# The X11 platform is in libqt6gui6; qt6-qpa-plugins holds none the game uses. Qt's Wayland
# platform is recommended, for a Wayland desktop without XWayland.
printf '%s\n' "$depends" | grep -q 'qt6-qpa-plugins' && fail "Depends names qt6-qpa-plugins: $depends"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"
printf '%s\n' "$depends" | grep -q '(>= ' || fail "Depends has no library versions: $depends"

# Contents: owned by root; the programs in /usr/games, the sound module in /usr/lib/games,
# the shipped data in /usr/share/games, both manual pages; no high scores.
dpkg-deb -c "$deb" >"$work/contents"
awk '{ print $2 }' "$work/contents" | grep -qv '^root/root$' && fail "files not owned by root/root"
awk '{ print $6 }' "$work/contents" >"$work/paths"
for path in ./usr/games/mirelo ./usr/games/mirelo-words ./usr/lib/games/mirelo/libmirelo-sound.so \
    ./usr/share/games/mirelo/WordData.dat ./usr/share/games/mirelo/Settings.dat \
    ./usr/share/games/mirelo/Song1.mid \
    "./usr/share/applications/$id.desktop" "./usr/share/icons/hicolor/32x32/apps/$id.png" \
    "./usr/share/icons/hicolor/128x128/apps/$id.png" "./usr/share/icons/hicolor/256x256/apps/$id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/metainfo/$id.metainfo.xml" \
    ./usr/share/doc/mirelo/copyright ./usr/share/doc/mirelo/changelog.Debian.gz \
    ./usr/share/man/man6/mirelo.6.gz ./usr/share/man/man6/mirelo-words.6.gz; do
    grep -qx -- "$path" "$work/paths" || fail "the package lacks $path"
done
grep -q 'Rekorde.dat' "$work/paths" && fail "the package ships a high-score table"
# Debian keeps games in /usr/games and nothing of theirs in /usr/bin.
grep -q '^\./usr/bin/' "$work/paths" && fail "the package puts a game into /usr/bin: $(grep '^\./usr/bin/' "$work/paths")"
outside=$(grep -v -e '^\./$' -e '^\./usr/' "$work/paths" || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"

# Removed (as `apt remove` does it, without purging), the package leaves nothing in dpkg's
# list: no "rc" entry that a maintainer script or a configuration file would keep there.
# dpkg works on a database and a root folder of this test's own, so the machine's stay as
# they are; the libraries the game depends on are not in that database, hence --force-depends.
admin="$work/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers" "$work/installed"
touch "$admin/status" "$admin/available"
in_test_dpkg() {
    dpkg --admindir="$admin" --instdir="$work/installed" --force-not-root --force-depends \
        --force-script-chrootless --log=/dev/null "$@"
}
in_test_dpkg --install "$deb" >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log" >&2
    fail "dpkg cannot install $deb"
}
[ "$(dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev}' mirelo)" = "ii " ] ||
    fail "mirelo is not installed after dpkg --install"
[ -x "$work/installed/usr/games/mirelo" ] || fail "the install has no /usr/games/mirelo"
in_test_dpkg --remove mirelo >>"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log" >&2
    fail "dpkg cannot remove mirelo"
}
left=$(dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev} ${Package}\n' 2>/dev/null || true)
[ -z "$left" ] || fail "after the removal dpkg still lists: $left"
[ -z "$(find "$work/installed" -type f)" ] ||
    fail "the removal left files behind: $(find "$work/installed" -type f)"

# apt can install it here: every dependency is known and satisfiable (a simulation only).
apt-get install -s "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt-get cannot install $deb"
}
grep -q '^Inst mirelo ' "$work/apt.log" || {
    cat "$work/apt.log" >&2
    fail "apt-get would not install mirelo"
}

# --- the unpacked game, run by a player -----------------------------------------------------
tree="$work/root"
dpkg-deb -x "$deb" "$tree"
words_tool="$tree/usr/games/mirelo-words"
"$words_tool" check "$tree/usr/share/games/mirelo/WordData.dat" >/dev/null ||
    fail "the packaged word list does not pass mirelo-words check"
grep -qx "Exec=/usr/games/mirelo" "$tree/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not start /usr/games/mirelo"
# The program finds its data and sound from its own folder, so the unpacked usr/games/mirelo
# plays with the unpacked files. Made read-only, the tree is what /usr is for a player.
chmod -R a-w "$tree"
(cd "$tree" && find . -printf '%p %s %m\n' | sort) >"$work/tree-before"

# The player: an ordinary user. Run as root, the program would be allowed to write the
# read-only folder, so it runs as nobody then.
chmod 755 "$work"
as_player=()
as_root=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    player_owner=65534:65534
else
    # Root over the tree, which the test's user owns.
    as_root=(unshare --user --map-root-user)
    player_owner=$(id -u):$(id -g)
fi
home="$work/home"
mkdir "$home"
chown "$player_owner" "$home"
# A player who brought their files along: ten words of the lengths 1 to 10, tiles sorted
# (Settings.dat 01 01), so that a whole game can be played to a record (see play.py).
record_home="$work/record-home"
record_data="$record_home/.local/share/Mirelo"
mkdir -p "$record_data"
game_data "$words_tool" "$work" "$record_data"
chown -R "$player_owner" "$record_home"
locked_home="$work/locked-home"
mkdir "$locked_home"
chmod 555 "$locked_home"

start_xvfb "$work" 1024x768x24 || fail "Xvfb did not start"
export MIRELO_PACKAGE_LOG="$work/program.log"

status=0
for case in fresh record locked; do
    options=()
    case $case in
    fresh) case_home=$home ;;
    record) case_home=$record_home options=(--words "$work/words.tsv") ;;
    locked) case_home=$locked_home ;;
    esac
    PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/real_window/package.py" \
        "$case_home/.local/share/Mirelo" "$words_tool" "$work/shots" "$case_home" "$case" \
        "${options[@]}" -- "${as_player[@]}" "$tree/usr/games/mirelo" || status=$?
    [ "$status" -eq 0 ] || break
done
if [ "$status" -ne 0 ]; then
    # shellcheck disable=SC2154 # start_xvfb (tests/real_window/xvfb.sh) sets it
    kill -0 "$xvfb_pid" 2>/dev/null || echo "Xvfb on $DISPLAY ended during the run (ended from outside?)"
    echo "--- program output ---"
    cat "$work/program.log" 2>/dev/null || true
    mkdir -p "$shots"
    cp "$work/shots"/*.png "$shots/" 2>/dev/null || true
    fail "the unpacked game did not keep the player's data (screenshots: $shots)"
fi

# What the player made is theirs alone: the installed files are as they were, the locked
# home is still empty.
(cd "$tree" && find . -printf '%p %s %m\n' | sort) >"$work/tree-after"
diff "$work/tree-before" "$work/tree-after" || fail "running the game changed the installed files"
[ -z "$(ls -A "$locked_home")" ] || fail "something was written into the locked home folder"
ls -l "$home/.local/share/Mirelo" "$record_data"

# Root plays over an installed tree it may write (as root may write /usr): adds a word,
# changes an option, starts again. Everything goes to root's own home folder; the tree keeps
# every name, size, mode, time and byte.
chmod -R u+w "$tree"
snapshot() {
    (cd "$tree" && find . -printf '%p %y %s %m %T@\n' | sort &&
        find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
snapshot >"$work/tree-before"
root_home="$work/root-home"
mkdir "$root_home"
PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/real_window/package.py" \
    "$root_home/.local/share/Mirelo" "$words_tool" "$work/shots" "$root_home" fresh \
    -- "${as_root[@]}" "$tree/usr/games/mirelo" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$work/program.log" 2>/dev/null || true
    mkdir -p "$shots"
    cp "$work/shots"/*.png "$shots/" 2>/dev/null || true
    fail "root's game did not keep root's data in root's home (screenshots: $shots)"
fi
snapshot >"$work/tree-after"
diff "$work/tree-before" "$work/tree-after" || fail "root's game changed the installed files"
ls -l "$root_home/.local/share/Mirelo"

# The autopkgtest (debian/tests/play-a-round), on the unpacked package.
mkdir "$work/autopkgtest"
(cd "$root" && MIRELO_INSTALLED_ROOT="$tree" AUTOPKGTEST_TMP="$work/autopkgtest" \
    bash debian/tests/play-a-round) || fail "the autopkgtest failed on the unpacked package"
echo "package $(basename "$deb"): lintian, control fields, contents, removal, players' and root's data: all good"
