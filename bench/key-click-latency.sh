#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Key-to-click latency on a real sound server: Vroomtap (Release) under its own Xvfb and a
# PulseAudio of its own with a null sink; the sink's monitor is recorded while xdotool
# types the keys of a practice run, and the time from each key to its click's onset is
# printed with their median (the goal: 30 ms or less).
#   bench/key-click-latency.sh [KEYS]      (40 unless given)
# A key's time is when xdotool, which sends the key and exits, has returned; a sample's
# time is when parec, reading the monitor in 2 ms steps, received it: when the server had
# mixed it into the sink, which is when a sound card would have been given it. The click's onset is the first sample half as loud again
# as the siren, which plays under it, ever was. Needs python3.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
keys=${1:-40}
source bench/window-bench.sh
vroomtap_window_bench pulse || exit 1
vroomtap_ensure_packages python3 || exit 1
(cd "$play" && VROOMTAP_TICK_LOG=1 exec "$root/$build/vroomtap" 2>"$work/vroomtap.log") &
app_pid=$!
mode=$(xdotool search --sync --name 'モード選択' | head -1)
sleep 1  # the sounds are read once the mode choice has been painted
xdotool mousemove --window "$mode" 144 172 click 1  # 総合練習
window=$(xdotool search --sync --name '^Vroomtap' | head -1)
sleep 0.5

python3 - "$window" "$keys" "$work" <<'PYEOF'
import statistics, subprocess, sys, threading, time

window, key_count, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
rate = 22050
samples = bytearray()
chunks = []  # (samples so far, monotonic time they arrived)
recorder = subprocess.Popen(["parec", "-d", "vroomtap_null.monitor", "--raw", "--format=s16le",
                             f"--rate={rate}", "--channels=1", "--latency-msec=2"],
                            stdout=subprocess.PIPE, bufsize=0)

def record():
    while True:
        chunk = recorder.stdout.read(256)
        if not chunk:
            return
        now = time.monotonic()
        samples.extend(chunk)
        chunks.append((len(samples) // 2, now))

thread = threading.Thread(target=record, daemon=True)
thread.start()
time.sleep(0.5)
# START, then the countdown: three seconds.
subprocess.run(["xdotool", "mousemove", "--window", window, "239", "273", "click", "1"], check=True)
time.sleep(3.6)
quiet_from = time.monotonic()
time.sleep(0.6)  # the siren alone, for the threshold
quiet_to = time.monotonic()

# The key each hit needs, as the program logs it (VROOMTAP_TICK_LOG): every key a click.
names = {"-": "minus", ",": "comma", ".": "period", "'": "apostrophe", " ": "space"}
def next_key():
    lines = [l for l in open(f"{work}/vroomtap.log") if l.startswith("vroomtap next-key ")]
    return lines[-1][len("vroomtap next-key "):].rstrip("\n") if lines else ""
key_times = []
for i in range(key_count):
    key = next_key()
    if not key:
        sys.exit("the program logged no next key")
    subprocess.run(["xdotool", "key", "--delay", "0", names.get(key, key)], check=True)
    key_times.append(time.monotonic())
    time.sleep(0.35)
time.sleep(0.3)
recorder.terminate()
thread.join(2)

import array, os
s = array.array("h", bytes(samples[: len(samples) // 2 * 2]))
import bisect
ends = [c[0] for c in chunks]
arrivals = [c[1] for c in chunks]
def index(t):  # the first sample that arrived at t or later
    k = bisect.bisect_left(arrivals, t)
    return min(len(s), ends[k - 1] if k > 0 else 0)
def arrival(i):  # when sample i arrived: when the server had mixed it
    return arrivals[bisect.bisect_right(ends, i)]
if os.environ.get("VROOMTAP_LATENCY_RECORDING"):  # to look at: raw s16le mono, and the keys
    open(os.environ["VROOMTAP_LATENCY_RECORDING"], "wb").write(s.tobytes())
    open(os.environ["VROOMTAP_LATENCY_RECORDING"] + ".keys", "w").write(
        "".join(f"{index(t)}\n" for t in key_times))
quiet = [abs(v) for v in s[index(quiet_from):index(quiet_to)]]
threshold = max(int(1.5 * max(quiet)), 200) if quiet else 200
latencies = []
for t in key_times:
    start, end = index(t), index(t + 0.3)
    onset = next((i for i in range(start, end) if abs(s[i]) > threshold), None)
    if onset is not None:
        latencies.append(arrival(onset) - t)
taken = sum(1 for l in open(f"{work}/vroomtap.log") if l.startswith("vroomtap next-key ")) - 1
if not latencies:
    sys.exit("no key was heard")
ms = sorted(1000 * x for x in latencies)
print(f"{len(ms)} of {key_count} keys heard ({taken} taken by the program); key to onset: median {statistics.median(ms):.1f} ms, "
      f"min {ms[0]:.1f} ms, max {ms[-1]:.1f} ms (threshold {threshold})")
PYEOF
