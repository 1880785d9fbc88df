#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Mirelo with every test and runs them all headless.
# MIRELO_WERROR=ON (as .ci/run sets it) makes every compiler warning on the project's own
# code an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" --tests
build="$root/build"
source "$root/tools/fast-build.sh"
fast_build_options "$build"
# Line tables are all a failing test's backtrace needs, and full debug information would
# cost a fifth of the compile time.
cmake -S "$root" -B "$build" "${fast_build[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBUILD_TESTING=ON \
    -DMIRELO_WERROR="${MIRELO_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
# One test more than there are processors: several scripts spend most of their time waiting
# on a real window or on the audio clock.
ctest --test-dir "$build" --output-on-failure -j"$(($(nproc) + 1))"
