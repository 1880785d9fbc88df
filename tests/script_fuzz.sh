#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the readers of WordData.dat, Settings.dat and Rekorde.dat with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, then opens the real windows on the worst
# inputs found and on hand-made worst cases, plays and saves.
#
# Usage: bash tests/script_fuzz.sh <build folder>
#
# The fuzz targets come from the sanitizer build that tests/sanitized_build.sh makes in
# <build folder>/sanitize (clang, MIRELO_SANITIZE=ON, MIRELO_FUZZ=ON).
# MIRELO_FUZZ_SECONDS sets the time per target (default 20). Fails on any crash, sanitizer
# report, broken check or leak; the inputs that caused one are kept in
# <build folder>/sanitize/findings for the reader.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fuzz_build="$build/sanitize"
seconds=${MIRELO_FUZZ_SECONDS:-20}
targets=(fuzz_word_file fuzz_settings_file fuzz_score_file)

command -v python3 >/dev/null || { echo "FAIL: python3 is not installed"; exit 1; }
bash "$source_dir/tests/sanitized_build.sh" "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The targets write a data file per input; memory keeps that off a disk shared with others.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=$(mktemp -d /dev/shm/mirelo-fuzz.XXXXXX)
    export TMPDIR
    trap 'rm -rf "$work" "$TMPDIR"' EXIT
fi
findings="$fuzz_build/findings"
rm -rf "$findings"
mkdir -p "$findings"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp:print_suppressions=0
failed=0

sanitizer_report() {
    grep -E -q 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|check failed:' "$1"
}

# How far each reader's input may grow: a little past the file's own size, so that short,
# exact and long files all come up. Longer word files gain nothing but time (entries past the
# 100th are all alike to the reader); the hand-made full-size files below cover them.
declare -A max_len=([fuzz_word_file]=4200 [fuzz_settings_file]=8 [fuzz_score_file]=600)

for target in "${targets[@]}"; do
    binary="$fuzz_build/tests/fuzz/$target"
    corpus="$work/corpus/$target"
    mkdir -p "$corpus" "$findings/$target"
    cp "$source_dir/tests/fuzz/corpus/$target"/* "$corpus/"
    log="$findings/$target.log"
    status=0
    "$binary" -max_total_time="$seconds" -max_len="${max_len[$target]}" -print_final_stats=1 \
        -artifact_prefix="$findings/$target/" "$corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$target: ${runs:-?} executions in $seconds s, $(ls "$corpus" | wc -l) corpus inputs"
    if [ "$status" -ne 0 ] || sanitizer_report "$log" ||
        find "$findings/$target" -maxdepth 1 -regextype egrep \
            -regex '.*/(crash|leak|timeout|oom)-[^/]*' | grep -q .; then
        echo "FAIL: $target found a fault (exit $status); inputs in $findings/$target"
        grep -E -A25 'ERROR:|runtime error:|check failed:|deadly signal' "$log" | head -60
        failed=1
    fi
done

# Hand-made worst cases, one data folder each.
ugly="$work/ugly"
python3 - "$ugly" <<'EOF'
import os, struct, sys

root = sys.argv[1]
WORDS, ENTRY = 840000, 42

def folder(name, **files):
    path = os.path.join(root, name)
    os.makedirs(path, exist_ok=True)
    for file_name, data in files.items():
        with open(os.path.join(path, file_name.replace("_", ".")), "wb") as f:
            f.write(data)

def entry(word, hint, word_length=None, hint_length=None):
    w, h = word.encode("cp1252"), hint.encode("cp1252")
    return (bytes([len(w) if word_length is None else word_length]) + w.ljust(10, b"\0")
            + bytes([len(h) if hint_length is None else hint_length]) + h.ljust(30, b"\0"))

def record(name, points, name_length=None):
    n = name.encode("cp1252")
    return (bytes([len(n) if name_length is None else name_length]) + n.ljust(10, b"\0")
            + bytes([10]) + b"24.12.2025" + b"\0\0" + struct.pack("<i", points))

words = [("Haus", "Man wohnt darin"), ("Bäume", "Im Wald"), ("Öl", ""), ("Zug", "Bahn")]
image = b"".join(entry(w, h) for w, h in words).ljust(WORDS, b"\0")

folder("no-files")
folder("zero-length-files", WordData_dat=b"", Settings_dat=b"", Rekorde_dat=b"")
folder("all-0xff", WordData_dat=b"\xff" * WORDS, Settings_dat=b"\xff\xff",
       Rekorde_dat=b"\xff" * 280)
# Every length byte 255 over letters: every word reads as ten solvable letters, a different
# word in each entry (all-0xff has one word in every entry).
def letters(k):
    return bytes(ord("A") + (k // 26 ** i) % 26 for i in range(10))
folder("length-bytes-255",
       WordData_dat=b"".join(bytes([255]) + letters(k) + bytes([255]) + b"H" * 30
                             for k in range(WORDS // ENTRY)),
       Settings_dat=b"\x02\x01",
       Rekorde_dat=b"".join(record("Lang", 1000 - r, name_length=255) for r in range(10)))
folder("short-files", WordData_dat=b"\x0a", Settings_dat=b"\x02", Rekorde_dat=b"\x05" * 27)
folder("cut-word-entry", WordData_dat=entry("Fenster", "Glas")[:41], Settings_dat=b"\x01\x00",
       Rekorde_dat=record("Anna", 42))
folder("longer-than-images", WordData_dat=image + b"X", Settings_dat=b"\x01\x01\x07",
       Rekorde_dat=b"".join(record("R%d" % r, 50 - r) for r in range(10)) + b"\x01")
folder("points-out-of-order", WordData_dat=image, Settings_dat=b"\x01\x00",
       Rekorde_dat=b"".join(record("P%d" % r, p) for r, p in
                            enumerate([-2**31, 2**31 - 1, 0, -1, 5, 5, 2**31 - 1, -7, 3, 1])))
folder("words-without-letters", WordData_dat=(entry("ß-1 ?", "")
       + entry("\u20ac\u2030", "x" * 30, hint_length=31)) * 3, Settings_dat=b"\x00\x00")
# One-letter words: the first tile carried into its slot, or the letter bought, ends the
# round, and the next round's word differs from the last.
folder("one-letter-words", WordData_dat=b"".join(entry(w, "") for w in "ABCÄ"),
       Settings_dat=b"\x01\x00")
EOF

# Each target once more on the hand-made files of its reader, then the largest and the most
# unusual inputs the fuzzers kept, gathered into data folders of three files each.
declare -A file_of=([fuzz_word_file]=WordData.dat [fuzz_settings_file]=Settings.dat
    [fuzz_score_file]=Rekorde.dat)
for target in "${targets[@]}"; do
    inputs=$(find "$ugly" -name "${file_of[$target]}" | sort)
    log="$findings/$target.hand-made.log"
    # shellcheck disable=SC2086
    if ! "$fuzz_build/tests/fuzz/$target" $inputs >"$log" 2>&1 || sanitizer_report "$log"; then
        echo "FAIL: $target on the hand-made files"
        grep -E -A25 'ERROR:|runtime error:|check failed:' "$log" | head -60
        failed=1
    fi
done

python3 - "$work/corpus" "$ugly" <<'EOF'
import os, shutil, sys

corpus, ugly = sys.argv[1], sys.argv[2]
capacity = {"fuzz_word_file": (42, [(0, 10), (11, 30)]),
            "fuzz_score_file": (28, [(0, 10), (11, 10)]),
            "fuzz_settings_file": (2, [(0, 2), (1, 1)])}
names = {"fuzz_word_file": "WordData.dat", "fuzz_score_file": "Rekorde.dat",
         "fuzz_settings_file": "Settings.dat"}

def oddness(data, record, fields):
    # Length bytes (or option bytes) above what the program itself ever writes.
    return sum(1 for start in range(0, len(data), record) for offset, limit in fields
               if start + offset < len(data) and data[start + offset] > limit)

picks = {}
for target, (record, fields) in capacity.items():
    folder = os.path.join(corpus, target)
    files = [os.path.join(folder, f) for f in os.listdir(folder)]
    data = {f: open(f, "rb").read() for f in files}
    largest = sorted(files, key=lambda f: (-len(data[f]), f))[:2]
    oddest = sorted(files, key=lambda f: (-oddness(data[f], record, fields), f))[:2]
    picks[target] = largest + oddest

for i in range(4):
    path = os.path.join(ugly, "found-%d" % (i + 1))
    os.makedirs(path)
    for target, files in picks.items():
        shutil.copy(files[i % len(files)], os.path.join(path, names[target]))
EOF

log="$findings/play_on_data.log"
if ! QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    "$fuzz_build/tests/fuzz/play_on_data" "$ugly"/* >"$log" 2>&1 || sanitizer_report "$log"; then
    echo "FAIL: the program did not get through the worst data folders"
    grep -v '^QStandardPaths' "$log" | tail -60
    cp -r "$ugly" "$findings/data-folders"
    failed=1
else
    tail -1 "$log"
fi

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "PASS: no crash, no sanitizer report, every check held"
