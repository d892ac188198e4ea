#!/usr/bin/env bash
# The window in French and in German: the real program on a virtual X display, with the
# accessibility bus of a private session, started under LANGUAGE=fr and then LANGUAGE=de. It
# passes the About box, starts a game against the computer, passes in the bid dialog and plays
# the hand out with Enter on each turn. At every step the texts of the accessibility tree (menus,
# dialogs, the status line and the table, screen-reader names of the cards included) are read
# and must hold no English word; the window titles too. Exit 77: skipped (no accessibility
# bus or python3-dbus/-gi here).
# Usage: i18n.sh path/to/orvane
set -euo pipefail

binary=${1:?usage: i18n.sh path/to/orvane}
shots=${E2E_SHOTS:-$(mktemp -d /tmp/orvane-e2e-i18n.XXXXXX)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
launcher=/usr/libexec/at-spi-bus-launcher
if [[ ! -x $launcher ]] || ! command -v dbus-run-session >/dev/null \
    || ! /usr/bin/python3 -c 'import dbus, gi' 2>/dev/null; then
    echo "e2e-i18n: SKIPPED: no accessibility bus, dbus-run-session or python3-dbus/-gi"
    exit 77
fi
if [[ -z ${ORVANE_IN_SESSION:-} ]]; then
    ORVANE_IN_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

xvfb_pid=""
app_pid=""
bus_pid=""
cleanup() {
    for pid in $app_pid $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
display=""
lang=""
fail() {
    echo "e2e-i18n: FAILED ($lang): $*"
    [[ -s $shots/orvane-$lang.log ]] && sed "s/^/e2e-i18n: orvane: /" "$shots/orvane-$lang.log"
    DISPLAY=$display import -window root "$shots/failure-$lang.png" 2>/dev/null || true
    echo "e2e-i18n: the screen at that moment: $shots/failure-$lang.png"
    exit 1
}
source "$here/x11.sh"
start_xvfb 1024x768x24 || exit 1
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$launcher" --launch-immediately >"$shots/bus.log" 2>&1 &
bus_pid=$!

# Words of the English window that no French or German text holds. Names of the players are
# the translated defaults; card codes ("JK", "10") and "Orvane" are no words of either.
english='\b(the|The|You|Your|Wait|Choose|cards?|Cards?|tricks?|Tricks?|Hint|passes|bids|Bid|Game|New|Play|against|computer|network|Undo|Claim|Verify|rules|Exit|View|Full|Help|About|Minimize|Opponent|Last|hand|Hand|Statistics|Leave|match|heart|hearts|diamonds?|clubs?|spades?|trumps|of|and|Queen|King|Jack|Ace|playable|Cancel|name|reach|Traditional|Original|Reversed|Dealing|won|Passed|make|defeat|Kitty|decks|Sorry|sure|Yes|No|Status|line|back)\b'

# Reads every text the program shows now (the accessibility tree) into $shots/$1.txt, and
# fails on an English word in it. The bus may take a moment to come up on a busy machine:
# an empty reading is taken again.
no_english() {
    local file=$shots/$lang-$1.txt
    for _ in $(seq 100); do
        /usr/bin/python3 "$here/atspi_texts.py" >"$file" 2>"$shots/atspi.err" || true
        grep -q "$2" "$file" && break
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        sleep 0.2
    done
    grep -q "$2" "$file" || fail "$1: \"$2\" never showed in the accessibility tree (see $file)"
    if grep -P "$english" "$file" >"$shots/english.txt"; then
        sed 's/^/e2e-i18n: English: /' "$shots/english.txt"
        fail "$1: English text in the window"
    fi
}

# Window titles: the program's, whatever else is up.
titles_without_english() {
    local id name
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null || true)
        if grep -qP "$english" <<<"$name"; then
            fail "English window title \"$name\""
        fi
    done
}

# The command line's help and a complaint, printed before any window: in the language too.
help_without_english() {
    local out
    out=$(LANGUAGE=$lang LANG=C LC_ALL= LC_MESSAGES= "$binary" --help 2>&1; LANGUAGE=$lang LANG=C LC_ALL= LC_MESSAGES= "$binary" --port 3 2>&1 || true)
    if grep -P '\b(Usage|Show|With|the|Keep|Play|player|match|needs|goes|See)\b' <<<"$out" >"$shots/english.txt"; then
        sed 's/^/e2e-i18n: English: /' "$shots/english.txt"
        fail "English text in the command line's help"
    fi
}

# The hand is over: the next hand's bid dialog, or the box at the end of the match, is up.
hand_over() {
    [[ -n $(xdotool search --onlyvisible --name "$bid_title" 2>/dev/null || true) ]] \
        || [[ -n $(xdotool search --onlyvisible --name "^Orvane$" 2>/dev/null || true) ]]
}

play_hand() {
    export ORVANE_SETTINGS=$shots/settings-$lang.ini
    rm -f "$ORVANE_SETTINGS" "${ORVANE_SETTINGS%.ini}-match.json"
    help_without_english
    LANGUAGE=$lang LANG=C LC_ALL= LC_MESSAGES= "$binary" >"$shots/orvane-$lang.log" 2>&1 &
    app_pid=$!
    about=$(wait_window "$about_title" 60) || fail "no About box"
    no_english about "$about_title"
    titles_without_english
    keys_to "$about" Return
    table=$(wait_window "Orvane v.1.10" 20) || fail "no table window"
    no_english table "$menu_word"
    keys_to "$table" F2
    options=$(wait_window "$options_title" 10) || fail "F2 brought no options dialog"
    no_english options "$options_word"
    titles_without_english
    import -window root "$shots/$lang-1-options.png"
    keys_to "$options" Return
    bid=$(wait_window "$bid_title" 20) || fail "no bid dialog"
    no_english bid "$pass_word"
    titles_without_english
    import -window root "$shots/$lang-2-bid.png"
    keys_to "$bid" alt+p
    wait_gone "$bid_title" 10 || fail "Alt+P did not pass"
    # The computer holds the contract and leads; the player answers with Enter whenever the
    # turn marker shows, until the ten tricks are out: the next hand's bid dialog, or the end
    # of the match.
    local played=0 over=0 file=$shots/$lang-turn.txt
    for _ in $(seq 1200); do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the hand"
        hand_over && { over=1; break; }
        /usr/bin/python3 "$here/atspi_texts.py" >"$file" 2>/dev/null || true
        if grep -qP "\t$turn_name\t" "$file"; then
            if grep -P "$english" "$file" >"$shots/english.txt"; then
                sed 's/^/e2e-i18n: English: /' "$shots/english.txt"
                fail "English text on the table during the hand"
            fi
            ((played == 0)) && import -window root "$shots/$lang-3-turn.png"
            keys_to "$table" Return
            played=$((played + 1))
            # The card leaves the hand: the turn passes before the next reading. The marker
            # stays beside a player who took the last trick: the next hand's bid dialog, or the
            # end box, tells that the hand is over, and no key may reach them.
            local reading
            for reading in $(seq 300); do
                hand_over && { over=1; break; }
                /usr/bin/python3 "$here/atspi_texts.py" >"$file" 2>/dev/null || true
                grep -qP "\t$turn_name\t" "$file" || break
                # Still the player's turn after a while: the focus went elsewhere.
                ((reading % 20 == 0)) && ! hand_over && keys_to "$table" Home Return
            done
            ((over)) && break
        fi
    done
    # A press of Enter that went on to the next turn is not counted: the hand's end is what
    # tells that the ten tricks were played.
    ((over)) || fail "the hand did not end ($played turns of the player seen)"
    ((played >= 1)) || fail "the player's turn was never seen"
    import -window root "$shots/$lang-4-end.png"
    no_english end "$last_hand"
    titles_without_english
    echo "e2e-i18n: $lang: a hand played ($played turns of the player seen), no English text seen"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

# The pass button as the language's translation file words it, without its mnemonic.
translation_of() {
    /usr/bin/python3 - "$here/../../translations/orvane_$1.ts" "$2" <<'PY'
import sys
import xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter("message"):
    if message.findtext("source") == sys.argv[2]:
        print(message.findtext("translation").replace("&", ""))
        break
PY
}

lang=fr
about_title="propos d.Orvane" menu_word="Partie" options_title="Orvane : Jouer contre" options_word="Noms des joueurs"
bid_title="Orvane : Ench" pass_word=$(translation_of fr "I &pass") turn_name="À vous de jouer" last_hand="Dernière donne"
play_hand
lang=de
about_title="ber Orvane" menu_word="Spiel" options_title="Orvane: Gegen den Computer" options_word="Namen der Spieler"
bid_title="Orvane: Gebot" pass_word=$(translation_of de "I &pass") turn_name="Sie sind am Zug" last_hand="Letztes Spiel"
play_hand
echo "e2e-i18n: screenshots and readings in $shots"
