#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and resident memory of Vroomtap against a bare Qt Widgets window with a
# Japanese label in the program's face (bench/bare_window.cpp), under Xvfb and, for sound
# on, a PulseAudio of its own with a null sink, all built in Release and started the same
# way, in alternating rounds.
#   bench/startup-memory.sh [RUNS]        (7 unless given)
# Start-up: from just before the process is started to the first paint of its first
# window (Vroomtap's mode choice; the bare window), as the programs' start-up probe
# reports it. Memory: VmRSS half a second after Vroomtap's practice window is up (the
# mode choice answered by a real click) and after the bare window is up, Vroomtap once
# with sound=0 and once with sound on.
# Prints the medians and their ratios; exits non-zero when a ratio misses its goal
# (start-up 1.10; memory 1.15 with sound=0, 1.20 with sound on).
#   VROOMTAP_SMAPS=DIR also leaves DIR/<kind>.smaps, the last round's /proc/PID/smaps of
#   each kind, for bench/memory-by-mapping.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-7}
source bench/window-bench.sh
vroomtap_window_bench pulse vroomtap vroomtap-bare-window || exit 1

# Waits until the probe log names a window (a pattern) and prints its time in µs.
wait_shown() {
  local log=$1 pattern=$2 line
  for _ in $(seq 300); do
    line=$(grep -m1 "^shown [0-9]* $pattern" "$log" || true)
    if [ -n "$line" ]; then
      awk '{print $2}' <<<"$line"
      return 0
    fi
    sleep 0.02
  done
  echo "no window matching '$pattern' was shown; the program said:" >&2
  cat "$log" >&2
  return 1
}

rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

# One start of a program (bare, quiet: Vroomtap with sound=0, sound: with sound on):
# prints "startup_ms rss_kib".
measure() {
  local kind=$1 log=$work/probe.log start shown pid rss window
  : >"$log"
  case $kind in
    quiet) vroomtap_play_settings sound=0 ;;
    sound) vroomtap_play_settings sound=1 ;;
  esac
  start=$(date +%s%6N)
  if [ "$kind" = bare ]; then
    VROOMTAP_STARTUP_PROBE=1 "$root/$build/bench/vroomtap-bare-window" 2>"$log" &
  else
    (cd "$play" && VROOMTAP_STARTUP_PROBE=1 exec "$root/$build/vroomtap" 2>"$log") &
  fi
  pid=$!
  shown=$(wait_shown "$log" "")
  if [ "$kind" != bare ]; then
    window=$(xdotool search --sync --name 'モード選択' | head -1)
    xdotool mousemove --window "$window" 144 172 click 1
    wait_shown "$log" 'Vroomtap' >/dev/null
  fi
  sleep 0.5
  rss=$(rss_kib "$pid")
  if [ -n "${VROOMTAP_SMAPS:-}" ]; then cp "/proc/$pid/smaps" "$VROOMTAP_SMAPS/$kind.smaps"; fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( (shown - start) / 1000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

kinds=(bare quiet sound)
for kind in "${kinds[@]}"; do
  : >"$work/$kind"
  measure "$kind" >/dev/null  # warms the file cache
done
for _ in $(seq "$runs"); do
  for kind in "${kinds[@]}"; do measure "$kind" >>"$work/$kind"; done
done

for kind in "${kinds[@]}"; do
  declare "${kind}_ms=$(awk '{print $1}' "$work/$kind" | median)"
  declare "${kind}_rss=$(awk '{print $2}' "$work/$kind" | median)"
done
time_ratio=$(ratio "$quiet_ms" "$bare_ms")
quiet_ratio=$(ratio "$quiet_rss" "$bare_rss")
sound_ratio=$(ratio "$sound_rss" "$bare_rss")
printf 'load average (1, 5, 15 min) as measured: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
printf 'start-up to first window (median of %d): vroomtap %s ms (sound on %s ms), bare Qt window %s ms, ratio %s (goal 1.10)\n' \
  "$runs" "$quiet_ms" "$sound_ms" "$bare_ms" "$time_ratio"
printf 'resident memory (median of %d) with the practice window up: vroomtap sound=0 %s MiB, ratio %s (goal 1.15); sound on %s MiB, ratio %s (goal 1.20); bare Qt window %s MiB\n' \
  "$runs" "$(mib "$quiet_rss")" "$quiet_ratio" "$(mib "$sound_rss")" "$sound_ratio" "$(mib "$bare_rss")"
awk -v t="$time_ratio" -v q="$quiet_ratio" -v s="$sound_ratio" 'BEGIN {exit !(t <= 1.10 && q <= 1.15 && s <= 1.20)}'
