# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# Sourced by the package scripts: lays out a copy of the source tree for dpkg-buildpackage.
# make_source_tree <source tree> <folder> puts into <folder> the tree as mirelo-<version>/
# (the files git knows, as they are on disk; without git, all but the build folders) and the
# upstream tarball mirelo_<version>.orig.tar.xz made from it without debian/, byte for byte
# the same for the same files: names sorted, owned by root, dated by the changelog's last
# entry. Sets
# source_folder, source_version (the upstream version) and package_version.
make_source_tree() {
    local tree=$1 into=$2 epoch
    package_version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
    source_version=${package_version%-*}
    source_folder=mirelo-$source_version
    epoch=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp)
    mkdir -p "$into/$source_folder"
    if git -C "$tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$tree" && git ls-files -z --cached --others --exclude-standard |
            xargs -0 -r sh -c 'for f; do [ -e "$f" ] || [ -L "$f" ] && printf "%s\0" "$f"; done' sh |
            tar --null -T - -cf -) | tar -xf - -C "$into/$source_folder"
    else # an unpacked source archive: all but the build folders
        (cd "$tree" && tar --exclude='./build*' --exclude='./obj-*' --exclude=./.git --exclude=./.pc -cf - .) |
            tar -xf - -C "$into/$source_folder"
    fi
    (cd "$into" && tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" \
        --mode=u+rwX,go=rX --exclude="$source_folder/debian" -cf - "$source_folder" |
        xz -6 -T1 >"mirelo_$source_version.orig.tar.xz")
}
