#!/usr/bin/env bash
# Start-up time and resident memory of Vroomtap against a bare Qt Widgets window, under
# Xvfb, both built in Release and started the same way.
#   bench/startup-memory.sh [RUNS]        (7 unless given)
# Start-up: from just before the process is started to the first paint of its first
# window (Vroomtap's mode choice; the bare window), as the programs' start-up probe
# reports it. Memory: VmRSS half a second after Vroomtap's practice window is up (the
# mode choice answered by a real click) and after the bare window is up.
# Prints both medians and their ratios; exits non-zero when a ratio misses its goal
# (start-up 1.10, memory 1.15).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-7}
source bench/window-bench.sh
vroomtap_window_bench vroomtap vroomtap-bare-window || exit 1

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

# One start of a program: prints "startup_ms rss_kib".
measure() {
  local kind=$1 log=$work/probe.log start shown pid rss window
  : >"$log"
  start=$(date +%s%6N)
  if [ "$kind" = vroomtap ]; then
    (cd "$play" && VROOMTAP_STARTUP_PROBE=1 exec "$root/$build/vroomtap" 2>"$log") &
  else
    VROOMTAP_STARTUP_PROBE=1 "$root/$build/bench/vroomtap-bare-window" 2>"$log" &
  fi
  pid=$!
  shown=$(wait_shown "$log" "")
  if [ "$kind" = vroomtap ]; then
    window=$(xdotool search --sync --name 'モード選択' | head -1)
    xdotool mousemove --window "$window" 144 172 click 1
    wait_shown "$log" 'Vroomtap' >/dev/null
  fi
  sleep 0.5
  rss=$(rss_kib "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( (shown - start) / 1000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/vroomtap" ; : >"$work/bare"
measure bare >/dev/null  # warm the file cache for both
measure vroomtap >/dev/null
for _ in $(seq "$runs"); do
  measure bare >>"$work/bare"
  measure vroomtap >>"$work/vroomtap"
done

bare_ms=$(awk '{print $1}' "$work/bare" | median)
app_ms=$(awk '{print $1}' "$work/vroomtap" | median)
bare_rss=$(awk '{print $2}' "$work/bare" | median)
app_rss=$(awk '{print $2}' "$work/vroomtap" | median)
time_ratio=$(awk -v a="$app_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')
rss_ratio=$(awk -v a="$app_rss" -v b="$bare_rss" 'BEGIN {printf "%.2f", a / b}')
printf 'start-up to first window (median of %d): vroomtap %s ms, bare Qt window %s ms, ratio %s (goal 1.10)\n' \
  "$runs" "$app_ms" "$bare_ms" "$time_ratio"
printf 'resident memory (median of %d): vroomtap %.1f MiB with the practice window up, bare Qt window %.1f MiB, ratio %s (goal 1.15)\n' \
  "$runs" "$(awk -v k="$app_rss" 'BEGIN {print k / 1024}')" "$(awk -v k="$bare_rss" 'BEGIN {print k / 1024}')" "$rss_ratio"
awk -v t="$time_ratio" -v m="$rss_ratio" 'BEGIN {exit !(t <= 1.10 && m <= 1.15)}'
