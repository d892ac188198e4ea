#!/usr/bin/env bash
# Two copies of the real program play a network hand over 127.0.0.1 on one virtual X display:
# one hosts (F3, name Ann, Host), the other connects (F3, name Bob, Connect); the host bids
# 6 no trumps, the other passes, the host discards six cards by clicks, and both click cards
# until the next hand's bid dialog, or the result boxes when that hand decided the match,
# show that it was played out.
# Screenshots of each step go to $E2E_SHOTS (default /tmp/orvane-e2e-network).
# Usage: network.sh path/to/orvane     Exit 77: skipped (the game's port is busy).
set -euo pipefail

binary=${1:?usage: network.sh path/to/orvane}
shots=${E2E_SHOTS:-/tmp/orvane-e2e-network}
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/*.ppm "$shots"/*.log "$shots"/*.ini "$shots/display"
for tool in Xvfb xdotool import convert xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "e2e-network: $tool is missing (./test installs it)"; exit 1; }
done

# The network dialog always uses the game's own port, 7335: this one test cannot pick a free
# one. Another copy of the game (or anything else) listening there would take our connection.
if awk 'NR > 1 && $4 == "0A" && $2 ~ /:1CA7$/ { found = 1 } END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null; then
    echo "e2e-network: SKIPPED: port 7335 is already in use on this machine"
    exit 77
fi

xvfb_pid=""
host_pid=""
remote_pid=""
cleanup() {
    for pid in $host_pid $remote_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

fail() {
    echo "e2e-network: FAILED: $*"
    DISPLAY=$display import -window root "$shots/failure.png" 2>/dev/null || true
    echo "e2e-network: the screen at that moment: $shots/failure.png"
    exit 1
}

display=""
source "$(dirname "$0")/x11.sh"
start_xvfb 1280x720x24 || exit 1
export QT_QPA_PLATFORM=xcb

# Waits up to $3 seconds for a visible window of process $1 named $2; prints its id.
wait_window() {
    local id=""
    for _ in $(seq $(($3 * 10))); do
        id=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        kill -0 "$1" 2>/dev/null || fail "a program ended while waiting for \"$2\""
        sleep 0.1
    done
    return 1
}

# Waits up to $3 seconds until process $1 shows no window named $2.
wait_gone() {
    for _ in $(seq $(($3 * 10))); do
        [[ -z $(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true) ]] && return 0
        sleep 0.1
    done
    return 1
}

# The colours of screenshot $1 at the points "x,y" that follow, one "r,g,b" a line.
pixels() {
    local file=$1 format=""
    shift
    for p in "$@"; do
        local x=${p%,*} y=${p#*,}
        format+="%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]\n"
    done
    convert "$file" -format "$format" info:
}
green="0,128,0"

# Runs "$2..." up to every 0.2 s for $1 seconds until it succeeds.
within() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 5))); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Starts a copy, takes it past the About box, and puts its table at x = $1; sets $started
# to its pid and $table to its window.
start_copy() {
    # Each copy with a fresh settings file of its own: the player's own are never touched.
    ORVANE_SETTINGS="$shots/settings-$2.ini" "$binary" >"$shots/orvane-$2.log" 2>&1 &
    started=$!
    local about
    about=$(wait_window "$started" "About Orvane" 30) || fail "no About box from the $2"
    keys_to "$about" Return
    if ! wait_gone "$started" "About Orvane" 5; then
        # No keyboard focus without a window manager on some set-ups: click OK instead.
        click_in "$about" 116 122
        wait_gone "$started" "About Orvane" 10 || fail "the $2's About box stayed after OK"
    fi
    table=$(wait_window "$started" "Orvane v.1.10" 20) || fail "no table window for the $2"
    xdotool windowmove --sync "$table" "$1" 0 2>/dev/null || xdotool windowmove "$table" "$1" 0
    sleep 0.3
}

start_copy 10 host
host_pid=$started
host_table=$table
start_copy 640 remote
remote_pid=$started
remote_table=$table

# Card places inside a table window, in pixels of the client area.
eval "$(xdotool getwindowgeometry --shell "$host_table")"
menu=$((HEIGHT - 464))
[[ $WIDTH -eq 459 ]] || fail "the table window is $WIDTH pixels wide, not 459"
hand_y=$((menu + 5235 / 15))
slot_x() { echo $(((1110 + 210 * $1) / 15)); }
origin_x() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X"; }
origin_y() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$Y"; }
import -window root "$shots/1-two-tables.png"
echo "e2e-network: two tables up on $display"

# The host: F3, then Host; its dialog waits for the peer.
keys_to "$host_table" F3
host_dialog=$(wait_window "$host_pid" "Orvane : Play in network" 10) || fail "F3 brought no network dialog on the host"
xdotool windowfocus --sync "$host_dialog" 2>/dev/null || true
click_in "$host_dialog" 98 26 # the name box
xdotool type --delay 20 Ann
eval "$(xdotool getwindowgeometry --shell "$host_dialog")"
before_host=$HEIGHT
click_in "$host_dialog" 98 185 # Host
# While it waits, the dialog grows the list of this machine's addresses to give the other player.
dialog_grew() {
    eval "$(xdotool getwindowgeometry --shell "$host_dialog")"
    ((HEIGHT > before_host))
}
within 10 dialog_grew || fail "the host's dialog shows no addresses while it waits ($before_host -> $HEIGHT pixels)"
sleep 0.2
import -window root "$shots/2-hosting.png"
kill -0 "$host_pid" || fail "the host ended while waiting for a peer"

# The other copy: F3, then Connect to the address the box holds, 127.0.0.1.
keys_to "$remote_table" F3
remote_dialog=$(wait_window "$remote_pid" "Orvane : Play in network" 10) || fail "F3 brought no network dialog on the remote copy"
xdotool windowfocus --sync "$remote_dialog" 2>/dev/null || true
click_in "$remote_dialog" 98 26
xdotool type --delay 20 Bob
click_in "$remote_dialog" 99 104 # Connect
wait_gone "$remote_pid" "Orvane : Play in network" 10 || fail "the remote copy did not connect"
wait_gone "$host_pid" "Orvane : Play in network" 10 || fail "the host did not take the connection"
echo "e2e-network: connected over 127.0.0.1:7335"

# The host bids first: a click picks 6 no trumps, which cannot reach the target in one hand,
# and Enter bids it.
bid=$(wait_window "$host_pid" "Orvane : Bid" 20) || fail "no bid dialog on the host after the deal"
click_in "$bid" 125 130 # 6 no trumps
sleep 0.2
import -window root "$shots/3-host-bids.png"
keys_to "$bid" Return
wait_gone "$host_pid" "Orvane : Bid" 5 || { click_in "$bid" 252 180; wait_gone "$host_pid" "Orvane : Bid" 10; } \
    || fail "the host's bid dialog stayed after Enter"
# The other side passes.
bid=$(wait_window "$remote_pid" "Orvane : Bid" 20) || fail "no bid dialog on the remote copy after the host's bid"
import -window root "$shots/4-remote-bids.png"
click_in "$bid" 43 235 # I pass
wait_gone "$remote_pid" "Orvane : Bid" 10 || fail "the remote copy's bid dialog stayed after I pass"
echo "e2e-network: the host holds 6 no trumps"

# The kitty slides down into the host's hand: sixteen cards, the last at slot 15.
hx=$(origin_x "$host_table")
hy=$(origin_y "$host_table")
last="$((hx + $(slot_x 15) + 60)),$((hy + hand_y + 50))"
for _ in $(seq 50); do
    sleep 0.2
    import -window root "$shots/now.ppm"
    [[ $(pixels "$shots/now.ppm" "$last") != "$green" ]] && break
done
[[ $(pixels "$shots/now.ppm" "$last") != "$green" ]] || fail "the kitty never joined the host's hand"
sleep 0.5
import -window root "$shots/5-kitty-taken.png"
for k in 0 1 2 3 4 5; do
    click_in "$host_table" $(($(slot_x "$k") + 5)) $((hand_y + 50))
    sleep 0.2
done
discarded() {
    import -window root "$shots/6-discarded.png"
    [[ $(pixels "$shots/6-discarded.png" "$last") == "$green" ]]
}
within 10 discarded || fail "the six clicks did not complete the discard"
echo "e2e-network: the host discarded six cards"

# The card play. A side whose turn marker shows clicks its leftmost card: a click out of turn
# or during a slide is ignored by the table, so a look that is out of date costs one round.
# The hand is over when the remote copy, first bidder of the second hand, shows its bid
# dialog, or, when the hand decided the match, both copies announce the result.
turn_points() { # the turn marker's area, $1 $2 the window origin
    for dx in 8 15 22; do for dy in 298 310 322; do echo "$(($1 + dx)),$(($2 + menu + dy))"; done; done
}
hand_points() { # the left edge of each of the ten hand slots
    for k in $(seq 3 12); do echo "$(($1 + $(slot_x "$k") + 4)),$(($2 + hand_y + 90))"; done
}
visible() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1 || true; }
rx=$(origin_x "$remote_table")
ry=$(origin_y "$remote_table")
plays=0
ending=""
for round in $(seq 150); do
    if [[ -n $(visible "$remote_pid" "^Orvane : Bid$") ]]; then
        ending="second hand"
        break
    fi
    if [[ -n $(visible "$host_pid" "^Orvane$") && -n $(visible "$remote_pid" "^Orvane$") ]]; then
        ending="match over"
        break
    fi
    kill -0 "$host_pid" 2>/dev/null && kill -0 "$remote_pid" 2>/dev/null || fail "a program ended during the hand"
    import -window root "$shots/now.ppm"
    for side in host remote; do
        if [[ $side == host ]]; then ox=$hx oy=$hy win=$host_table; else ox=$rx oy=$ry win=$remote_table; fi
        mapfile -t marker < <(pixels "$shots/now.ppm" $(turn_points "$ox" "$oy"))
        shown=0
        for c in "${marker[@]}"; do [[ $c != "$green" ]] && shown=1; done
        ((shown)) || continue
        mapfile -t slots < <(pixels "$shots/now.ppm" $(hand_points "$ox" "$oy"))
        for i in "${!slots[@]}"; do
            if [[ ${slots[$i]} != "$green" ]]; then
                click_in "$win" $(($(slot_x $((i + 3))) + 5)) $((hand_y + 50))
                plays=$((plays + 1))
                break
            fi
        done
    done
    ((plays == 10)) && import -window root "$shots/7-mid-hand.png"
    sleep 0.25
done
rm -f "$shots/now.ppm" "$shots/now.png"
[[ -n $ending ]] || fail "the hand did not end after $plays card clicks"
sleep 0.3
import -window root "$shots/8-hand-over.png"
echo "e2e-network: a whole hand played ($plays card clicks): $ending"
if [[ $ending == "match over" ]]; then
    # The hand reached the target: each copy shows its result box; OK leaves an idle table.
    for pid in "$host_pid" "$remote_pid"; do
        box=$(visible "$pid" "^Orvane$")
        keys_to "$box" Return
        wait_gone "$pid" "^Orvane$" 5 || fail "the result box of process $pid stayed after Enter"
    done
    sleep 0.3
    import -window root "$shots/9-after-the-match.png"
fi

if [[ $ending == "second hand" ]]; then
    # The host now waits for Bob's bid: Escape offers to leave the match, and Yes (the default)
    # leaves an idle table while the other copy is still in its bid dialog.
    keys_to "$host_table" Escape
    box=$(wait_window "$host_pid" "^Orvane$" 10) || fail "Escape during the wait asked nothing on the host"
    import -window root "$shots/9-leave-asked.png"
    keys_to "$box" Return
    wait_gone "$host_pid" "^Orvane$" 5 || { click_in "$box" 100 60; wait_gone "$host_pid" "^Orvane$" 5; } \
        || fail "the leave question stayed after Enter"
    table_cleared() {
        import -window root "$shots/10-left.png"
        [[ $(pixels "$shots/10-left.png" "$((hx + $(slot_x 3) + 5)),$((hy + hand_y + 50))") == "$green" ]]
    }
    within 10 table_cleared || fail "the host's table still shows a hand after leaving the match"
    echo "e2e-network: the host left the match with Escape"
fi

# Both copies are still there, each with its table.
for pid in "$host_pid" "$remote_pid"; do
    kill -0 "$pid" 2>/dev/null || fail "a program ended"
    [[ -n $(xdotool search --all --onlyvisible --pid "$pid" --name "Orvane v.1.10" 2>/dev/null || true) ]] \
        || fail "the table window of process $pid is gone"
done
echo "e2e-network: both tables still up; screenshots in $shots"
