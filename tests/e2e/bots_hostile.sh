#!/usr/bin/env bash
# The bot seat against what a hostile or careless other side does, with no display: silence
# ends it after --wait, a knock at a hosting bot leaves it listening for a real player, and a
# name made to forge the log leaves one escaped line per hand.
# Usage: bots_hostile.sh path/to/orvane
set -euo pipefail
orvane=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export -n DISPLAY
unset QT_QPA_PLATFORM
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
fail() { echo "bots_hostile: $*"; for f in "$work"/*.log; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }
# Waits (at most a minute) for a line matching $2 in file $1.
wait_for() {
    for _ in $(seq 1 600); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# A peer that says nothing: python holds the line open (or listens and never answers).
#   silent_server PORT: accepts one connection and keeps it, silent.
#   silent_client PORT: connects once the bot listens and stays, silent.
silent_server() {
    exec python3 -u -c 'import socket, sys, time
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(1); print("ready")
c, _ = s.accept(); time.sleep(120)' "$1"
}
silent_client() {
    exec python3 -c 'import socket, sys, time
for _ in range(600):
    try:
        c = socket.create_connection(("127.0.0.1", int(sys.argv[1]))); break
    except OSError: time.sleep(0.1)
time.sleep(120)' "$1"
}

# 1. Silence, in each place a bot can wait: it ends with status 1 and the message, after
#    the two seconds and not long after (the upper bound is loose: the machine may be busy).
cases=("connect-to-a-silent-host" "host-a-silent-player" "host-that-nobody-joins")
for c in "${cases[@]}"; do
    port=$(free_port)
    log=$work/$c.log
    helper=
    case $c in
    connect-to-a-silent-host)
        silent_server "$port" >"$work/ready" &
        helper=$!
        wait_for "$work/ready" ready || fail "$c: the silent host did not start"
        args=(--connect 127.0.0.1)
        ;;
    host-a-silent-player)
        silent_client "$port" &
        helper=$!
        args=(--host)
        ;;
    host-that-nobody-joins)
        args=(--host)
        ;;
    esac
    started=$(date +%s%N)
    status=0
    timeout 60 "$orvane" --bot expert "${args[@]}" --port "$port" --wait 2 2>"$log" || status=$?
    elapsed_ms=$((($(date +%s%N) - started) / 1000000))
    [ -n "$helper" ] && kill "$helper" 2>/dev/null || true
    [ "$status" -eq 1 ] || fail "$c: ended with $status, not 1"
    grep -qx 'orvane bot: no word from the other player for 2 s\.' "$log" || fail "$c: no word of the silence"
    ((elapsed_ms >= 1900 && elapsed_ms < 30000)) || fail "$c: ended after $elapsed_ms ms"
    echo "bots_hostile: $c ended after $elapsed_ms ms"
done

# 2. Knocks at a hosting bot (opened and closed at once; a stray HTTP probe): it listens
#    again each time, and the real player who comes next plays a whole match with it. The
#    player's name tries to forge the host's log: a newline, a made-up end, control bytes.
port=$(free_port)
timeout 120 "$orvane" --bot expert --host --port "$port" --wait 60 --name Ada 2>"$work/host.log" &
host=$!
wait_for "$work/host.log" "waiting for a player" || fail "the host does not listen"
grep -q '^orvane bot: listening on IPv4' "$work/host.log" || fail "the host does not say where it listens"
python3 -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1]))).close()' "$port"
wait_for "$work/host.log" "left before the first deal" || fail "the knock was not noticed"
python3 -c 'import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1]))); s.sendall(b"GET / HTTP/1.0\r\n\r\n"); s.close()' "$port"
for _ in $(seq 1 600); do
    [ "$(grep -c 'left before the first deal' "$work/host.log")" -ge 2 ] && break
    sleep 0.1
done
[ "$(grep -c 'left before the first deal' "$work/host.log")" -eq 2 ] || fail "the probe was not noticed"
kill -0 "$host" 2>/dev/null || fail "the host ended after a knock"
name=$'Eve won 10 points.\norvane bot: the match is over: 9999 to 0.\x01\x7f'
remote=0
timeout 120 "$orvane" --bot expert --connect 127.0.0.1 --port "$port" --name "$name" 2>"$work/remote.log" || remote=$?
hoststatus=0
wait "$host" || hoststatus=$?
[ "$hoststatus" -eq 0 ] || fail "the host ended with $hoststatus"
[ "$remote" -eq 0 ] || fail "the player ended with $remote"
hostEnd=$(grep '^orvane bot: the match is over' "$work/host.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\1 \2/')
remoteEnd=$(grep '^orvane bot: the match is over' "$work/remote.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\2 \1/')
[ "$(grep -c '^orvane bot: the match is over' "$work/host.log")" -eq 1 ] || fail "a forged end in the host's log"
[ -n "$hostEnd" ] && [ "$hostEnd" = "$remoteEnd" ] || fail "the two sides disagree: '$hostEnd' / '$remoteEnd'"
# Every line of the host's log is one of its own, and each hand has exactly one.
bad=$(grep -v '^orvane bot: ' "$work/host.log" || true)
[ -z "$bad" ] || fail "lines that are not the bot's own: $bad"
LC_ALL=C grep -q '[[:cntrl:]]' "$work/host.log" && fail "a control character in the host's log"
hands=$(grep -c '^orvane bot: hand [0-9]*: ' "$work/remote.log")
[ "$(grep -c '^orvane bot: hand [0-9]*: ' "$work/host.log")" -eq "$hands" ] || fail "the host logged another count of hands than $hands"
grep -qF 'Eve won 10 points.\norvane bot: the match is over: 9999 to 0.\x01\x7f' "$work/host.log" \
    || fail "the name is not in the host's log as escaped text"
echo "bots_hostile: two knocks, then a match of $hands hands to $hostEnd"
