#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a real Wayland compositor (sway, headless) with Qt drawing its own
# title bar, as under GNOME: the lesson window is opened by keys, and a screenshot of the
# compositor's output must show the road and the keyboard guide drawn. Then, on that
# desktop, the lesson window taken to the front while the lesson choice is open must hand
# the focus back to the choice, and F1 must bring the open help back to the front.
#   wayland_test.sh PROGRAM DATA_DIR PRELOAD CHECKER SCREENSHOT
# Exits 77 with one "SKIP: <reason>" line where the compositor cannot run.
set -uo pipefail
program=$1 data_dir=$2 preload=$3 checker=$4 screenshot=$5

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in sway grim wtype swaymsg; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  XDG_DATA_HOME=$work/home/.local/share
mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir -p "$HOME" "$work/play"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK QT_WAYLAND_DISABLE_WINDOWDECORATION QT_SCALE_FACTOR

# A keyboard-less, pointer-less headless output. Windows take the focus they ask for, as
# on GNOME; sway's own default, which only marks them urgent, comes for the help below.
cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1280x1024 position 0 0
xwayland disable
focus_on_window_activation focus
CONF
compositor=(sway -c "$work/sway.conf")
# sway refuses to run as root: as root it gets a user namespace of its own.
if [ "$(id -u)" -eq 0 ]; then
  command -v unshare >/dev/null || skip "running as root and unshare is not installed"
  compositor=(unshare -U --map-user=1000 --map-group=1000 "${compositor[@]}")
fi
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "${compositor[@]}" >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.1
done
socket=$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -1)
if [ -z "$socket" ]; then
  reason=$(grep -v '^$' "$work/sway.log" | tail -1)
  if [ -z "$reason" ] && ! kill -0 "${pids[0]}" 2>/dev/null; then
    wait "${pids[0]}"
    reason="it exited with status $?"
  fi
  skip "sway cannot start here: ${reason:-no Wayland socket after 10 s}"
fi
export WAYLAND_DISPLAY=$(basename "$socket") SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" | head -1)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The window names sway knows, one a line.
views() { swaymsg -t get_tree | sed -n 's/^ *"name": "\(.*\)",$/\1/p'; }
wait_for_view() {  # a pattern of its name
  for _ in $(seq 100); do
    views | grep -q -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
focused_is() {  # a pattern of the focused window's name
  swaymsg "[title=\"$1\" con_id=__focused__] nop" >/dev/null 2>&1
}
wait_for_focus() {  # the same; what the program asks for takes a moment
  for _ in $(seq 30); do
    focused_is "$1" && return 0
    sleep 0.1
  done
  return 1
}

# A keyboard stays plugged in while the test runs, or the program would get no keys.
wtype -s 120000 &
pids+=($!)

cp "$data_dir"/*.dat "$data_dir"/Roadguide*.hlp "$work/play/"
(cd "$work/play" && exec env LC_ALL=C.UTF-8 QT_QPA_PLATFORM=wayland LD_PRELOAD="$preload" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$program") >"$work/program.log" 2>&1 &
pids+=($!)

if ! wait_for_view "Choose a mode"; then
  fail "the mode choice did not come up"
  cat "$work/program.log"
  exit 1
fi
sleep 0.5
wtype 1
wait_for_view "^Vroomtap" || fail "the lesson window did not come up after the key 1"
sleep 1.5
grim "$screenshot" || fail "grim took no screenshot"

grep -q "hid zxdg_decoration_manager_v1" "$work/program.log" ||
  fail "the compositor's decorations were not hidden: Qt may not have drawn its own title bar"
if [ -f "$screenshot" ]; then
  "$checker" "$screenshot" || fail "the road or the keyboard guide is missing from the screenshot $screenshot"
fi

# START asks for the lesson; a click on the lesson window brings it over the dialog.
wtype -k Return
if wait_for_focus "^Choose a lesson$"; then
  swaymsg '[title="^Vroomtap"] focus' >/dev/null
  sleep 0.5
  wait_for_focus "^Choose a lesson$" || fail "the lesson choice stayed behind the lesson window it blocks"
  wtype -k Escape
else
  fail "START did not bring up the lesson choice"
fi

# F1 opens the help; the lesson window taken to the front, F1 brings the help back, on
# sway as it comes, which grants no window the focus it asks for.
wait_for_focus "^Vroomtap" || fail "the lesson window did not take the focus back"
swaymsg focus_on_window_activation urgent >/dev/null
wtype -k F1
if wait_for_focus "^Help$"; then
  swaymsg '[title="^Vroomtap"] focus' >/dev/null
  wait_for_focus "^Vroomtap" || fail "the lesson window could not be taken to the front"
  wtype -k F1
  wait_for_focus "^Help$" || fail "F1 left the open help behind the lesson window"
else
  fail "F1 did not open the help"
fi
if [ "$failures" -ne 0 ]; then
  echo "--- program:"
  cat "$work/program.log"
  exit 1
fi
echo "PASS: the road and the keyboard guide are drawn with Qt's own title bar ($screenshot);" \
  "the lesson choice and the help come to the front"
