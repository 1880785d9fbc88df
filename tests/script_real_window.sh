#!/bin/bash
# Plays a whole session of the built program in a real X window (Xvfb), driven with xdotool
# as a player would: ten rounds with one wrong row, a bought hint and letter, a tile sent
# home with the right button, the new-record dialog, the high-score window, the settings
# window with an added word, a game aborted with No and then Yes, and "Beenden".
# Checks pixel colours at known places and the bytes of the files the program writes.
#
# Usage: bash tests/script_real_window.sh <build folder>
#
# The program runs from a temporary folder of its own, with a word list of ten words of the
# lengths 1 to 10, so the number of tiles shown tells which word was drawn; the tiles are
# laid out alphabetically (Settings.dat 01 01), so their columns are known. Screenshots of a
# failing run are kept in <build folder>/real-window-shots/; MIRELO_KEEP_SHOTS=1 keeps every
# screenshot of a run there, passing or not. The steps are in tests/real_window/play.py.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program="$build/mirelo"
words_tool="$build/mirelo-words"
shots="$build/real-window-shots"

for tool in Xvfb xdotool import python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
for built in "$program" "$words_tool"; do
    [ -x "$built" ] || { echo "FAIL: $built has not been built"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"

# The program's folder: the executable, its song (so no error box greets us) and known data.
app="$work/app"
mkdir "$app"
cp "$program" "$app/mirelo"
cp "$source_dir/assets/music/Song1.mid" "$app/"
# One word of each length 1 to 10; the last line is the word added in the settings window.
# Umlauts and repeated letters test the tile order; every hint is short enough that
# "Hinweis: " with it stays narrower than the wrong-word message.
cat > "$work/words.tsv" <<'EOF'
A	erster Buchstabe
Öl	Schmierstoff
Uhr	zeigt die Zeit
Haus	Dach und Wände
Äpfel	Obst vom Baum
Garten	Beete und Rasen
Fenster	Glas in der Wand
Flugzeug	fliegt am Himmel
Kartoffel	Knolle im Acker
Blumentopf	Gefäß für Blumen
Zebra	gestreiftes Tier
EOF
head -n 10 "$work/words.tsv" > "$work/game-words.tsv"
"$words_tool" import "$work/game-words.tsv" "$app/WordData.dat"
printf '\001\001' > "$app/Settings.dat"
# A settings folder of its own: the player's real one (the sound switch) stays out of it.
export XDG_CONFIG_HOME="$work/config"

# A display of its own: Xvfb picks a free number and writes it out once it is ready.
# -noreset: a server resets when its last client leaves, and refuses a program that
# connects meanwhile; the checks' short xdotool calls come and go while the game starts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
display=$(tr -d '[:space:]' < "$work/display")
if [ -z "$display" ]; then
    echo "FAIL: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
fi
export DISPLAY=":$display"
echo "Xvfb on display $DISPLAY"

keep_all=()
[ "${MIRELO_KEEP_SHOTS:-0}" = 1 ] && keep_all=(--keep-all)
status=0
PYTHONDONTWRITEBYTECODE=1 python3 "$source_dir/tests/real_window/play.py" \
    "$app" "$work/words.tsv" "$words_tool" "$work/shots" "${keep_all[@]}" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- program output ---"
    cat "$app/mirelo.log" 2>/dev/null || true
fi
if [ -d "$work/shots" ]; then
    mkdir -p "$shots"
    cp "$work/shots"/*.png "$shots/" 2>/dev/null || true
    cp "$app"/*.dat "$shots/" 2>/dev/null || true
    echo "Screenshots and data files of the run: $shots"
fi
exit "$status"
