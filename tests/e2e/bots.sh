#!/usr/bin/env bash
# Two bot seats play one whole network match over 127.0.0.1 with no display: one hosts, the
# other connects. Both must end with status 0 and agree on the final score.
# Usage: bots.sh path/to/orvane
set -euo pipefail
orvane=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export -n DISPLAY
unset QT_QPA_PLATFORM
timeout 120 "$orvane" --bot expert --host --port "$port" --name Ada 2>"$work/host.log" &
host=$!
# The host listens at once; the other side tries again while it is not there yet.
for _ in $(seq 1 50); do
    if timeout 120 "$orvane" --bot expert --connect 127.0.0.1 --port "$port" --name Bob 2>"$work/remote.log"; then
        remote=0
        break
    fi
    remote=$?
    grep -q "cannot connect" "$work/remote.log" || break
    sleep 0.1
done
wait $host && hoststatus=0 || hoststatus=$?
cat "$work/host.log" "$work/remote.log"
[ "$hoststatus" -eq 0 ] || { echo "bots: the host ended with $hoststatus"; exit 1; }
[ "$remote" -eq 0 ] || { echo "bots: the remote side ended with $remote"; exit 1; }
hostEnd=$(grep 'the match is over' "$work/host.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\1 \2/')
remoteEnd=$(grep 'the match is over' "$work/remote.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\2 \1/')
[ -n "$hostEnd" ] && [ "$hostEnd" = "$remoteEnd" ] || { echo "bots: the two sides disagree: '$hostEnd' / '$remoteEnd'"; exit 1; }
grep -q '^orvane bot: hand 1: ' "$work/host.log" || { echo "bots: no hand logged"; exit 1; }
# A bad line is refused with status 2, and a connection nobody answers fails cleanly.
set +e
"$orvane" --bot expert >/dev/null 2>&1; [ $? -eq 2 ] || { echo "bots: a bot without --host or --connect was not refused"; exit 1; }
timeout 60 "$orvane" --bot expert --connect 127.0.0.1 --port "$port" 2>/dev/null; [ $? -eq 1 ] || { echo "bots: a failed connection did not end with 1"; exit 1; }
echo "bots: one match played to $hostEnd"
