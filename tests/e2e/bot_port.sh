#!/usr/bin/env bash
# The window joins a bot seat that hosts on another port than the game's, typed with the
# address into the connect box ("127.0.0.1:47335"), and plays a hand by the keyboard: the bot
# bids first, the window bids what the hint says (H, Enter), discards with Enter and Right when
# it holds the contract, and presses Enter on each of its turns until the bot's log scores the
# hand. Screenshots go to $E2E_SHOTS (default /tmp/orvane-e2e-botport).
# Usage: bot_port.sh path/to/orvane     Exit 77: skipped (port 47335 is busy).
set -euo pipefail

binary=${1:?usage: bot_port.sh path/to/orvane}
shots=${E2E_SHOTS:-/tmp/orvane-e2e-botport}
port=47335
mkdir -p "$shots"
export ORVANE_SETTINGS=$shots/settings.ini
rm -f "$ORVANE_SETTINGS" "${ORVANE_SETTINGS%.ini}-match.json" "$shots"/*.png "$shots"/*.log
hex=$(printf '%04X' "$port")
if awk -v p=":$hex\$" 'NR > 1 && $4 == "0A" && $2 ~ p { found = 1 } END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null; then
    echo "e2e-botport: SKIPPED: port $port is already in use on this machine"
    exit 77
fi
source "$(dirname "$0")/x11.sh"
e2e_begin e2e-botport
bot_pid=""
trap 'e2e_cleanup; if [[ -n $bot_pid ]]; then kill "$bot_pid" 2>/dev/null || true; fi' EXIT

# The bot seat: no window, its log on stderr.
env -u DISPLAY QT_QPA_PLATFORM= "$binary" --bot expert --host --port "$port" --name Bot --wait 120 2>"$shots/bot.log" &
bot_pid=$!
hosting=0
for _ in $(seq 600); do
    grep -q "waiting for a player on port $port" "$shots/bot.log" && { hosting=1; break; }
    kill -0 "$bot_pid" 2>/dev/null || break
    sleep 0.1
done
((hosting)) || { cat "$shots/bot.log"; echo "e2e-botport: FAILED: the bot did not host"; exit 1; }

"$binary" >"$shots/orvane.log" 2>&1 &
app_pid=$!
about=$(wait_window "About Orvane" 30) || fail "no About box"
keys_to "$about" Return
wait_gone "About Orvane" 10 || fail "Enter did not close the About box"
table=$(wait_window "Orvane v.1.10" 20) || fail "no table window"
eval "$(xdotool getwindowgeometry --shell "$table")"
table_x=$X
table_y=$Y
menu=$((HEIGHT - 464))

keys_to "$table" F3
dialog=$(wait_window "Orvane : Play in network" 10) || fail "F3 brought no network dialog"
click_in "$dialog" 130 80 # the address box
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "127.0.0.1:$port"
import -window root "$shots/1-connect-box.png"
click_in "$dialog" 99 104 # Connect
wait_gone "Orvane : Play in network" 20 || fail "the window did not connect to 127.0.0.1:$port"
echo "e2e-botport: connected to the bot on 127.0.0.1:$port"

# The colour of screenshot $1 at hand slot $2: "0,128,0" is bare cloth.
slot_colour() {
    pixel "$1" $((table_x + (1110 + 210 * $2) / 15 + 4)) $((table_y + menu + 349 + 90))
}
marker_x=$((table_x + 2 + 13))
marker_y=$((table_y + menu + 293 + 17))
bids=0
played=0
discarded=0
for _ in $(seq 900); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the hand"
    grep -q "^orvane bot: hand 1: " "$shots/bot.log" && break
    bid=$(xdotool search --onlyvisible --name "Orvane : Bid" 2>/dev/null | head -n1 || true)
    if [[ -n $bid ]]; then
        ((bids == 0)) || fail "a second bid dialog came before the bot scored the hand"
        import -window root "$shots/2-bid.png"
        keys_to "$bid" h Return
        wait_gone "Orvane : Bid" 10 || fail "H and Enter did not bid"
        bids=1
        continue
    fi
    import -window root "$shots/now.png"
    # Holding the contract, the kitty joins the hand: sixteen cards from slot 0.
    if ((discarded == 0)) && [[ $(slot_colour "$shots/now.png" 0) != "0,128,0" ]]; then
        cp "$shots/now.png" "$shots/3-kitty.png"
        for _ in 1 2 3 4 5 6; do
            keys_to "$table" Return Right
            sleep 0.3
        done
        discarded=1
        continue
    fi
    if [[ $(pixel "$shots/now.png" "$marker_x" "$marker_y") != "0,128,0" ]]; then
        keys_to "$table" Return
        played=$((played + 1))
    fi
    sleep 0.2
done
import -window root "$shots/4-hand-scored.png"
rm -f "$shots/now.png"
grep "^orvane bot: hand 1: " "$shots/bot.log" || { cat "$shots/bot.log"; fail "the bot never scored hand 1"; }
echo "e2e-botport: one hand played against the bot on port $port ($played presses of Enter); screenshots in $shots"
