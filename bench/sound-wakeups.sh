#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What sound costs an idle program in wake-ups: Vroomtap (Release) left in the practice
# window with nothing sounding, sound on against sound=0, under its own Xvfb and a
# PulseAudio of its own with a null sink. Each thread's context switches (voluntary and
# not, from /proc) are read over SECONDS seconds, from two seconds after the window is up
# (the sounds read, the stream opened and gone quiet), and printed a second: the windows'
# thread, the audio thread ("vroomtap sound") and the whole program.
#   bench/sound-wakeups.sh [SECONDS]      (5 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-5}
source bench/window-bench.sh
vroomtap_window_bench pulse || exit 1

# Every thread of a process: "tid name switches", the switches voluntary and not.
switches() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v tid="${task##*/}" -v name="$(tr ' ' _ <"$task/comm")" \
      '/^(non)?voluntary_ctxt_switches:/ {n += $2} END {print tid, name, n}' "$task/status"
  done
}

measure() {
  local sound=$1 log=$work/probe.log pid window
  vroomtap_play_settings "sound=$sound"
  : >"$log"
  (cd "$play" && VROOMTAP_STARTUP_PROBE=1 exec "$root/$build/vroomtap" 2>"$log") &
  pid=$!
  window=$(xdotool search --sync --name 'モード選択' | head -1)
  xdotool mousemove --window "$window" 144 172 click 1
  for _ in $(seq 300); do grep -q '^shown [0-9]* Vroomtap' "$log" && break; sleep 0.02; done
  grep -q '^shown [0-9]* Vroomtap' "$log" || { echo "the practice window never showed:" >&2; cat "$log" >&2; exit 1; }
  sleep 2
  switches "$pid" >"$work/before"
  sleep "$seconds"
  switches "$pid" >"$work/after"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v pid="$pid" -v s="$seconds" -v sound="$sound" '
    NR == FNR {before[$1] = $3; next}
    {d = $3 - before[$1]; all += d}
    $1 == pid {main = d; next}
    $2 == "vroomtap_sound" {audio = d; has_audio = 1; next}
    d > 0 {others = others sprintf(" %s %.1f/s", $2, d / s)}
    END {printf "sound=%s: windows thread %.1f/s, audio thread %s, whole program %.1f/s (others:%s)\n", sound,
         main / s, has_audio ? sprintf("%.1f/s", audio / s) : "none", all / s, others ? others : " none"}' \
    "$work/before" "$work/after"
}

measure 0
measure 1
