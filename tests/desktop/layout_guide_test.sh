#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard guide on a real X server whose keymap is another layout: the program, left
# to find the layout itself, must draw that one, and a typist who presses exactly the key
# the guide lights (by its keycode, with Shift where the guide says so) must type a whole
# run without a miss. The lit key is read from the tick log ("lit-key"), the run's
# figures too ("run-end").
#   layout_guide_test.sh PROGRAM DATA_DIR RUN EXPECTED XKB_LAYOUT XKB_VARIANT [POSITIONS]
# RUN is "practice" (comprehensive practice, words), "lesson N" or "own FILE" (practice
# through the own text FILE, a set of "text<TAB>reading" lines). EXPECTED is the
# settings name of the layout the guide must draw (de, fr, dvorak, ...); XKB_VARIANT "-"
# for none. POSITIONS, a list of keycodes, are the only keys the run may light (a
# lesson's fingers).
# With VROOMTAP_GUIDE_SCREENSHOT set, the practice window is photographed there mid-run,
# after VROOMTAP_GUIDE_SCREENSHOT_AT keys (30 unless set).
# VROOMTAP_GUIDE_SETTINGS adds settings.ini lines (space-separated: input_method=kana);
# VROOMTAP_GUIDE_MUST_PRESS names keys the run must have asked for, as pressed
# ("shift+52 34": Shift and the key at 52, then the key at 34).
# Exits 77 with one "SKIP: <reason>" line where there is no X server or xdotool to drive.
set -uo pipefail
program=$1 data_dir=$2 run=$3 expected=$4 xkb_layout=$5 xkb_variant=$6 positions=${7:-}
[ "$xkb_variant" = - ] && xkb_variant=

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in Xvfb xdpyinfo xdotool setxkbmap python3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display nobody else has (other people's servers stand on some numbers).
display=
for _ in $(seq 20); do
  n=$((300 + RANDOM % 400))
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
done
[ -n "$display" ] || skip "no free display number"
# -noreset: an X server with no client left starts afresh, with the keymap it started
# with, so setxkbmap's keymap would be gone before the program connects.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || skip "Xvfb did not start on $display: $(tail -1 "$work/xvfb.log")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XKB_DEFAULT_LAYOUT XKB_DEFAULT_VARIANT
# xdotool matches the Japanese window titles only in a UTF-8 locale.
export LC_ALL=C.UTF-8

variant_args=()
[ -n "$xkb_variant" ] && variant_args=(-variant "$xkb_variant")
if ! setxkbmap -layout "$xkb_layout" "${variant_args[@]}" >"$work/setxkbmap.log" 2>&1; then
  echo "setxkbmap -layout $xkb_layout ${variant_args[*]} failed:"
  cat "$work/setxkbmap.log"
  exit 1
fi

play=$work/play
mkdir -p "$play"
cp "$data_dir"/*.dat "$data_dir"/Roadguide.hlp "$play/"
printf '%s\n' language=ja keyboard_guide_practice=1 sound=0 ${VROOMTAP_GUIDE_SETTINGS:-} >"$play/settings.ini"
if [ "${run%% *}" = own ]; then
  mkdir -p "$play/texts"
  cp "${run#own }" "$play/texts/"
fi
(cd "$play" && VROOMTAP_TICK_LOG=1 exec "$program" 2>"$work/vroomtap.log") &
pids+=($!)

mode=$(timeout 20 xdotool search --sync --name 'モード選択' | head -1)
[ -n "$mode" ] || { echo "the mode choice did not open"; tail -5 "$work/vroomtap.log"; exit 1; }
sleep 1
xdotool mousemove --window "$mode" 10 10
if [ "$run" = practice ] || [ "${run%% *}" = own ]; then
  xdotool key 2  # 総合練習
else
  xdotool key 1  # レッスン
fi
window=$(timeout 20 xdotool search --sync --name '^Vroomtap' | head -1)
[ -n "$window" ] || { echo "the practice window did not open"; exit 1; }
sleep 0.5
if [ "${run%% *}" = own ]; then
  # PLAYモード → 自分の文章 → its one set (the menu opened by a click: no window manager
  # gives the window the focus Alt needs)
  xdotool mousemove --window "$window" 118 8 click 1
  sleep 0.5
  xdotool key t
  sleep 0.3
  xdotool key Return
  sleep 0.5
  case $(xdotool getwindowname "$window") in
    *自分の文章*) ;;
    *) echo "the own text was not chosen: $(xdotool getwindowname "$window")"; exit 1 ;;
  esac
fi
xdotool mousemove --window "$window" 239 273 click 1  # START
if [ "${run%% *}" = lesson ]; then
  lesson=$(timeout 20 xdotool search --sync --name 'レッスン選択' | head -1)
  [ -n "$lesson" ] || { echo "the lesson choice did not open"; exit 1; }
  sleep 0.5
  xdotool mousemove --window "$lesson" 10 10 key "${run#lesson }"
fi

python3 - "$work/vroomtap.log" "$expected" "$window" "$positions" "${VROOMTAP_GUIDE_MUST_PRESS:-}" <<'PYEOF'
import os, subprocess, sys, time

log, expected, window = sys.argv[1], sys.argv[2], sys.argv[3]
allowed = set(sys.argv[4].split())
must_press = set(sys.argv[5].split())
pressed = set()
screenshot = os.environ.get("VROOMTAP_GUIDE_SCREENSHOT")
screenshot_at = int(os.environ.get("VROOMTAP_GUIDE_SCREENSHOT_AT", "30"))

def lines(kind):
    # The next key is logged as its byte, a kana one too.
    return [l.split()[2:] for l in open(log, encoding="latin-1") if l.startswith(f"vroomtap {kind} ")]

deadline = time.monotonic() + 150
presses = 0
taken = len(lines("next-key"))
while time.monotonic() < deadline:
    ends = lines("run-end")
    if ends:
        break
    lit = lines("lit-key")
    if not lit or lit[-1][2] == "none":  # the countdown, or between runs
        time.sleep(0.05)
        continue
    _, layout, position, level = lit[-1][:4]
    if layout != expected:
        sys.exit(f"the guide draws the {layout} keyboard, not {expected}")
    if allowed and position not in allowed:
        sys.exit(f"the run lit the key {position}, none of its fingers' keys")
    key = f"shift+{position}" if level == "shift" else position
    subprocess.run(["xdotool", "key", "--delay", "0", key], check=True)
    presses += 1
    pressed.add(key)
    if presses == screenshot_at and screenshot:
        subprocess.run(["import", "-window", window, screenshot], check=False)
    # The program logs the next key after every key it takes, and lights it right after.
    wait_until = time.monotonic() + 3
    while len(lines("next-key")) == taken and time.monotonic() < wait_until:
        time.sleep(0.01)
    if len(lines("next-key")) == taken and not lines("run-end"):
        sys.exit(f"the program took no key after {presses} presses (the last: {key})")
    taken = len(lines("next-key"))
    time.sleep(0.03)
else:
    sys.exit(f"the run did not end in time ({presses} keys pressed)")

figures = dict(zip(ends[-1][1::2], ends[-1][2::2]))
hits, misses = int(figures["hits"]), int(figures["misses"])
print(f"{expected}: {presses} keys pressed, {hits} hits, {misses} misses, the run {figures['outcome']}")
if misses or hits == 0:
    sys.exit(f"following the guide on {expected} missed {misses} of {hits + misses} keys")
if must_press - pressed:
    sys.exit(f"the run never asked for {' '.join(sorted(must_press - pressed))}")
PYEOF
