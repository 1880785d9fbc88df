#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the one sanitizer build that tests/script_sanitizers.sh and tests/script_fuzz.sh
# share: clang with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (MIRELO_SANITIZE=ON) and the libFuzzer targets (MIRELO_FUZZ=ON), in <build folder>/sanitize.
# It builds what both scripts run, so whichever asks first builds it all and the other finds
# it done; a lock makes the second wait instead of building the same files beside it.
#
# Usage: bash tests/sanitized_build.sh <build folder>
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
sanitize_build="$build/sanitize"

for tool in clang++ cmake flock; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

mkdir -p "$sanitize_build"
exec 9>"$sanitize_build/.build-lock"
flock 9

if [ ! -f "$sanitize_build/CMakeCache.txt" ]; then
    source "$source_dir/tools/fast-build.sh"
    fast_build_options "$sanitize_build"
    # Line tables are all a sanitizer report needs to name file and line.
    cmake -S "$source_dir" -B "$sanitize_build" "${fast_build[@]}" \
        -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
        -DBUILD_TESTING=ON -DMIRELO_SANITIZE=ON -DMIRELO_FUZZ=ON >/dev/null
fi

mapfile -t suites < <(find "$source_dir/tests" -maxdepth 1 -name 'tst_*.cpp' \
    -exec basename {} .cpp \; | sort)
[ "${#suites[@]}" -gt 0 ] || { echo "FAIL: no test suites found"; exit 1; }
cmake --build "$sanitize_build" -j"$(nproc)" --target "${suites[@]}" \
    fuzz_word_file fuzz_settings_file fuzz_score_file play_on_data
