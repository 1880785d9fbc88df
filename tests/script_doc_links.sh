#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The project's Markdown files lead to what a fresh clone holds: every relative link and
# picture points at a file or folder of the project (a build's output does not count), and a
# link to a heading (#…) finds that heading as GitHub names it. Paths of the project named in
# code (`tools/test.sh`, a command in a code block) must exist too, so that a renamed or
# removed script shows up as a stale sentence.
#
# Usage: bash tests/script_doc_links.sh [build folder]   (the folder is not used)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v python3 >/dev/null || { echo "FAIL: python3 is not installed"; exit 1; }
cd "$root"

list=$(mktemp)
trap 'rm -f "$list"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard >"$list"
else
    find . -path './build*' -prune -o -path ./.git -prune -o -type f -printf '%P\0' >"$list"
fi
PYTHONDONTWRITEBYTECODE=1 python3 - "$list" <<'EOF'
import fnmatch
import os
import re
import sys

with open(sys.argv[1], encoding="utf-8", errors="surrogateescape") as listing:
    files = {f for f in listing.read().split("\0") if f and os.path.isfile(f)}
folders = {os.path.dirname(f) for f in files}
for f in list(folders):
    while f:
        f = os.path.dirname(f)
        folders.add(f)
top_folders = {f.split("/")[0] for f in folders if f}
markdown = sorted(f for f in files if f.endswith(".md"))

INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*(<[^>]*>|[^\s)]+)(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML = re.compile(r"<(?:a|img)\b[^>]*?\b(?:href|src)=\"([^\"]+)\"", re.I)
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def slug(heading):
    """The anchor GitHub gives a heading: its text in lower case, without punctuation,
    spaces made hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"<[^>]+>", "", text).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def read(path):
    """The file's lines, each with whether it is code (fenced or indented)."""
    lines, fence, previous_blank = [], None, True
    in_indented = False
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            stripped = line.strip()
            opener = re.match(r"^\s{0,3}(`{3,}|~{3,})", line)
            if fence:
                if opener and opener.group(1)[0] == fence[0] and len(opener.group(1)) >= len(fence):
                    fence = None
                    lines.append((line, True))
                    continue
                lines.append((line, True))
                continue
            if opener:
                fence = opener.group(1)
                lines.append((line, True))
                continue
            indented = bool(re.match(r"^( {4}|\t)", line)) and stripped != ""
            in_indented = indented and (previous_blank or in_indented)
            lines.append((line, in_indented))
            previous_blank = stripped == ""
    return lines


anchors_of = {}


def anchors(path):
    if path not in anchors_of:
        seen, names = {}, set()
        for line, code in read(path):
            m = None if code else re.match(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
            if m:
                base = slug(m.group(1))
                n = seen.get(base, 0)
                seen[base] = n + 1
                names.add(base if n == 0 else "%s-%d" % (base, n))
        anchors_of[path] = names
    return anchors_of[path]


def exists(path):
    path = os.path.normpath(path)
    return path in files or path in folders or path == "."


def check_path(token):
    """A path named in code: only those below one of the project's own top folders."""
    token = token.strip(",;:.()'\"")
    token = re.sub(r":\d+$", "", token)
    if "…" in token or "<" in token or "$" in token or token.startswith(("/", "~")):
        return True
    if token.split("/")[0] not in top_folders or "/" not in token:
        return True
    if any(c in token for c in "*?["):
        return any(fnmatch.fnmatchcase(f, token) for f in files | folders)
    return exists(token.rstrip("/"))


problems = []
for md in markdown:
    here = os.path.dirname(md)
    for number, (line, code) in enumerate(read(md), 1):
        where = "%s:%d" % (md, number)
        if code:
            for token in line.split():
                if not check_path(token):
                    problems.append("%s: the code names %s, which the project does not hold" % (where, token))
            continue
        for span in CODE_SPAN.finditer(line):
            for token in span.group(2).split():
                if not check_path(token):
                    problems.append("%s: `%s` names %s, which the project does not hold"
                                    % (where, span.group(2), token))
        prose = CODE_SPAN.sub("", line)
        targets = [m.group(1) for m in INLINE_LINK.finditer(prose)]
        targets += [m.group(1) for m in REFERENCE.finditer(prose)]
        targets += [m.group(1) for m in HTML.finditer(prose)]
        for target in targets:
            target = target.strip("<>")
            if SCHEME.match(target):
                continue
            path, _, fragment = target.partition("#")
            resolved = os.path.normpath(os.path.join(here, path)) if path else md
            if path.startswith("/"):
                resolved = os.path.normpath(path.lstrip("/"))
            if resolved.startswith(".."):
                problems.append("%s: the link %s leads out of the project" % (where, target))
            elif not exists(resolved):
                problems.append("%s: the link %s points at %s, which the project does not hold"
                                % (where, target, resolved))
            elif fragment and resolved.endswith(".md") and fragment not in anchors(resolved):
                problems.append("%s: the link %s finds no heading #%s in %s"
                                % (where, target, fragment, resolved))

for p in problems:
    print("FAIL: " + p)
if problems:
    sys.exit(1)
print("%d Markdown files: every relative link and every path named in code is in the project"
      % len(markdown))
EOF
