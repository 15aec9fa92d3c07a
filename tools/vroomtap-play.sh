#!/usr/bin/env bash
# Starts Vroomtap in its play directory under the user's data home.
#   vroomtap-play DATA_DIR PROGRAM
# The help (Roadguide.hlp, and Roadguide.en.hlp in English) is refreshed from DATA_DIR every time. Every .dat file (the word lists, roma.dat,
# rank.dat) is copied only when missing: a list the user edited is theirs, and the program
# falls back on its own copy of a word list it cannot read.
set -euo pipefail
data_dir=$1
program=$2

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Vroomtap needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi

play_dir="${XDG_DATA_HOME:-$HOME/.local/share}/vroomtap"
mkdir -p "$play_dir"
for file in "$data_dir"/*.dat "$data_dir"/Roadguide*.hlp; do
  [ -e "$file" ] || continue
  name=$(basename "$file")
  case "$name" in
    *.dat) [ -e "$play_dir/$name" ] || cp "$file" "$play_dir/$name" ;;
    *) cp "$file" "$play_dir/$name" ;;
  esac
done

cd "$play_dir"
exec "$program"
