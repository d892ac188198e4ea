#!/usr/bin/env bash
# The real program on a virtual X display: the About box comes up first, Enter brings the table,
# F2 and the options' OK deal a hand, a pass lets the computer lead, and the ten cards of the
# hand lie face up. Screenshots of each step go to e2e-shots/ in the working directory.
# Usage: run.sh path/to/orvane
set -euo pipefail

binary=${1:?usage: run.sh path/to/orvane}
shots=${E2E_SHOTS:-$PWD/e2e-shots}
mkdir -p "$shots"
# A settings file of the run's own, fresh each time: the player's own are never read or changed.
export ORVANE_SETTINGS=$shots/settings.ini
rm -f "$ORVANE_SETTINGS" "${ORVANE_SETTINGS%.ini}-match.json"
source "$(dirname "$0")/x11.sh"
e2e_begin e2e

"$binary" >"$shots/orvane.log" 2>&1 &
app_pid=$!

about=$(wait_window "About Orvane" 30) || fail "no About box"
import -window root "$shots/1-about.png"
[[ -z $(xdotool search --onlyvisible --name "Orvane v.1.10" 2>/dev/null || true) ]] \
    || fail "the table showed before the About box was closed"
echo "e2e: About box up"

keys_to "$about" Return
if ! wait_gone "About Orvane" 5; then
    # No keyboard focus without a window manager on some set-ups: click OK instead.
    click_in "$about" 116 122
    wait_gone "About Orvane" 10 || fail "the About box stayed after OK"
fi
table=$(wait_window "Orvane v.1.10" 20) || fail "no table window after OK"
sleep 0.5
import -window root "$shots/2-table.png"
eval "$(xdotool getwindowgeometry --shell "$table")"
table_x=$X
table_y=$Y
menu=$((HEIGHT - 464))
[[ $WIDTH -eq 459 ]] || fail "the table window is $WIDTH pixels wide, not 459"
[[ $(pixel "$shots/2-table.png" $((table_x + 230)) $((table_y + menu + 200))) == "0,128,0" ]] \
    || fail "the table is not green"
echo "e2e: table window up, ${WIDTH}x${HEIGHT} at $table_x,$table_y"

keys_to "$table" F2
options=$(wait_window "Orvane : Play against the computer" 10) || fail "F2 brought no options dialog"
keys_to "$options" Return
if ! wait_gone "Orvane : Play against the computer" 5; then
    click_in "$options" 95 205
    wait_gone "Orvane : Play against the computer" 10 || fail "the options dialog stayed after OK"
fi
bid=$(wait_window "Orvane : Bid" 20) || fail "no bid dialog after the deal"
import -window root "$shots/3-bid.png"
click_in "$bid" 43 235 # I pass
wait_gone "Orvane : Bid" 10 || fail "the bid dialog stayed after I pass"
# The kitty slides away and the computer leads: wait for its card on the trick.
trick_x=$((table_x + 178 + 35))
trick_y=$((table_y + menu + 114 + 48))
for _ in $(seq 150); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the hand"
    import -window root "$shots/4-hand.png"
    [[ $(pixel "$shots/4-hand.png" "$trick_x" "$trick_y") != "0,128,0" ]] && break
    sleep 0.2
done

# The ten cards of the hand: the left edge of each is a white card face in the hand row.
for k in $(seq 0 9); do
    x=$((table_x + (1110 + 210 * (k + 3)) / 15 + 4))
    y=$((table_y + menu + 349 + 90))
    colour=$(pixel "$shots/4-hand.png" "$x" "$y")
    [[ $colour != "0,128,0" ]] || fail "no card in slot $k of the hand row ($x,$y is green)"
done
# The computer's lead on the trick.
[[ $(pixel "$shots/4-hand.png" "$trick_x" "$trick_y") != "0,128,0" ]] \
    || fail "no card on the trick"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the hand"
echo "e2e: a hand dealt, the computer led, ten cards in the hand row"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "e2e: screenshots in $shots"
