#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the mode choice, the practice window and the game window at 1x and at 2x
# (QT_SCALE_FACTOR=2) under their own Xvfb, into docs/ (mode-1x.png, practice-2x.png …),
# and a check that every window at 2x is exactly twice its 1x size.
#   tools/scale-screenshots.sh [BUILD_DIR]     (build/ unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
cmake --build "$build" --target vroomtap -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

# Big enough for the game window at 2x where it places itself.
source "$root/tools/xvfb-session.sh"
vroomtap_scratch_session
vroomtap_start_xvfb 2560x1600 || exit 1

# Starts the program at a scale in a fresh play directory.
start() {
  local scale=$1 play=$work/play-$1
  rm -rf "$play"
  mkdir -p "$play"
  cp data/*.dat data/Roadguide*.hlp "$play/"
  echo language=ja >"$play/settings.ini"  # the windows are found by their Japanese titles
  (cd "$play" && QT_SCALE_FACTOR=$scale exec "$root/$build/vroomtap" 2>/dev/null) &
  program_pid=$!
}

stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

# Waits for a window whose title matches, lets it paint, saves it and prints its size.
shoot() {
  local title=$1 file=$2 id
  id=$(xdotool search --sync --onlyvisible --name "$title" | head -1)
  sleep 1
  import -window "$id" "$file"
  identify -format '%wx%h' "$file"
}

declare -A size
for scale in 1 2; do
  start "$scale"
  size[mode-$scale]=$(shoot 'モード選択' "docs/mode-${scale}x.png")
  dialog=$(xdotool search --onlyvisible --name 'モード選択' | head -1)
  xdotool mousemove --window "$dialog" $((144 * scale)) $((172 * scale)) click 1  # 総合練習
  size[practice-$scale]=$(shoot '総合練習' "docs/practice-${scale}x.png")
  stop

  start "$scale"
  dialog=$(xdotool search --sync --onlyvisible --name 'モード選択' | head -1)
  sleep 1
  xdotool mousemove --window "$dialog" $((144 * scale)) $((212 * scale)) click 1  # ゲーム
  size[game-$scale]=$(shoot 'ゲームモード' "docs/game-${scale}x.png")
  stop
done

status=0
for window in mode practice game; do
  one=${size[$window-1]} two=${size[$window-2]}
  if [ "$((2 * ${one%x*}))x$((2 * ${one#*x}))" = "$two" ]; then
    echo "$window: ${one} at 1x, ${two} at 2x (exactly twice)"
  else
    echo "$window: ${one} at 1x, ${two} at 2x: NOT twice"
    status=1
  fi
done
exit "$status"
