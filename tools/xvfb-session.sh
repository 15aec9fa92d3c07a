# Sourced by the scripts that look at real windows (bench/startup-memory.sh,
# tools/scale-screenshots.sh): starts a private Xvfb of the given size, points DISPLAY at
# it and leaves its pid in xvfb_pid for the caller's clean-up.
#   vroomtap_start_xvfb WIDTHxHEIGHT
vroomtap_start_xvfb() {
  local display=:$((90 + RANDOM % 200))
  Xvfb "$display" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; return 1; }
  unset QT_QPA_PLATFORM
}
