#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the program plays, started the ways people start it:
#   tests/launcher_test.sh PROGRAM     (the built program)
# - the program itself from an empty directory (a terminal, a menu that does not use the
#   launcher): it prepares the user's play directory and plays there, leaving the directory
#   it was started in untouched;
# - the program from a directory that holds its files: it plays there as it is;
# - vroomtap-play, as ./run and the installed menu entry start it: always the user's play
#   directory, with the help afresh each start and every .dat file only while it is
#   missing, so a word list or a romaji table the user edited survives the next start;
# - vroomtap-play without a display: it says so instead of starting the program.
# Each start runs the real program off screen until its first window is painted.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
built_program=$(readlink -f "$1")
work=$(mktemp -d)
program_pid=
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A stand-in installed prefix: the real launchers, the program and the shipped data.
prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/libexec/vroomtap" "$prefix/share/vroomtap"
cp "$source_dir/app/vroomtap-play" "$built_program" "$prefix/bin/"
cp "$source_dir/tools/vroomtap-play.sh" "$prefix/libexec/vroomtap/"
cp "$source_dir"/data/*.dat "$source_dir"/data/Roadguide*.hlp "$prefix/share/vroomtap/"
mkdir -p "$work/link"
ln -s "$prefix/bin/vroomtap-play" "$work/link/vroomtap-play"

# Starts COMMAND... in DIR, waits for its first window, and sets started_in to the
# directory it then plays in; the program is ended with SIGTERM, as a session ends it.
start() {
  local dir=$1
  shift
  started_in=
  (cd "$dir" && exec env QT_QPA_PLATFORM=offscreen VROOMTAP_STARTUP_PROBE=1 "$@") 2>"$work/stderr" &
  program_pid=$!
  for _ in $(seq 300); do
    grep -q '^shown ' "$work/stderr" 2>/dev/null && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q '^shown ' "$work/stderr"; then
    started_in=$(readlink "/proc/$program_pid/cwd")
  else
    fail "$*: no window was shown: $(cat "$work/stderr")"
  fi
  kill -TERM "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}

expect_shipped_data_in() {  # PLAY_DIR WHAT
  for file in "$source_dir"/data/*.dat "$source_dir"/data/Roadguide.hlp "$source_dir"/data/Roadguide.en.hlp; do
    cmp -s "$file" "$1/$(basename "$file")" || fail "$2: $(basename "$file") not copied into $1"
  done
}

# The program from an empty directory, the build tree's and the installed one alike.
for program in "$built_program" "$prefix/bin/vroomtap"; do
  export XDG_DATA_HOME=$work/home-$(basename "$(dirname "$program")")
  mkdir -p "$work/empty"
  start "$work/empty" "$program"
  [ "$started_in" = "$XDG_DATA_HOME/vroomtap" ] ||
    fail "$program from an empty directory plays in '$started_in', not $XDG_DATA_HOME/vroomtap"
  [ -z "$(ls -A "$work/empty")" ] || fail "$program wrote into the directory it was started in: $(ls -A "$work/empty")"
  expect_shipped_data_in "$XDG_DATA_HOME/vroomtap" "$program from an empty directory"
  rm -rf "$work/empty"
done

# The program from a directory with its own files plays there, and makes no other.
export XDG_DATA_HOME=$work/home-own
mkdir -p "$work/own"
cp "$source_dir/data/roma.dat" "$work/own/"
start "$work/own" "$prefix/bin/vroomtap"
[ "$started_in" = "$work/own" ] || fail "a directory holding roma.dat was left for '$started_in'"
[ -e "$XDG_DATA_HOME/vroomtap" ] && fail "the user's play directory was made though the program played elsewhere"

# The launchers, as ./run starts them and as installed (through a link on PATH), from a
# directory that holds the program's files: the user's play directory all the same.
for way in direct installed; do
  export XDG_DATA_HOME=$work/home-$way
  play=$XDG_DATA_HOME/vroomtap
  if [ "$way" = direct ]; then launcher=("$source_dir/tools/vroomtap-play.sh" "$prefix/bin/vroomtap"); else
    launcher=("$work/link/vroomtap-play"); fi
  export DISPLAY=:test

  start "$work/own" "${launcher[@]}"
  [ "$started_in" = "$play" ] || fail "$way launcher: the program played in '$started_in', not $play"
  expect_shipped_data_in "$play" "$way launcher"

  # The user edits a word list and the romaji table and deletes another list; a newer
  # help is installed.
  printf 'edited by the user\n' >"$play/word0.dat"
  printf 'edited by the user\n' >"$play/roma.dat"
  rm "$play/easy.dat"
  printf '<html><body>newer help</body></html>\n' >"$prefix/share/vroomtap/Roadguide.hlp"
  printf '<html><body>newer English help</body></html>\n' >"$prefix/share/vroomtap/Roadguide.en.hlp"

  start "$work/own" "${launcher[@]}"
  grep -q 'edited by the user' "$play/word0.dat" || fail "$way launcher: an edited word list was overwritten"
  grep -q 'edited by the user' "$play/roma.dat" || fail "$way launcher: an edited roma.dat was overwritten"
  cmp -s "$source_dir/data/easy.dat" "$play/easy.dat" || fail "$way launcher: a missing word list was not copied again"
  grep -q 'newer help' "$play/Roadguide.hlp" || fail "$way launcher: the help was not refreshed"
  grep -q 'newer English help' "$play/Roadguide.en.hlp" || fail "$way launcher: the English help was not refreshed"
  cp "$source_dir"/data/Roadguide*.hlp "$prefix/share/vroomtap/"
  unset DISPLAY
done

# Without a display it says so instead of starting the program.
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/home-none" \
  "$source_dir/tools/vroomtap-play.sh" "$prefix/bin/vroomtap" 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "no display: the launcher did not fail"
[ -e "$work/home-none" ] && fail "no display: the program was started"
grep -q 'needs a graphical display' <<<"$message" || fail "no display: the message is missing"

# A Wayland session without XWayland and without Qt's Wayland plugin (hidden here under an
# empty mount, where a mount namespace can be had): the package to install is named, and
# Qt does not abort.
plugins=$(compgen -G "/usr/lib/*/qt6/plugins/platforms" | head -1)
mkdir -p "$work/no-plugins"
if [ -n "$plugins" ] && unshare --user --map-root-user --mount true 2>/dev/null; then
  message=$(unshare --user --map-root-user --mount bash -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' \
    hide "$work/no-plugins" "$plugins" env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=vroomtap-test-none \
    XDG_DATA_HOME="$work/home-wayland" "$source_dir/tools/vroomtap-play.sh" "$prefix/bin/vroomtap" 2>&1)
  status=$?
  [ "$status" -eq 1 ] || fail "Wayland without qt6-wayland: exit status $status, not 1: $message"
  grep -q 'apt-get install qt6-wayland' <<<"$message" || fail "Wayland without qt6-wayland: the package is not named: $message"
else
  echo "note: no mount namespace here to hide Qt's plugins; the Wayland check is left to the unit tests"
fi

[ "$failures" -eq 0 ] && echo "launcher: all checks passed"
exit "$((failures > 0))"
