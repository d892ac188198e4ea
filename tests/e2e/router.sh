#!/usr/bin/env bash
# A match across a home router, in network namespaces this test makes and removes itself:
#
#   home 192.168.77.2 --- router 192.168.77.1 | 11.22.33.1 (nftables masquerade, miniupnpd) --- outside 11.22.33.2
#
# The bot seat hosts in home with --open-router and must say "Give your friend: 11.22.33.1:PORT";
# a second bot seat in outside connects there and a whole match is played; once the host has
# ended, the router holds no mapping. The links join the namespaces only to each other: nothing
# reaches the machine's own network, a real router or the Internet. (11.22.33.0/24 is used
# because miniupnpd refuses an outside address it takes for reserved.)
# Needs root, ip, nft and miniupnpd (Debian's miniupnpd-nftables); exits 77, skipped, without.
# Usage: router.sh path/to/orvane
set -euo pipefail
orvane=$1
port=7335

skip() {
    echo "router: skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "network namespaces need root"
for tool in ip nft miniupnpd; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

name="ovr$$"
work=$(mktemp -d)
cleanup() {
    local status=$?
    # The jobs are the bot seats and miniupnpd itself (ip netns exec runs it in its place).
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    for n in home router outside; do ip netns del "$name-$n" 2>/dev/null || true; done
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT
ip netns add "$name-home" 2>/dev/null || skip "this machine does not let us make network namespaces"
for n in router outside; do ip netns add "$name-$n"; done
for n in home router outside; do ip -n "$name-$n" link set lo up; done
ip link add "$name-h0" netns "$name-home" type veth peer name "$name-r0" netns "$name-router" ||
    skip "this kernel gives no virtual links between namespaces"
ip link add "$name-r1" netns "$name-router" type veth peer name "$name-o0" netns "$name-outside"
ip -n "$name-home" addr add 192.168.77.2/24 dev "$name-h0"
ip -n "$name-router" addr add 192.168.77.1/24 dev "$name-r0"
ip -n "$name-router" addr add 11.22.33.1/24 dev "$name-r1"
ip -n "$name-outside" addr add 11.22.33.2/24 dev "$name-o0"
ip -n "$name-home" link set "$name-h0" up
ip -n "$name-router" link set "$name-r0" up
ip -n "$name-router" link set "$name-r1" up
ip -n "$name-outside" link set "$name-o0" up
ip -n "$name-home" route add default via 192.168.77.1
ip netns exec "$name-router" sysctl -qw net.ipv4.ip_forward=1 || skip "the router namespace cannot forward"

# The tables miniupnpd fills (Debian's nft_init.sh would make them, but cannot run as shipped).
ip netns exec "$name-router" nft -f - <<NFT || skip "this kernel has no nftables NAT"
table inet filter {
  chain forward {
    type filter hook forward priority 0; policy accept;
    jump miniupnpd
  }
  chain miniupnpd {
  }
  chain prerouting {
    type nat hook prerouting priority -100; policy accept;
    jump prerouting_miniupnpd
  }
  chain postrouting {
    type nat hook postrouting priority 100; policy accept;
    jump postrouting_miniupnpd
    oifname "$name-r1" masquerade
  }
  chain prerouting_miniupnpd {
  }
  chain postrouting_miniupnpd {
  }
}
NFT
# enable_natpmp answers NAT-PMP and PCP alike.
cat >"$work/miniupnpd.conf" <<CONF
ext_ifname=$name-r1
listening_ip=$name-r0
enable_natpmp=yes
enable_upnp=no
ext_ip=11.22.33.1
secure_mode=yes
system_uptime=yes
allow 1024-65535 192.168.77.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
ip netns exec "$name-router" miniupnpd -f "$work/miniupnpd.conf" -P "$work/miniupnpd.pid" -d >"$work/miniupnpd.log" 2>&1 &

# $1 what, $2 seconds, then the command that must come true.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local end=$((SECONDS + seconds))
    until "$@"; do
        if [ $SECONDS -ge $end ]; then
            echo "router: $what did not happen within $seconds s"
            cat "$work"/*.log
            exit 1
        fi
        sleep 0.1
    done
}
wait_for "miniupnpd listening" 30 grep -q "Listening for NAT-PMP/PCP" "$work/miniupnpd.log"

mappings() {
    ip netns exec "$name-router" nft list chain inet filter prerouting_miniupnpd
}

export -n DISPLAY
unset QT_QPA_PLATFORM
ip netns exec "$name-home" timeout 240 "$orvane" --bot expert --host --port "$port" --open-router --name Home \
    --wait 120 2>"$work/host.log" &
host=$!
host_says_mapping() {
    kill -0 "$host" 2>/dev/null || { cat "$work"/*.log; echo "router: the host ended before it had a mapping"; exit 1; }
    grep -q "Give your friend: 11.22.33.1:$port" "$work/host.log"
}
wait_for "the host's mapping" 60 host_says_mapping
# Read whole before grep looks: grep -q stopping early must not break the pipe under pipefail.
held=$(mappings)
grep -q "dport $port" <<<"$held" || { echo "router: the router holds no mapping of port $port"; echo "$held"; exit 1; }

ip netns exec "$name-outside" timeout 240 "$orvane" --bot expert --connect 11.22.33.1 --port "$port" --name Outside \
    --wait 120 2>"$work/outside.log" && remote=0 || remote=$?
wait $host && hoststatus=0 || hoststatus=$?
cat "$work/host.log" "$work/outside.log"
[ "$hoststatus" -eq 0 ] || { echo "router: the host ended with $hoststatus"; exit 1; }
[ "$remote" -eq 0 ] || { echo "router: the outside player ended with $remote"; exit 1; }
hostEnd=$(grep 'the match is over' "$work/host.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\1 \2/')
outsideEnd=$(grep 'the match is over' "$work/outside.log" | sed 's/.*over: \([0-9]*\) to \([0-9]*\)./\2 \1/')
[ -n "$hostEnd" ] && [ "$hostEnd" = "$outsideEnd" ] || { echo "router: the two sides disagree: '$hostEnd' / '$outsideEnd'"; exit 1; }
held=$(mappings)
if grep -q "dport $port" <<<"$held"; then
    echo "router: the mapping outlived the host"
    echo "$held"
    exit 1
fi
echo "router: one match played across the router to $hostEnd; the mapping is gone"
