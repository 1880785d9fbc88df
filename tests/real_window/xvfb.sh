# Sourced by the scripts that run the game in a real window.
#
# start_xvfb <folder> <width>x<height>x<depth>: an X server of its own. Xvfb picks a free
# display number itself and reports it once it takes connections, so no other server
# started at the same moment can take the number from under it. Sets DISPLAY and xvfb_pid;
# the server's output goes to <folder>/xvfb.log. Returns 1, with the reason on stderr, when
# no display came up within 10 s.
#
# -noreset: a server resets when its last client leaves, and refuses a program that
# connects meanwhile; the checks' short xdotool calls come and go while the game starts.
start_xvfb() {
    local folder=$1 screen=$2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" \
        >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$folder/display" ]; then
        echo "Xvfb did not report a display:" >&2
        cat "$folder/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$folder/display" | tr -d '[:space:]')"
}

# stop_xvfb: ends the server start_xvfb started, if any.
stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
