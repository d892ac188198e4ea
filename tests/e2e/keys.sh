#!/usr/bin/env bash
# A whole hand by the keyboard alone in the real window on a virtual X display: Enter past the
# About box, F2 and Enter for the options, Down and Enter to bid 10 heart, Enter and Right to
# mark six discards, then Enter on each turn (the focus starts on the first card that may be
# played) until the ten tricks are out and the next hand's bid dialog comes up (or, when that
# hand decided the match, the result box, closed with Enter, and the offer of another match,
# answered No with N). No mouse.
# Screenshots go to $E2E_SHOTS (default /tmp/orvane-e2e-keys).
# Usage: keys.sh path/to/orvane
set -euo pipefail

binary=${1:?usage: keys.sh path/to/orvane}
shots=${E2E_SHOTS:-/tmp/orvane-e2e-keys}
mkdir -p "$shots"
# A settings file of its own: the run never touches the player's.
export ORVANE_SETTINGS=$shots/settings.ini
rm -f "$ORVANE_SETTINGS" "${ORVANE_SETTINGS%.ini}-match.json"
rm -f "$shots"/*.png "$shots"/*.log
source "$(dirname "$0")/x11.sh"
e2e_begin e2e-keys

"$binary" >"$shots/orvane.log" 2>&1 &
app_pid=$!

about=$(wait_window "About Orvane" 30) || fail "no About box"
keys_to "$about" Return
wait_gone "About Orvane" 10 || fail "Enter did not close the About box"
table=$(wait_window "Orvane v.1.10" 20) || fail "no table window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$table")"
table_x=$X
table_y=$Y
menu=$((HEIGHT - 464))

keys_to "$table" F2
options=$(wait_window "Orvane : Play against the computer" 10) || fail "F2 brought no options dialog"
keys_to "$options" Return
wait_gone "Orvane : Play against the computer" 10 || fail "Enter did not accept the options"
bid=$(wait_window "Orvane : Bid" 20) || fail "no bid dialog after the deal"
keys_to "$bid" Down Return
wait_gone "Orvane : Bid" 10 || fail "Enter did not bid"
# The colour of hand slot $2 in a fresh screenshot $1: "0,128,0" is bare cloth.
slot_colour() {
    import -window root "$1"
    pixel "$1" $((table_x + (1110 + 210 * $2) / 15 + 4)) $((table_y + menu + 349 + 90))
}
# Waits up to $3 seconds for slot $2 to be cloth ($1 = cloth) or covered ($1 = card).
wait_slot() {
    local colour
    for _ in $(seq $(($3 * 5))); do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the hand"
        colour=$(slot_colour "$shots/slot.png" "$2")
        [[ $1 == cloth && $colour == "0,128,0" ]] && return 0
        [[ $1 == card && $colour != "0,128,0" ]] && return 0
        sleep 0.2
    done
    return 1
}
# The kitty slides down and joins the hand: sixteen cards fill the row from slot 0.
wait_slot card 0 30 || fail "the kitty did not join the hand"
cp "$shots/slot.png" "$shots/1-sixteen.png"

for _ in 1 2 3 4 5 6; do
    keys_to "$table" Return Right
    sleep 0.3
done
# Ten cards again from slot 3: the slot before it is bare cloth.
wait_slot cloth 2 30 || fail "the discard did not end: a card still lies in slot 2"
mv "$shots/slot.png" "$shots/2-ten.png"
echo "e2e-keys: bid and discarded by keys"

# The local turn marker at 30, 4395 twips shows when a card may be played.
marker_x=$((table_x + 2 + 13))
marker_y=$((table_y + menu + 293 + 17))
played=0
for _ in $(seq 600); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the hand"
    result=$(xdotool search --onlyvisible --name "^Orvane$" 2>/dev/null | head -n1 || true)
    if [[ -n $result ]]; then
        import -window root "$shots/4-result.png"
        keys_to "$result" Return # the match is decided: the box says who won
        for _ in $(seq 100); do
            [[ $(xdotool search --onlyvisible --name "^Orvane$" 2>/dev/null | head -n1 || true) != "$result" ]] && break
            sleep 0.1
        done
        # Then another match is offered over the final table: N says No and leaves it.
        offer=$(wait_window "^Orvane$" 10) || fail "no other match was offered after the result box"
        [[ $offer != "$result" ]] || fail "Enter did not close the result box"
        import -window root "$shots/5-another-match.png"
        keys_to "$offer" n
        wait_gone "^Orvane$" 10 || fail "N did not answer the offer of another match"
        break
    fi
    if [[ -n $(xdotool search --onlyvisible --name "Orvane : Bid" 2>/dev/null || true) ]]; then
        break
    fi
    import -window root "$shots/turn.png"
    if [[ $(pixel "$shots/turn.png" "$marker_x" "$marker_y") != "0,128,0" ]]; then
        [[ $played -eq 0 ]] && cp "$shots/turn.png" "$shots/3-focus.png"
        keys_to "$table" Return
        played=$((played + 1))
        sleep 0.8
    else
        sleep 0.2
    fi
done
rm -f "$shots/turn.png"
[[ $played -ge 10 && $played -le 20 ]] || fail "$played presses of Enter for one hand"
if [[ ! -e $shots/4-result.png ]]; then
    next=$(wait_window "Orvane : Bid" 20) || fail "the hand did not end after $played presses of Enter"
    import -window root "$shots/4-next-hand.png"
    keys_to "$next" alt+p
    wait_gone "Orvane : Bid" 10 || fail "Alt+P did not pass"
fi
echo "e2e-keys: ten tricks played with Enter ($played presses)"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "e2e-keys: screenshots in $shots"
