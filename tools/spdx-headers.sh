#!/usr/bin/env bash
# Gives every file that `reuse lint` finds without copyright and licence information the
# project's SPDX header: GPL-3.0-or-later, "The Mirelo developers". Files whose format takes
# no comment belong in .reuse/dep5 instead; the script names those it could not annotate.
#
# Usage: tools/spdx-headers.sh   (from anywhere; then check with `reuse lint`)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t missing < <(reuse lint 2>/dev/null |
    sed -n '/^# MISSING COPYRIGHT AND LICENSING INFORMATION/,/^# /p' | sed -n 's/^\* //p' | sort -u)
[ ${#missing[@]} -eq 0 ] && { echo "every file has its header"; exit 0; }
annotate=(reuse annotate --copyright "The Mirelo developers" --license GPL-3.0-or-later
          --year 2026 --copyright-style spdx)
# Files reuse knows by name or extension get the comment style of their kind; scripts
# without an extension are told by their first line.
for file in "${missing[@]}"; do
    if "${annotate[@]}" --skip-unrecognised "$file" | grep -q "^Skipped unrecognised"; then
        if head -n 1 "$file" | grep -q '^#!'; then
            "${annotate[@]}" --style python "$file" >/dev/null
        else
            echo "not annotated (give it a dep5 entry or a style): $file"
        fi
    fi
done
