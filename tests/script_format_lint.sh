#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The source tree stays as the project keeps it: every C++ file as .clang-format lays it out,
# and no shellcheck finding of severity warning or above in the project's shell scripts. The
# clang-format is Debian 12's, version 14, named so: another version lays some lines out
# otherwise, and a check that changes with the machine would fail files nobody touched.
#
# Usage: bash tests/script_format_lint.sh [build folder]   (the folder is not used)
# To mend what it reports: clang-format-14 -i <file>; shellcheck <script> explains each finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang_format=clang-format-14
for tool in "$clang_format" shellcheck; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/install-deps.sh --tests)"; exit 1; }
done
cd "$root"

# The project's files, those not yet added to git included; a tree without git (an unpacked
# source archive) is listed by find, without the build folders.
project_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard
    else
        find . -path './build*' -prune -o -path ./.git -prune -o -type f -printf '%P\0'
    fi
}

cxx=() scripts=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue # deleted, not yet committed
    case "$file" in
    *.cpp | *.h) cxx+=("$file") ;;
    *.sh) scripts+=("$file") ;;
    *)
        # A script without the ending, such as .ci/run, says its shell on its first line.
        if head -n 1 "$file" 2>/dev/null | grep -q -E '^#!.*[/ ](ba)?sh( |$)'; then
            scripts+=("$file")
        fi
        ;;
    esac
done < <(project_files)
[ ${#cxx[@]} -gt 0 ] && [ ${#scripts[@]} -gt 0 ] || { echo "FAIL: no sources found in $root"; exit 1; }

failed=0
unformatted=()
for file in "${cxx[@]}"; do
    "$clang_format" --style=file --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "FAIL: ${#unformatted[@]} file(s) differ from .clang-format ($clang_format -i mends them):"
    for file in "${unformatted[@]}"; do
        echo "--- $file"
        diff -u "$file" <("$clang_format" --style=file "$file") | tail -n +3 | head -n 40 || true
    done
    failed=1
fi

if ! shellcheck -S warning "${scripts[@]}"; then
    echo "FAIL: shellcheck -S warning has findings in the scripts above"
    failed=1
fi

[ "$failed" -eq 0 ] || exit 1
echo "${#cxx[@]} C++ files as .clang-format lays them out ($("$clang_format" --version | grep -o '[0-9][0-9.]*' | head -n 1)); ${#scripts[@]} shell scripts without shellcheck warnings"
