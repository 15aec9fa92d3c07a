# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that measure the real program in a window (bench/startup-memory.sh,
# bench/sound-memory.sh, bench/sound-wakeups.sh, bench/key-click-latency.sh), from the
# checkout's root with root set to it.
#   vroomtap_window_bench [pulse] [TARGET...]
# Builds the targets (vroomtap unless given) in $build (build-bench in Release, unless
# VROOMTAP_BENCH_BUILD names a build directory, which is used as it is), starts a private
# Xvfb and, with "pulse", a PulseAudio of its own with a null sink, and makes $play, a play
# directory with the shipped files in $work. At exit $app_pid (when set), the servers and
# $work go.
#   vroomtap_play_settings [LINE...]
# Writes $play/settings.ini: Japanese, whatever the machine's locale (the scripts find the
# windows by their Japanese titles), and the lines given.
vroomtap_window_bench() {
  local pulse=
  if [ "${1:-}" = pulse ]; then
    pulse=1
    shift
  fi
  build=${VROOMTAP_BENCH_BUILD:-build-bench}
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target "${@:-vroomtap}" -j "$(nproc)" >/dev/null

  work=$(mktemp -d)
  xvfb_pid= app_pid=
  trap vroomtap_window_bench_cleanup EXIT
  source "$root/tools/xvfb-session.sh"
  source "$root/bench/pulse-session.sh"
  vroomtap_start_xvfb 1280x1024 || return 1
  if [ -n "$pulse" ]; then vroomtap_start_pulse || return 1; fi

  play=$work/play
  mkdir -p "$play"
  cp data/*.dat data/Roadguide.hlp "$play/"
  vroomtap_play_settings
}

vroomtap_play_settings() {
  printf '%s\n' language=ja "$@" >"$play/settings.ini"
}

vroomtap_window_bench_cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  vroomtap_stop_pulse
  rm -rf "$work"
}
