#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of what a learner sees, at 1x and at 2x (QT_SCALE_FACTOR=2), under their own
# Xvfb, into docs/: the meanings line under a practice run (learner-meanings-1x.png), the
# reading over each word with the kana being typed marked (learner-furigana-…), the game
# with each word's reading and romaji under it on the cross (learner-game-readings-…), the
# kana chart (learner-kana-chart-…), the progress window's goal, streak and calendar over
# a sample history (learner-progress-…), each window taken by its id; and the game in
# English without them (english-game.png, 1x).
#   tools/learner-screenshots.sh [BUILD_DIR]     (build/ unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
cmake --build "$build" --target vroomtap vroomtap-history-sample -j 6 >/dev/null

source "$root/tools/xvfb-session.sh"
vroomtap_scratch_session
vroomtap_start_xvfb 2560x1600 || exit 1

# The program in English at a scale, in a fresh play directory with a sample history;
# "game" to choose the game at the mode question, comprehensive practice otherwise.
start() {
  local scale=$1 mode=${2:-practice} play=$work/play-$1
  rm -rf "$play"
  mkdir -p "$play"
  cp data/*.dat data/Roadguide*.hlp "$play/"
  printf 'language=en\nshow_reading=1\nshow_meanings=1\n' >"$play/settings.ini"
  [ -n "${plain_game:-}" ] || printf 'game_show_reading=1\ngame_show_romaji=1\n' >>"$play/settings.ini"
  # One short sentence with ん and っ, whose keys are known: 百円玉を拾った.
  if [ -n "${one_item:-}" ]; then
    LC_ALL=C grep -a -F "$(printf '百円玉を拾った' | iconv -f UTF-8 -t CP932)" data/word1.dat | head -1 >"$play/word1.dat"
  fi
  "$root/$build/tools/history_sample/vroomtap-history-sample" "$play/history.db" --days 120 >/dev/null
  (cd "$play" && QT_SCALE_FACTOR=$scale exec "$root/$build/vroomtap" 2>/dev/null) &
  program_pid=$!
  local dialog
  dialog=$(xdotool search --sync --onlyvisible --name 'Choose a mode' | head -1)
  sleep 1
  if [ "$mode" = game ]; then
    xdotool mousemove --window "$dialog" $((144 * scale)) $((212 * scale)) click 1
    game=$(xdotool search --sync --onlyvisible --name '^Game' | head -1)
  else
    xdotool mousemove --window "$dialog" $((144 * scale)) $((172 * scale)) click 1  # comprehensive practice
    practice=$(xdotool search --sync --onlyvisible --name 'Vroomtap \(practice\)' | head -1)
  fi
  sleep 1
}

stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

shoot() {
  local id=$1 file=$2
  sleep 1
  import -window "$id" "$file"
  echo "$file: $(identify -format '%wx%h' "$file")"
}

for scale in 1 2; do
  start "$scale"
  xdotool windowfocus --sync "$practice"
  xdotool key --window "$practice" Return  # START
  sleep 4                                  # the countdown, then the first item
  shoot "$practice" "docs/learner-meanings-${scale}x.png"
  xdotool key --window "$practice" Escape
  stop

  one_item=1 start "$scale"
  xdotool windowfocus --sync "$practice"
  xdotool key --window "$practice" Return
  sleep 4
  xdotool type --delay 120 hyakue  # ひゃくえ typed, ん next
  shoot "$practice" "docs/learner-furigana-${scale}x.png"
  xdotool key --window "$practice" Escape
  stop

  start "$scale" game
  xdotool windowfocus --sync "$game"
  xdotool key --window "$game" Return  # START
  sleep 4
  shoot "$game" "docs/learner-game-readings-${scale}x.png"
  stop

  if [ "$scale" = 1 ]; then  # the game in English as it first shows, for the Languages section
    plain_game=1 start 1 game
    xdotool windowfocus --sync "$game"
    xdotool key --window "$game" Return
    sleep 4
    shoot "$game" docs/english-game.png
    stop
  fi

  start "$scale"
  xdotool windowfocus --sync "$practice"
  xdotool key alt+h
  sleep 0.5
  xdotool key k
  shoot "$(xdotool search --sync --onlyvisible --name 'Kana chart' | head -1)" "docs/learner-kana-chart-${scale}x.png"
  xdotool windowfocus --sync "$practice"
  xdotool key alt+r
  sleep 0.5
  xdotool key p
  shoot "$(xdotool search --sync --onlyvisible --name 'Progress' | head -1)" "docs/learner-progress-${scale}x.png"
  stop
done
