# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that look at real windows (bench/startup-memory.sh,
# tools/scale-screenshots.sh): starts a private Xvfb of the given size, points DISPLAY at
# it and leaves its pid in xvfb_pid for the caller's clean-up. Installs what that needs
# as root (tools/ensure-packages.sh).
#   vroomtap_start_xvfb WIDTHxHEIGHT
# vroomtap_scratch_session makes a scratch folder in work and, on exit, stops the program
# whose pid is in program_pid and the server, and removes the folder.
# VROOMTAP_XVFB_DISPLAY (say :93) picks the display, where other people's servers may
# stand on the numbers a random pick could hit.
source "$(dirname "${BASH_SOURCE[0]}")/ensure-packages.sh"
vroomtap_start_xvfb() {
  # The server, xdpyinfo, and what the callers drive and photograph the windows with.
  vroomtap_ensure_packages xvfb x11-utils xdotool imagemagick || return 1
  local display=${VROOMTAP_XVFB_DISPLAY:-:$((90 + RANDOM % 200))}
  if xdpyinfo -display "$display" >/dev/null 2>&1; then
    echo "display $display is taken" >&2
    return 1
  fi
  Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; return 1; }
  unset QT_QPA_PLATFORM
}

vroomtap_scratch_session() {
  work=$(mktemp -d)
  xvfb_pid=
  program_pid=
  trap vroomtap_end_scratch_session EXIT
}
vroomtap_end_scratch_session() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
