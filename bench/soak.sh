#!/usr/bin/env bash
# The soak: bot against bot over 127.0.0.1, one match after another for a fixed time (no new
# match starts after it). Prints the matches played, how many ended with mirrored results on
# both sides, and the hosting bot's peak memory and open descriptors in the first match and in
# the last. Figures only: nothing here passes or fails on a number.
# Usage: bench/soak.sh path/to/orvane   (ORVANE_SOAK_SECONDS, default 20)
set -euo pipefail
orvane=$1
seconds=${ORVANE_SOAK_SECONDS:-20}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export -n DISPLAY
unset QT_QPA_PLATFORM
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
# Follows process $1 until it ends, leaving in $2 the last peak RSS (kB) read and the most
# descriptors seen open.
follow() {
    local pid=$1 out=$2 peak=0 fds=0 n
    while [ -r "/proc/$pid/status" ]; do
        peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo "$peak")
        n=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
        ((n > fds)) && fds=$n
        echo "${peak:-0} $fds" >"$out"
        sleep 0.05
    done
}
# Waits (at most half a minute) for a line matching $2 in file $1.
wait_for() {
    for _ in $(seq 1 300); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

played=0 mirrored=0 failed=0 first="" last=""
started=$SECONDS
while ((SECONDS - started < seconds)); do
    port=$(free_port)
    : >"$work/host.log"
    "$orvane" --bot expert --host --port "$port" --name Ada --wait 60 2>"$work/host.log" &
    host=$!
    follow "$host" "$work/host.mem" &
    follower=$!
    if ! wait_for "$work/host.log" "waiting for a player"; then
        kill "$host" 2>/dev/null || true
        failed=$((failed + 1))
        continue
    fi
    remote=0
    "$orvane" --bot expert --connect 127.0.0.1 --port "$port" --name Bob --wait 60 2>"$work/remote.log" || remote=$?
    hoststatus=0
    wait "$host" || hoststatus=$?
    wait "$follower" 2>/dev/null || true
    played=$((played + 1))
    hostEnd=$(grep '^orvane bot: the match is over' "$work/host.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\1 \2/')
    remoteEnd=$(grep '^orvane bot: the match is over' "$work/remote.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\2 \1/')
    if [ "$hoststatus" -eq 0 ] && [ "$remote" -eq 0 ] && [ -n "$hostEnd" ] && [ "$hostEnd" = "$remoteEnd" ]; then
        mirrored=$((mirrored + 1))
    else
        failed=$((failed + 1))
        echo "soak: match $played ended $hoststatus/$remote: '$hostEnd' / '$remoteEnd'" >&2
        tail -n 3 "$work/host.log" "$work/remote.log" >&2
    fi
    read -r peak fds <"$work/host.mem" || true
    [ -z "$first" ] && first="$peak $fds"
    last="$peak $fds"
done
read -r firstPeak firstFds <<<"${first:-? ?}"
read -r lastPeak lastFds <<<"${last:-? ?}"
mb() { if [[ $1 =~ ^[0-9]+$ ]]; then echo $(($1 / 1024)); else echo "?"; fi; }
echo "soak: $played bot-against-bot matches over 127.0.0.1 in $((SECONDS - started)) s (${seconds} s asked), $mirrored with mirrored results, $failed not"
echo "soak: the hosting bot's peak RSS, first / last match: $(mb "$firstPeak") / $(mb "$lastPeak") MB; descriptors open: $firstFds / $lastFds"
