#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from this source tree with dpkg-buildpackage, in a temporary
# folder: dpkg-buildpackage writes its results beside the source folder, and nothing is to
# land outside the folder asked for. The tree is taken as it is on disk (the files git
# knows, uncommitted changes included), with the upstream tarball made from it.
#
# Usage: tools/build-package.sh [--source] <output folder> [dpkg-buildpackage options]
#   Without --source: the binary package (-b); with it: the source package (-S) alone.
#   The output folder gets the .deb, .changes, .buildinfo (and for -S the .dsc and the
#   tarballs) and the log, build-binary.log or build-source.log. Needs dpkg-dev, debhelper and the Build-Depends
#   (tools/install-deps.sh --tests); tools/build-in-chroot.sh builds with nothing else.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=-b log=build-binary.log
if [ "${1:-}" = --source ]; then
    kind=-S log=build-source.log
    shift
fi
out=${1:?usage: $0 [--source] <output folder> [dpkg-buildpackage options]}
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)

source "$root/tools/source-tarball.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_source_tree "$root" "$work"

# The build follows dpkg-buildflags alone, not a developer's environment.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS MAKEFLAGS DEB_BUILD_OPTIONS
status=0
(cd "$work/$source_folder" && dpkg-buildpackage -us -uc "$kind" "$@") >"$out/$log" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ]; then
    tail -40 "$out/$log" >&2
    echo "dpkg-buildpackage $kind failed (the whole log: $out/$log)" >&2
    exit "$status"
fi
find "$work" -maxdepth 1 -type f ! -name '*.orig.tar.*' -exec cp {} "$out/" \;
[ "$kind" = -b ] || cp "$work"/*.orig.tar.* "$out/"
ls "$out"
