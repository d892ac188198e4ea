# Sourced by the e2e scripts: a virtual X display of our own, and clicks into its windows.
#
# start_xvfb starts the display and exports DISPLAY; wait_window, wait_gone and pixel look at it.
# A random display number well above the usual ones, retried while taken: a number freed a
# moment ago by another test can still have its old server's socket closing, which a new
# program would reach instead of ours. -noreset: without it the server resets when its last
# client leaves (our xdpyinfo probe), and a program connecting during the reset is refused.
# Sets xvfb_pid and display. Usage: start_xvfb WIDTHxHEIGHTxDEPTH
start_xvfb() {
    local screen=$1 n
    for _ in $(seq 20); do
        n=$((200 + RANDOM % 700))
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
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

# The start of a script that drives one copy of the program: the tools it needs, a display of
# its own, fail() (the program's log and the screen at that moment, then exit 1) and, at exit,
# the program and the display stopped. $1 prefixes the messages; $shots is where they go.
# Sets xvfb_pid and display; the caller sets app_pid once it starts the program.
e2e_begin() {
    e2e_name=$1
    local tool
    for tool in Xvfb xdotool import convert xdpyinfo; do
        command -v "$tool" >/dev/null || { echo "$e2e_name: $tool is missing (./test installs it)"; exit 1; }
    done
    xvfb_pid="" app_pid="" display=""
    trap e2e_cleanup EXIT
    fail() {
        echo "$e2e_name: FAILED: $*"
        [[ -s $shots/orvane.log ]] && sed "s/^/$e2e_name: orvane: /" "$shots/orvane.log"
        DISPLAY=$display import -window root "$shots/failure.png" 2>/dev/null || true
        echo "$e2e_name: the screen at that moment: $shots/failure.png"
        exit 1
    }
    start_xvfb 1024x768x24 || exit 1
    export QT_QPA_PLATFORM=xcb
}

e2e_cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
}

# The helpers below expect the caller's $app_pid and fail().
# Waits up to $2 seconds for a visible window whose name is $1; prints its id.
wait_window() {
    local id=""
    for _ in $(seq $(($2 * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended while waiting for \"$1\""
        sleep 0.1
    done
    return 1
}

# Waits until no visible window is named $1.
wait_gone() {
    for _ in $(seq $(($2 * 10))); do
        [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true) ]] && return 0
        sleep 0.1
    done
    return 1
}

# The colour of the screenshot $1 at x, y, as "r,g,b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Gives window $1 the keyboard (there is no window manager) and presses the keys that follow.
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
}

# Clicks at x, y inside window $1.
click_in() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
