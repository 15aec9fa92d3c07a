#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resident memory of Vroomtap over histories of about 1,000, 20,000 and 100,000 runs.
#   DISPLAY=:N bench/history-size-memory.sh [PROGRAM] [RUNS]
# PROGRAM: the program to start (build/vroomtap unless given); RUNS: starts per size (3
# unless given). Each size's history.db is written by vroomtap-history-sample beside
# PROGRAM (the days asked for are the runs wanted over its two runs a day). VmRSS is read
# 1.5 s after the program's first window is up, by then the history's writer has opened
# and checked the file; the median of the starts is printed per size.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
program=$(realpath "${1:-build/vroomtap}")
runs=${2:-3}
sample=$root/build/tools/history_sample/vroomtap-history-sample
[ -n "${DISPLAY:-}" ] || { echo "set DISPLAY to an X server (Xvfb :N)" >&2; exit 1; }
[ -x "$sample" ] || { echo "build $sample first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

for wanted in 1000 20000 100000; do
  play=$work/play-$wanted
  mkdir -p "$play"
  cp "$root"/data/*.dat "$play"/
  made=$("$sample" "$play/history.db" --days $((wanted * 100 / 207)) | awk '{print $1}')
  rss=()
  for _ in $(seq "$runs"); do
    (cd "$play" && exec "$program" >/dev/null 2>&1) &
    pid=$!
    xdotool search --sync --pid "$pid" >/dev/null
    sleep 1.5
    rss+=("$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
  echo "$made runs: $(printf '%s\n' "${rss[@]}" | median) KiB (${rss[*]})"
done
