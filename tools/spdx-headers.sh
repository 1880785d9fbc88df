#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file that `reuse lint` finds without copyright and licence information the
# project's SPDX header: GPL-3.0-or-later, "The Mirelo developers". Files whose format takes
# no comment belong in .reuse/dep5 instead; the script names those it could not annotate.
#
# Usage: tools/spdx-headers.sh   (from anywhere; then check with `reuse lint`)
set -euo pipefail

# Files reuse knows by name or extension get the comment style of their kind; scripts without
# an extension and these files of '#' comments get that style.
hash_comments=(.clang-format tests/lsan.supp)

# All in a function, read whole before it runs: the script may be among the files it edits.
main() {
    cd "$(dirname "$0")/.."
    local missing file
    mapfile -t missing < <(reuse lint 2>/dev/null |
        sed -n '/^# MISSING COPYRIGHT AND LICENSING INFORMATION/,/^# /p' | sed -n 's/^\* //p' |
        sort -u)
    [ ${#missing[@]} -eq 0 ] && { echo "every file has its header"; return 0; }
    local annotate=(reuse annotate --copyright "The Mirelo developers"
                    --license GPL-3.0-or-later --year 2026 --copyright-style spdx)
    for file in "${missing[@]}"; do
        if ! "${annotate[@]}" --skip-unrecognised "$file" | grep -q "^Skipped unrecognised"; then
            continue
        fi
        if head -n 1 "$file" | grep -q '^#!' || printf '%s\n' "${hash_comments[@]}" | grep -qx "$file"; then
            "${annotate[@]}" --style python "$file" >/dev/null
        else
            echo "not annotated (give it a dep5 entry or a style): $file"
        fi
    done
}

main "$@"
