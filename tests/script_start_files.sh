#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a start of the built program does with the files it finds, headless: it removes none
# of the player's (backups named after the data files included); a lock that no running game
# holds (empty, other text, another machine's, a link, an empty folder, a FIFO) never stops it;
# and a game ended by SIGTERM or SIGHUP ends as "Beenden" ends it, leaving no socket and no
# lock behind.
#
# Usage: bash tests/script_start_files.sh <build folder>
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
for built in mirelo WordData.dat Settings.dat Song1.mid; do
    [ -e "$build/$built" ] || { echo "FAIL: $build/$built has not been built"; exit 1; }
done

work=$(mktemp -d)
game=
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

app="$work/app"
mkdir -p "$app" "$work/run" "$work/config/Mirelo"
chmod 700 "$work/run"
cp "$build/mirelo" "$build/WordData.dat" "$build/Settings.dat" "$build/Song1.mid" "$app/"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/run" \
    XDG_CONFIG_HOME="$work/config"

# The player's own copies, made an hour before the start.
backups=(WordData.dat.backup WordData.dat.BACKUP Rekorde.dat.201224 Settings.dat.orig12
         WordData.dat.aB3xYz WordData.dat.bak)
for name in "${backups[@]}"; do echo "kept: $name" >"$app/$name"; done
echo "kept: Mirelo.ini.backup" >"$work/config/Mirelo/Mirelo.ini.backup"
touch -d '1 hour ago' "$app"/*.* "$work/config/Mirelo/Mirelo.ini.backup"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# start_and_end <what stands in the lock's place> <signal>
start_and_end() {
    local lock="$app/.mirelo.lock" kind=$1 signal=$2 code=0
    rm -rf "$lock"
    case "$kind" in
        none) ;;
        empty) : >"$lock" ;;
        text) echo "Einkaufsliste" >"$lock" ;;
        machine) printf '4242\nmirelo\nanother-machine\n' >"$lock" ;;
        link) ln -s "$work/gone" "$lock" ;;
        folder) mkdir "$lock" ;;
        fifo) mkfifo "$lock" ;;
    esac
    "$app/mirelo" >>"$work/game.log" 2>&1 &
    game=$!
    # Once the game listens, a second start hands over to it and ends with 0.
    local again=1
    for _ in $(seq 1 100); do
        [ -n "$(find "$work/run" -type s)" ] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$(find "$work/run" -type s)" ] && timeout 10 "$app/mirelo" >>"$work/game.log" 2>&1 &&
        again=0
    if [ "$again" -ne 0 ] || ! kill -0 "$game" 2>/dev/null; then
        fail "lock $kind: the game did not start, or a second start did not hand over to it"
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        game=
        return
    fi
    kill "-$signal" "$game"
    timeout 10 tail --pid="$game" -f /dev/null || fail "lock $kind: the game did not end on SIG$signal"
    wait "$game" || code=$?
    game=
    [ "$code" -eq 0 ] || fail "lock $kind: SIG$signal ended the game with code $code"
    [ -z "$(find "$work/run" -type s)" ] || fail "lock $kind: SIG$signal left the socket behind"
    [ ! -e "$lock" ] && [ ! -L "$lock" ] || fail "lock $kind: SIG$signal left the lock behind"
    echo "lock $kind: the game started, took a second start's hand-over and ended on SIG$signal"
}

start_and_end none TERM
start_and_end empty HUP
start_and_end text TERM
start_and_end machine TERM
start_and_end link TERM
start_and_end folder TERM
start_and_end fifo TERM

for name in "${backups[@]}"; do
    [ "$(cat "$app/$name" 2>/dev/null)" = "kept: $name" ] || fail "$name is gone or changed"
done
[ "$(cat "$work/config/Mirelo/Mirelo.ini.backup" 2>/dev/null)" = "kept: Mirelo.ini.backup" ] ||
    fail "Mirelo.ini.backup is gone or changed"

if [ "$failed" -ne 0 ]; then
    echo "--- program output ---"
    cat "$work/game.log"
    exit 1
fi
echo "PASS: no backup removed, no stale lock in the way, no socket or lock left by a signal"
