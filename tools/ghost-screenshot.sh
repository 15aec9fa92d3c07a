#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screenshot of a chase against the ghost of an earlier run (docs/ghost-chase.png), under
# its own Xvfb: in English at level 1 and half the distance, xdotool types one run fast by
# the keys the program logs (VROOMTAP_TICK_LOG), then a second one slower, and the window
# is taken by its id while the ghost of the first drives ahead. Needs python3.
#   tools/ghost-screenshot.sh [BUILD_DIR]     (build/ unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
cmake --build "$build" --target vroomtap -j 4 >/dev/null

source "$root/tools/xvfb-session.sh"
vroomtap_scratch_session
vroomtap_start_xvfb 1280x1024 || exit 1
vroomtap_ensure_packages python3 || exit 1

play=$work/play
mkdir -p "$play"
cp data/*.dat data/Roadguide*.hlp "$play/"
printf 'language=en\nsound=0\npractice_level=1\ndistance=50\nopponent=ghost\n' >"$play/settings.ini"
(cd "$play" && VROOMTAP_TICK_LOG=1 exec "$root/$build/vroomtap" 2>"$work/vroomtap.log") &
program_pid=$!
dialog=$(xdotool search --sync --onlyvisible --name 'Choose a mode' | head -1)
sleep 1
xdotool mousemove --window "$dialog" 144 172 click 1  # comprehensive practice
practice=$(xdotool search --sync --onlyvisible --name 'Vroomtap \(practice\)' | head -1)
sleep 1

python3 - "$practice" "$work" "$root/docs/ghost-chase.png" <<'PYEOF'
import subprocess, sys, time

window, work, shot = sys.argv[1:4]
names = {"-": "minus", ",": "comma", ".": "period", "'": "apostrophe", " ": "space"}

def log():
    return open(f"{work}/vroomtap.log").read().splitlines()

def next_key():
    lines = [l for l in log() if l.startswith("vroomtap next-key ")]
    return lines[-1][len("vroomtap next-key "):] if lines else ""

def ended(runs):
    return sum(1 for l in log() if "run-end" in l) >= runs

def run(seconds_a_key, runs, stop_after=None):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "key", "--window", window, "Return"], check=True)  # START
    time.sleep(3.6)  # the countdown
    started = time.monotonic()
    while not ended(runs):
        if stop_after is not None and time.monotonic() - started > stop_after:
            return
        key = next_key()
        subprocess.run(["xdotool", "key", "--delay", "0", names.get(key, key)], check=True)
        time.sleep(seconds_a_key)

run(0.16, 1)  # the ghost's run, fast
time.sleep(1)
subprocess.run(["xdotool", "key", "Return"], check=True)  # the result notice
time.sleep(1)
run(0.3, 2, stop_after=9)  # slower: the ghost pulls ahead
subprocess.run(["import", "-window", window, shot], check=True)
PYEOF
echo "docs/ghost-chase.png: $(identify -format '%wx%h' docs/ghost-chase.png)"
