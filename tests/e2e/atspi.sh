#!/usr/bin/env bash
# The table through a screen reader's ears: the real program on a virtual X display with the
# accessibility bus of a private session, an AT-SPI listener beside it, and keys only: F2,
# Enter, Alt+P to pass, Enter on the focused card. The listener must hear the focused card
# named with what it can do, the computer's word and lead, and the status line and a trick
# count change. Exit 77: skipped (no accessibility bus or python3-dbus/-gi here).
# Usage: atspi.sh path/to/orvane
set -euo pipefail

binary=${1:?usage: atspi.sh path/to/orvane}
shots=${E2E_SHOTS:-/tmp/orvane-e2e-atspi}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
# A settings file of its own: the run never touches the player's.
export ORVANE_SETTINGS=$shots/settings.ini
rm -f "$ORVANE_SETTINGS" "${ORVANE_SETTINGS%.ini}-match.json"
rm -f "$shots"/*.log "$shots"/*.png
launcher=/usr/libexec/at-spi-bus-launcher
if [[ ! -x $launcher ]] || ! command -v dbus-run-session >/dev/null \
    || ! /usr/bin/python3 -c 'import dbus, gi' 2>/dev/null; then
    echo "e2e-atspi: SKIPPED: no accessibility bus, dbus-run-session or python3-dbus/-gi"
    exit 77
fi
if [[ -z ${ORVANE_IN_SESSION:-} ]]; then
    ORVANE_IN_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

xvfb_pid=""
app_pid=""
bus_pid=""
ear_pid=""
cleanup() {
    for pid in $app_pid $ear_pid $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
display=""
fail() {
    echo "e2e-atspi: FAILED: $*"
    [[ -s $shots/heard.log ]] && sed 's/^/e2e-atspi: heard: /' "$shots/heard.log" | tail -40
    DISPLAY=$display import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}
source "$here/x11.sh"
start_xvfb 1024x768x24 || exit 1
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$launcher" --launch-immediately >"$shots/bus.log" 2>&1 &
bus_pid=$!
# The bus may take a moment to come up on a busy machine: a listener that found no bus yet
# is started again.
for _ in 1 2 3 4 5; do
    sleep 1
    /usr/bin/python3 "$here/atspi_listen.py" 120 >"$shots/heard.log" 2>&1 &
    ear_pid=$!
    for _ in $(seq 50); do
        grep -q listening "$shots/heard.log" 2>/dev/null && break
        kill -0 "$ear_pid" 2>/dev/null || break
        sleep 0.1
    done
    grep -q listening "$shots/heard.log" && break
    kill "$ear_pid" 2>/dev/null && wait "$ear_pid" 2>/dev/null || true
done
grep -q listening "$shots/heard.log" || fail "the listener did not get onto the accessibility bus"

# Waits up to $2 seconds until the listener has heard a line matching $1.
heard() {
    for _ in $(seq $(($2 * 10))); do
        grep -qE "$1" "$shots/heard.log" && return 0
        sleep 0.1
    done
    return 1
}

"$binary" >"$shots/orvane.log" 2>&1 &
app_pid=$!
about=$(wait_window "About Orvane" 30) || fail "no About box"
keys_to "$about" Return
table=$(wait_window "Orvane v.1.10" 20) || fail "no table window"
keys_to "$table" F2
options=$(wait_window "Orvane : Play against the computer" 10) || fail "F2 brought no options dialog"
keys_to "$options" Return
bid=$(wait_window "Orvane : Bid" 20) || fail "no bid dialog"
heard "NameChanged 'I pass'" 10 || fail "the pass button is not named \"I pass\""
keys_to "$bid" alt+p
wait_gone "Orvane : Bid" 10 || fail "Alt+P did not pass"
heard "NameChanged 'Dealing cards...' \| Status line" 10 || fail "the status line's change was not heard"
heard "NameChanged 'Computer bids [6-9] no trumps\.' \| Status line" 10 || fail "the computer's word was not heard"
heard "NameChanged '.*, played by Computer'" 20 || fail "the computer's lead was not named with its player"
# The player's turn follows the lead: move the focus until a playable card is named.
focus_named=0
for _ in $(seq 10); do
    keys_to "$table" End Home
    heard "Focused '.*, playable'" 1 && { focus_named=1; break; }
done
((focus_named)) || fail "the focused card was not named with what it can do"
keys_to "$table" Return
heard "NameChanged ' 1' \| (Your|Opponent's) tricks" 20 || fail "the trick count's change was not heard"
import -window root "$shots/table.png"
echo "e2e-atspi: heard the focus, the names, the status line and a trick count"
grep -E "Focused|Status line|tricks|played by" "$shots/heard.log" | sed 's/^/e2e-atspi: heard: /' | head -20
