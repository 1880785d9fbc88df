#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tools/install-deps.sh against stand-ins for dpkg-query, apt-get and clang on a machine
# where nothing is installed, and checks what it asks apt-get for: a player's run only what
# building and playing take, a tester's run the test tools besides, with the sanitizer
# runtime of whichever clang version is installed, not a fixed one.
#
# Usage: bash tests/script_install_deps.sh [build folder]   (the folder is not used)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The stand-ins: nothing is installed; apt-get writes what it is asked to install into a log;
# clang says it is version 17.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
case " $* " in
*" install "*) echo "$*" | sed 's/.* install //' | tr ' ' '\n' | grep -v '^-' >>"$APT_LOG" ;;
esac
exit 0
EOF
cat >"$work/bin/clang" <<'EOF'
#!/bin/sh
[ "$1" = -dumpversion ] && echo 17.0.6
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
exec "$@"
EOF
chmod +x "$work/bin"/*

# Runs the script with the stand-ins; prints every package it asked for, one a line.
asked_for() {
    : >"$work/apt.log"
    APT_LOG="$work/apt.log" PATH="$work/bin:$PATH" bash "$root/tools/install-deps.sh" "$@" \
        >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "install-deps.sh $* failed"; }
    grep -v '^$' "$work/apt.log" | sort
}

asked_for >"$work/play"
asked_for --tests >"$work/tests"

for needed in cmake g++ qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev libmpg123-dev \
    timgm6mb-soundfont qt6-qpa-plugins fonts-liberation qt6-base-private-dev; do
    grep -qx "$needed" "$work/play" || fail "a player's run does not install $needed"
    grep -qx "$needed" "$work/tests" || fail "a tester's run does not install $needed"
done
for tester_only in xvfb xdotool imagemagick clang lintian debhelper dpkg-dev man-db lld \
    ninja-build python3 weston xwayland qt6-wayland clang-format-14 shellcheck sway grim wtype; do
    grep -qx "$tester_only" "$work/play" && fail "a player's run installs $tester_only"
    grep -qx "$tester_only" "$work/tests" || fail "a tester's run does not install $tester_only"
done
grep -q '^libclang-rt' "$work/play" && fail "a player's run installs a sanitizer runtime"
asked_for --packaging >"$work/packaging"
for needed in debootstrap autopkgtest debhelper lintian xvfb; do
    grep -qx "$needed" "$work/packaging" || fail "a packager's run does not install $needed"
done
grep -qx debootstrap "$work/tests" && fail "a tester's run installs debootstrap, which no test uses"
runtimes=$(grep '^libclang-rt' "$work/tests" || true)
[ "$runtimes" = libclang-rt-17-dev ] ||
    fail "with clang 17 installed, a tester's run installs the runtime '${runtimes}', not libclang-rt-17-dev"
echo "install-deps.sh: $(wc -l <"$work/play") packages to play, $(wc -l <"$work/tests") to test, clang 17's runtime"
