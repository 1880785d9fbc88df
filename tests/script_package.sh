#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with CPack and checks it as a player's machine would meet it:
# the control fields and the contents (dpkg-deb), lintian's verdict (no error, no warning),
# an install and an `apt remove` that leaves nothing behind in dpkg's list, and the unpacked game
# run from a read-only /usr under Xvfb by an ordinary user with a fresh home folder. The
# words a player adds and the options they change must land in ~/.local/share/Mirelo/ and
# still be there after a restart; a home folder that cannot be written gets one error box
# and the game plays on; a player who brought their own files plays to a record, which the
# restarted game shows.
#
# Usage: tests/script_package.sh <build folder>   (after the mirelo, default_data and
# mirelo-words targets are built). Screenshots of a failing run: <build>/package-shots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
id=io.github.mirelo.Mirelo
shots="$build/package-shots"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$root/tests/real_window/xvfb.sh"
require_tools cpack dpkg dpkg-deb dpkg-query dpkg-shlibdeps lintian apt-get Xvfb xdotool import python3 || exit 1
for needed in "$build/mirelo" "$build/mirelo-words" "$build/default-data/WordData.dat"; do
    [ -e "$needed" ] || fail "$needed is not built (build mirelo, mirelo-words and default_data)"
done

work=$(mktemp -d)
cleanup() {
    stop_xvfb
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"

# --- the package --------------------------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
}
arch=$(dpkg --print-architecture)
shopt -s nullglob
debs=("$work/out"/mirelo_1.0*_"$arch".deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages named mirelo_1.0*_$arch.deb: $(ls "$work/out")"
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mirelo ] || fail "Package is '$(field Package)'"
case "$(field Version)" in 1.0*) ;; *) fail "Version is '$(field Version)'" ;; esac
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer '$(field Maintainer)' is no name <address>"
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

# Contents: owned by root, the program and its shipped data under /usr, no high scores.
dpkg-deb -c "$deb" >"$work/contents"
awk '{ print $2 }' "$work/contents" | grep -qv '^root/root$' && fail "files not owned by root/root"
awk '{ print $6 }' "$work/contents" >"$work/paths"
for path in ./usr/games/mirelo ./usr/lib/mirelo/mirelo ./usr/lib/mirelo/WordData.dat \
    ./usr/lib/mirelo/Settings.dat ./usr/lib/mirelo/Song1.mid ./usr/lib/mirelo/libmirelo-sound.so \
    "./usr/share/applications/$id.desktop" "./usr/share/icons/hicolor/32x32/apps/$id.png" \
    "./usr/share/icons/hicolor/128x128/apps/$id.png" "./usr/share/icons/hicolor/256x256/apps/$id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/metainfo/$id.metainfo.xml" \
    ./usr/share/doc/mirelo/copyright ./usr/share/doc/mirelo/changelog.gz \
    ./usr/share/man/man6/mirelo.6.gz; do
    grep -qx -- "$path" "$work/paths" || fail "the package lacks $path"
done
grep -q 'Rekorde.dat' "$work/paths" && fail "the package ships a high-score table"
# Debian keeps games in /usr/games and nothing of theirs in /usr/bin.
grep -q '^\./usr/bin/' "$work/paths" && fail "the package puts a game into /usr/bin: $(grep '^\./usr/bin/' "$work/paths")"
outside=$(grep -v -e '^\./$' -e '^\./usr/' "$work/paths" || true)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"

# lintian: no errors and no warnings (notes are shown).
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian reports errors or warnings"
}
cat "$work/lintian.log"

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
cmp -s "$tree/usr/lib/mirelo/WordData.dat" "$build/default-data/WordData.dat" ||
    fail "the packaged word list is not the built one"
grep -qx "Exec=/usr/games/mirelo" "$tree/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not start /usr/games/mirelo"
# The launcher finds the program beside itself, so the unpacked usr/games/mirelo starts the
# unpacked program. Made read-only, the tree is what /usr is for a player.
chmod -R a-w "$tree"
(cd "$tree" && find . -printf '%p %s %m\n' | sort) >"$work/tree-before"

# The player: an ordinary user. Run as root, the program would be allowed to write the
# read-only folder, so it runs as nobody then.
chmod 755 "$work"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    player_owner=65534:65534
else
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
game_data "$build/mirelo-words" "$work" "$record_data"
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
        "$case_home/.local/share/Mirelo" "$build/mirelo-words" "$work/shots" "$case_home" "$case" \
        "${options[@]}" -- "${as_player[@]}" "$tree/usr/games/mirelo" || status=$?
    [ "$status" -eq 0 ] || break
done
if [ "$status" -ne 0 ]; then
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
echo "package $(basename "$deb"): control fields, contents, lintian, removal, player's data: all good"
