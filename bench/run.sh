#!/usr/bin/env bash
# Prints every figure we watch, in one run: the rules' per-call costs, whole hands, a
# network hand over loopback, a soak of bot-against-bot matches, and the real program's
# start-up time and peak memory under Xvfb. Figures only: nothing here passes or fails on a number.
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
echo "== The exact solver: whole ten-card deals from the first lead, one core"
"$build/bench/bench_solver" 2>/dev/null
echo
echo "== The Expert's thinking time per decision"
"$build/bench/bench_expert" 2>/dev/null
echo
echo "== From a stop (new game, undo, leave, close) to the thinking worker idle (goal: 50 ms at most)"
"$build/bench/bench_think" 2>/dev/null
if [ -x "$build/bench/bench_net" ]; then
    echo
    echo "== A network hand over 127.0.0.1 (84 messages)"
    "$build/bench/bench_net" 2>/dev/null | grep -E '^[a-zA-Z]'
fi

echo
echo "== The table window painted whole at 1920 x 1080 (goal: a repaint in 8 ms at most)"
"$build/bench/bench_repaint" --benchmark_min_time=0.5 2>/dev/null | grep -E '^[a-zA-Z]'
echo "== Soak: bot against bot over 127.0.0.1 for ${ORVANE_SOAK_SECONDS:-20} s (ORVANE_SOAK_SECONDS)"
"$here/bench/soak.sh" "$build/app/orvane"

echo
echo "== The program under Xvfb"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
# The program runs with settings of its own, so the figures never read or change the player's.
settings_dir=$(mktemp -d)
export ORVANE_SETTINGS=$settings_dir/orvane.ini
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$settings_dir"' EXIT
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
wait $pid 2>/dev/null || true

# Start-up against a bare Qt program, several runs each, the median of each: the ratio says how
# much the game itself adds to what Qt costs anyway.
runs=${ORVANE_STARTUP_RUNS:-7}
startup_log=$(mktemp)
startup_ms() { # window-name regex, then the program and its arguments
    local name=$1 started ended shown
    shift
    started=$(now_ms)
    "$@" >/dev/null 2>"$startup_log" &
    local p=$!
    shown=1
    for _ in $(seq 1 2000); do
        xdotool search --all --onlyvisible --pid "$p" --name "$name" >/dev/null 2>&1 && { shown=0; break; }
        kill -0 "$p" 2>/dev/null || break
        sleep 0.005
    done
    ended=$(now_ms)
    kill "$p" 2>/dev/null || true
    local status=0
    wait "$p" 2>/dev/null || status=$?
    # 143: ended by our kill. Anything else is worth seeing, though it is no figure.
    if ((status != 0 && status != 143)); then
        echo "$1 ended with status $status: $(tail -n 2 "$startup_log")" >&2
    fi
    if ((shown == 0)); then echo $((ended - started)); fi
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
if [ -x "$build/bench/bench_bare_label" ]; then
    # Taken in turns, so that a busy moment of the machine weighs on both alike.
    bare_runs=() about_runs=()
    for _ in $(seq "$runs"); do
        bare_runs+=("$(startup_ms '^Bare label$' "$build/bench/bench_bare_label")")
        about_runs+=("$(startup_ms '^About Orvane$|^Orvane$' "$build/app/orvane")")
    done
    bare=$(printf '%s\n' "${bare_runs[@]}" | grep . | median)
    about=$(printf '%s\n' "${about_runs[@]}" | grep . | median)
    echo "start-up to the first window, bare label, median of $runs: ${bare:-?} ms"
    echo "start-up to the About box, median of $runs: ${about:-?} ms"
    if [ -n "$bare" ] && [ -n "$about" ]; then
        awk -v a="$about" -v b="$bare" 'BEGIN { printf "start-up ratio, About box / bare label: %.2f\n", a / b }'
    fi
else
    echo "start-up ratio: $build/bench/bench_bare_label is not built"
fi
rm -f "$startup_log"
