#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds every QtTest suite with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (MIRELO_SANITIZE=ON) and runs them all. Any report fails the
# run: undefined behaviour stops the test at once, a memory error too, a leak at exit.
#
# Usage: bash tests/script_sanitizers.sh <build folder>
#
# The sanitizer build is the one tests/sanitized_build.sh makes in <build folder>/sanitize,
# shared with the fuzz script. Only the tst_* tests run there, not the script tests, which
# would start this script again. Leaks inside system libraries (fonts, graphics and sound
# stacks) are suppressed by tests/lsan.supp; leaks in the project are not.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
sanitize_build="$build/sanitize"
bash "$source_dir/tests/sanitized_build.sh" "$build"
suites=$(find "$source_dir/tests" -maxdepth 1 -name 'tst_*.cpp' | wc -l)

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp:print_suppressions=0

log="$sanitize_build/sanitizer-tests.log"
status=0
ctest --test-dir "$sanitize_build" -R '^tst_' --output-on-failure -j"$(nproc)" >"$log" 2>&1 ||
    status=$?
grep -E '^ *[0-9]+/[0-9]+ Test|tests passed|tests failed' "$log" || true

# A report that did not stop its test still counts.
if grep -E -q 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
    echo "FAIL: sanitizer reports (full output in $log):"
    grep -E -B2 -A30 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log" | head -150
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: test suites failed under the sanitizers (full output in $log)"
    exit 1
fi
echo "PASS: $suites test suites clean under AddressSanitizer, LeakSanitizer and UBSan"
