#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The source tree is REUSE-compliant: every file says its licence and copyright, in a
# header or in .reuse/dep5, and every licence named has its text in LICENSES/.
#
# Usage: bash tests/script_reuse.sh [build folder]   (the folder is not used)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v reuse >/dev/null || { echo "FAIL: reuse is not installed (tools/install-deps.sh --tests)"; exit 1; }
cd "$root"
reuse lint
