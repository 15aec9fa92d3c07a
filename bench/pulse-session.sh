# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that play sound (bench/budget-report.sh, bench/window-bench.sh):
# starts a PulseAudio of its own in a temporary directory
# with one null sink, vroomtap_null, points PULSE_SERVER at it and leaves pulse_pid and
# pulse_dir for vroomtap_stop_pulse. Works as root, without D-Bus or a display.
vroomtap_start_pulse() {
  pulse_dir=$(mktemp -d)
  HOME=$pulse_dir XDG_RUNTIME_DIR=$pulse_dir PULSE_RUNTIME_PATH=$pulse_dir \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=vroomtap_null rate=22050" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/native" \
    >"$pulse_dir/pulse.log" 2>&1 &
  pulse_pid=$!
  export PULSE_SERVER=unix:$pulse_dir/native
  for _ in $(seq 150); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "pulseaudio did not start:" >&2
  cat "$pulse_dir/pulse.log" >&2
  return 1
}

vroomtap_stop_pulse() {
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  [ -n "${pulse_dir:-}" ] && rm -rf "$pulse_dir"
  pulse_pid= pulse_dir=
}
