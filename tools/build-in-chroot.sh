#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package as Debian's build daemons would: the source package made from
# this tree (tools/build-package.sh --source), unpacked in a clean Debian 12 chroot that
# debootstrap makes fresh (the buildd variant: the essential packages and build-essential),
# its Build-Depends installed there by apt and nothing else, and built with
# dpkg-buildpackage -b by an ordinary user. Needs root and debootstrap
# (tools/install-deps.sh --tests installs it) and reaches the package mirror as apt does.
#
# Usage: sudo tools/build-in-chroot.sh <output folder> [mirror]
#   The output folder gets the source package, the built .deb, .changes and .buildinfo
#   and chroot-build.log. The mirror defaults to the first one apt uses here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: $0 <output folder> [mirror]}
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is not installed" >&2; exit 1; }
mirror=${2:-$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    grep -v security | head -n 1)}
mirror=${mirror:-http://deb.debian.org/debian/}
mkdir -p "$out"
out=$(cd "$out" && pwd)
log="$out/chroot-build.log"

work=$(mktemp -d)
chroot="$work/chroot"
cleanup() {
    umount "$chroot/proc" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
started=$(date +%s)

"$root/tools/build-package.sh" --source "$work/source" >/dev/null
echo "debootstrap bookworm from $mirror" | tee "$log"
debootstrap --variant=buildd bookworm "$chroot" "$mirror" >>"$log" 2>&1 || {
    tail -20 "$log" >&2
    echo "debootstrap failed (the whole log: $log)" >&2
    exit 1
}
bootstrapped=$(date +%s)
cp /etc/resolv.conf "$chroot/etc/resolv.conf"
# A mirror that serves a snapshot keeps its Release files past their Valid-Until date.
echo 'Acquire::Check-Valid-Until "false";' >"$chroot/etc/apt/apt.conf.d/99snapshot"
mount -t proc proc "$chroot/proc"
mkdir "$chroot/build"
cp "$work/source"/*.dsc "$work/source"/*.tar.* "$chroot/build/"
dsc=$(basename "$work/source"/*.dsc)
# shellcheck disable=SC2016 # expanded in the chroot
chroot "$chroot" /bin/sh -euc '
    export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
    useradd --create-home builder
    chown -R builder /build
    cd /build
    su builder -c "dpkg-source -x '"$dsc"' source"
    apt-get update
    apt-get build-dep -y ./source
    su builder -c "cd source && dpkg-buildpackage -us -uc -b"
' >>"$log" 2>&1 || {
    tail -40 "$log" >&2
    echo "the build in the chroot failed (the whole log: $log)" >&2
    exit 1
}
finished=$(date +%s)
cp "$work/source"/* "$out/"
find "$chroot/build" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.changes' -o -name '*.buildinfo' \) \
    -exec cp {} "$out/" \;
echo "debootstrap $((bootstrapped - started)) s, Build-Depends and build $((finished - bootstrapped)) s" |
    tee -a "$log"
ls "$out"
