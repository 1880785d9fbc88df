# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that configure a build: fills the array fast_build with the CMake
# options for a quicker build where the tools are there. Ninja keeps both processors busy
# with less overhead than make; lld links in a quarter of the time of the default linker.
# A build folder made earlier with another generator keeps it (CMake cannot switch).
# Usage: fast_build_options <build folder>
fast_build_options() {
    fast_build=()
    if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
        fast_build+=(-G Ninja)
    fi
    if command -v ld.lld >/dev/null; then
        fast_build+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
    fi
}
