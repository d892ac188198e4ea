# Sourced by the e2e scripts: a virtual X display of our own, and clicks into its windows.
#
# start_xvfb starts the display and exports DISPLAY.
# A random display number well above the usual ones, retried while taken: a number freed a
# moment ago by another test can still have its old server's socket closing, which a new
# program would reach instead of ours.
# Sets xvfb_pid and display. Usage: start_xvfb WIDTHxHEIGHTxDEPTH
start_xvfb() {
    local screen=$1 n
    for _ in $(seq 20); do
        n=$((200 + RANDOM % 700))
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                display=":$n"
                export DISPLAY=$display
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    done
    echo "e2e: no virtual X display could be started"
    return 1
}

# Clicks at x, y inside window $1.
click_in() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
