#!/usr/bin/env bash
# Prints every figure we watch, in one run: the rules' per-call costs, whole hands, a
# network hand over loopback, and the real program's start-up time and peak memory under
# Xvfb. Figures only: nothing here passes or fails on a number.
# Usage: bench/run.sh [build-dir]   (default: build-bench, a Release build made here)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}
if [ ! -x "$build/app/orvane" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j"$(nproc)" >/dev/null
fi

echo "== Rules, per call"
"$build/bench/bench_rules" --benchmark_min_time=0.2 2>/dev/null | grep -E '^[a-zA-Z]'
echo
echo "== Whole hands, slides unpaced, players scripted"
"$build/bench/bench_hand" --benchmark_min_time=0.5 2>/dev/null | grep -E '^[a-zA-Z]'
echo
echo "== The Expert's thinking time per decision"
"$build/bench/bench_expert" 2>/dev/null
if [ -x "$build/bench/bench_net" ]; then
    echo
    echo "== A network hand over 127.0.0.1 (84 messages)"
    "$build/bench/bench_net" 2>/dev/null | grep -E '^[a-zA-Z]'
fi

echo
echo "== The program under Xvfb"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
now_ms() { date +%s%3N; }
wait_window() { # name, timeout in tenths of a millisecond loop
    for _ in $(seq 1 2000); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.005
    done
    return 1
}
start=$(now_ms)
"$build/app/orvane" >/dev/null 2>&1 &
pid=$!
wait_window '^About Orvane$|^Orvane$' || true
about=$(now_ms)
xdotool key Return
wait_window '^Orvane v\.1\.10$'
table=$(now_ms)
echo "start-up to the About box: $((about - start)) ms"
echo "start-up to the table window (OK pressed at once): $((table - start)) ms"
# Deal a hand and bid, so the card art is loaded and drawn, then read the peak.
xdotool key F2; sleep 0.5; xdotool key Return; sleep 1; xdotool key Return; sleep 2
echo "peak memory after a dealt hand and a bid: $(awk '/VmHWM/ {print $2, $3}' /proc/$pid/status)"
kill $pid
