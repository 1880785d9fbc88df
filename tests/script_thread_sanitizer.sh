#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program's threaded parts and the suites that drive them with ThreadSanitizer
# (MIRELO_TSAN=ON, clang) and runs those suites: the sound module (its start-up thread and the
# music's renderer), the font thread, the pictures decoded in advance, the single-game
# listener and the helper threads' processor. Then it runs the program itself in a real window
# (Xvfb), where the font thread also fills the font database and the sound module is loaded
# after the first frame, and starts it a second time, which hands over to it. Any report in
# the program's own code fails the run. What lies inside Qt, D-Bus, FluidSynth and SDL, which are not built with the sanitizer,
# is suppressed by tests/tsan.supp, each entry with its reason.
#
# Usage: bash tests/script_thread_sanitizer.sh <build folder>
#
# The build is <build folder>/tsan, a build of its own: ThreadSanitizer cannot be combined with
# the AddressSanitizer build (tests/sanitized_build.sh). Only the targets the run needs are
# built.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
tsan_build="$build/tsan"

for tool in clang++ cmake ctest flock; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

# The suites that start the program's threads, and what they load.
suites=(tst_sound_output tst_sound_music tst_deferred_sound tst_pictures tst_main_window
        tst_single_instance tst_processor_to_leave tst_font_warm_up tst_program)
for suite in "${suites[@]}"; do
    [ -f "$source_dir/tests/$suite.cpp" ] || { echo "FAIL: no suite $suite"; exit 1; }
done

mkdir -p "$tsan_build"
exec 9>"$tsan_build/.build-lock"
flock 9
if [ ! -f "$tsan_build/CMakeCache.txt" ]; then
    source "$source_dir/tools/fast-build.sh"
    fast_build_options "$tsan_build"
    # -O1 keeps the reports' stacks whole; line tables are all they need to name file and line.
    cmake -S "$source_dir" -B "$tsan_build" "${fast_build[@]}" \
        -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
        -DBUILD_TESTING=ON -DMIRELO_TSAN=ON >/dev/null
fi
cmake --build "$tsan_build" -j"$(nproc)" --target "${suites[@]}" mirelo mirelo_sound_module \
    mirelo-words >/dev/null

# history_size: the sound's threads run long; a race's earlier access must still be known.
export TSAN_OPTIONS="suppressions=$source_dir/tests/tsan.supp:history_size=4:second_deadlock_stack=1"
log="$tsan_build/thread-sanitizer-tests.log"
pattern="^($(IFS='|'; echo "${suites[*]}"))\$"
status=0
ctest --test-dir "$tsan_build" -R "$pattern" --output-on-failure -j"$(nproc)" >"$log" 2>&1 ||
    status=$?
grep -E '^ *[0-9]+/[0-9]+ Test|tests passed|tests failed' "$log" || true

# The program as a player starts it, then a second start on its folder.
source "$source_dir/tests/real_window/xvfb.sh"
require_tools Xvfb xdotool || exit 1
work=$(mktemp -d)
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
game_folder "$tsan_build" "$work" >/dev/null || exit 1
start_xvfb "$work" 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
run_game() { cd "$work/app" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec ./mirelo >>"$log" 2>&1; }
echo "--- the program ---" >>"$log"
(run_game) &
game_pid=$!
shown=""
for _ in $(seq 300); do
    shown=$(xdotool search --onlyvisible --name '^Mirelo V1\.0$' 2>/dev/null || true)
    [ -n "$shown" ] && break
    sleep 0.1
done
[ -n "$shown" ] || { echo "FAIL: the program's window did not show (output in $log)"; exit 1; }
sleep 3 # the sound module loads after the first frame and starts its threads
echo "--- a second start ---" >>"$log"
(run_game) || { echo "FAIL: the second start did not hand over (output in $log)"; exit 1; }
sleep 1
kill -TERM "$game_pid"
game_status=0
wait "$game_pid" || game_status=$?
game_pid=""
[ "$game_status" -eq 0 ] || [ "$game_status" -eq 66 ] ||
    { echo "FAIL: the program ended with $game_status (output in $log)"; exit 1; }
echo "the program: shown, handed over to and ended"

if grep -q 'WARNING: ThreadSanitizer' "$log"; then
    echo "FAIL: ThreadSanitizer reports (full output in $log):"
    grep -A40 'WARNING: ThreadSanitizer' "$log" | head -200
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: test suites failed under ThreadSanitizer (full output in $log)"
    exit 1
fi
echo "PASS: ${#suites[@]} suites and the program clean under ThreadSanitizer"
