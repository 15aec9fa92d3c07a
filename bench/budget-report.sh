#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds vroomtap-bench in Release, runs every benchmark five times and prints each
# median as a share of the time it has to fit in:
#   a practice tick (and the practice frame drawn in it)   50 ms
#   a game tick (and the game frame drawn in it)           10 ms
#   anything the user waits on between two frames          16.7 ms (keys, loads, saves, the chart)
#   a key with sound on                                     0.167 ms (1 % of a frame)
#   a key typed with an imported romaji table, and the start
#   of an item with one (the key that ends an item starts it) 0.167 ms (1 % of a frame)
#   a run written to the history at the end of the run     30 ms
#   opening the history (at start, or in a history window)  200 ms
#   importing 100 KB of the user's own text                  2 s
#   loading a 10,000-item own-text set at START              50 ms
# Output is a Markdown table, ready for the README. Extra arguments go to the benchmark
# program (e.g. --benchmark_filter=Load). Needs python3, and pulseaudio for the key with
# sound, which plays on a null sink of a PulseAudio started here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VROOMTAP_BENCH_BUILD:-build-bench}
source tools/ensure-packages.sh
vroomtap_ensure_packages python3 || exit 1

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vroomtap-bench -j 2 >/dev/null
json="$build/bench-results.json"
source bench/pulse-session.sh
trap vroomtap_stop_pulse EXIT
vroomtap_start_pulse
QT_QPA_PLATFORM=offscreen "$build/bench/vroomtap-bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$json" --benchmark_out_format=json \
  "$@" >/dev/null

python3 - "$json" <<'EOF'
import json, re, sys

# First match wins; the budget is in milliseconds.
BUDGETS = [
    (r"KeyWithSound|ImportedTable(Key|ItemStart)", 1000.0 / 60.0 / 100.0, "1 % of a frame"),
    (r"Practice(Tick|Frame)|RenderDrawList270", 50.0, "practice tick"),
    (r"Game(Tick|Frame)|RenderDrawList300", 10.0, "game tick"),
    (r"RecordRunToHistory", 30.0, "history write"),
    (r"ImportText100k", 2000.0, "own-text import"),
    (r"LoadOwnText10k", 50.0, "own-text START"),
    (r"FindGhost", 1000.0 / 60.0, "frame"),
    (r"10k$", 200.0, "history window"),
    (r".", 1000.0 / 60.0, "frame"),
]
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

results = json.load(open(sys.argv[1]))
context = results["context"]
print(f"Vroomtap built Release; {context.get('num_cpus', '?')} CPUs at "
      f"{context.get('mhz_per_cpu', '?')} MHz; medians of 5 repetitions\n")
print("| Benchmark | Median | Budget | Share of budget |")
print("|---|---:|---:|---:|")
worst = 0.0
for b in results["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"]
    ms = b["real_time"] * TO_MS[b["time_unit"]]
    budget, label = next((ms_, l) for p, ms_, l in BUDGETS if re.search(p, name))
    share = 100.0 * ms / budget
    worst = max(worst, share)
    shown = f"{ms * 1000:.2f} µs" if ms < 1 else f"{ms:.2f} ms"
    print(f"| {name} | {shown} | {budget:.1f} ms ({label}) | {share:.3f} % |")
print(f"\nLargest share: {worst:.3f} %")
sys.exit(0 if worst < 100.0 else 1)
EOF
