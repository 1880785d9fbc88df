#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tst_storage_faults on data folders that really refuse writes: a 64 KiB disk that no
# 840000-byte word list fits, the same disk filled to the last block, and a read-only one.
# Each starts with the old data files, written by the test program itself.
#
# Usage: bash tests/script_full_disk.sh <build folder>
#
# Mounting needs root. Without root, or where mounting is not allowed (a container without
# the capability), the script says why and passes; the test itself still runs in the
# suite on a folder that it makes unwritable.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
test_program="$build/tests/tst_storage_faults"
[ -x "$test_program" ] || { echo "FAIL: $test_program has not been built"; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: mounting test disks needs root (running as $(id -un))"
    exit 0
fi

work=$(mktemp -d)
mounted=()
cleanup() {
    for point in "${mounted[@]}"; do umount "$point" 2>/dev/null || umount -l "$point" || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# mount_disk <name> <size>: a fresh tmpfs holding the old data files.
mount_disk() {
    local point="$work/$1"
    mkdir -p "$point"
    if ! mount -t tmpfs -o "size=$2,mode=0755" "mirelo-$1" "$point" 2>"$work/mount.err"; then
        echo "SKIP: cannot mount a test disk: $(cat "$work/mount.err")"
        exit 0
    fi
    mounted+=("$point")
    "$test_program" --write-old-files "$point"
}

mount_disk small 64k

mount_disk full 64k
# Fill every block that is left; dd stops at the first "No space left on device".
dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
sync
if [ "$(df --output=avail -B1 "$work/full" | tail -1)" -ne 0 ]; then
    echo "FAIL: the full disk still has room"; exit 1
fi

mount_disk readonly 1m
mount -o remount,ro "$work/readonly"

failed=0
for disk in small full readonly; do
    echo "== $disk: $(df -h --output=size,used,avail "$work/$disk" | tail -1 | xargs)"
    status=0
    MIRELO_FAULT_DIR="$work/$disk" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        "$test_program" >"$work/$disk.log" 2>&1 || status=$?
    grep -E -v '^(QDEBUG|PASS   : .*::(init|cleanup)TestCase)' "$work/$disk.log" || true
    if [ "$status" -ne 0 ]; then failed=1; fi
done

if [ "$failed" -ne 0 ]; then echo "FAIL: a save into a faulty folder went wrong"; exit 1; fi
echo "PASS: small, full and read-only disks: no crash, the game goes on, old files unchanged"
