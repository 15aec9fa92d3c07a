#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What sound costs in resident memory: Vroomtap with sound on against the same build with
# sound=0, under its own Xvfb and a PulseAudio of its own with a null sink. VmRSS is read
# as bench/startup-memory.sh reads it, half a second after the practice window is up (the
# mode choice answered by a real click), plus a second and a half after START is clicked:
# the countdown's first beep reads the sounds, loads the audio backend and opens the
# stream. Prints both medians and the growth (the goal: 3 MiB at most); exits non-zero
# when the goal is missed.
#   bench/sound-memory.sh [RUNS]        (5 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-5}
source bench/window-bench.sh
vroomtap_window_bench pulse || exit 1

# One start with the given sound setting: prints its resident memory in KiB.
measure() {
  local sound=$1 log=$work/probe.log pid rss window
  vroomtap_play_settings "sound=$sound"
  : >"$log"
  (cd "$play" && VROOMTAP_STARTUP_PROBE=1 exec "$root/$build/vroomtap" 2>"$log") &
  pid=$!
  window=$(xdotool search --sync --name 'モード選択' | head -1)
  xdotool mousemove --window "$window" 144 172 click 1
  for _ in $(seq 300); do grep -q '^shown [0-9]* Vroomtap' "$log" && break; sleep 0.02; done
  grep -q '^shown [0-9]* Vroomtap' "$log" || { echo "the practice window never showed:" >&2; cat "$log" >&2; exit 1; }
  sleep 0.5
  window=$(xdotool search --name '^Vroomtap' | head -1)
  xdotool mousemove --window "$window" 239 273 click 1  # START
  sleep 1.5
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/on"; : >"$work/off"
measure 1 >/dev/null  # warm the file cache
for _ in $(seq "$runs"); do
  measure 0 >>"$work/off"
  measure 1 >>"$work/on"
done
off=$(median <"$work/off")
on=$(median <"$work/on")
growth=$(awk -v a="$on" -v b="$off" 'BEGIN {printf "%.2f", (a - b) / 1024}')
printf 'resident memory (median of %d): sound on %s KiB, sound=0 %s KiB, growth %s MiB (goal 3 MiB at most)\n' \
  "$runs" "$on" "$off" "$growth"
awk -v g="$growth" 'BEGIN {exit !(g <= 3)}'
