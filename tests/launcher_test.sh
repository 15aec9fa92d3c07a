#!/usr/bin/env bash
# The launcher, as ./run and the installed vroomtap-play start it: the play directory gets
# the help afresh each start and every .dat file only while it is missing, so a word list
# or a romaji table the user edited survives the next start.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A stand-in installed prefix: the real launchers, shipped data, and a program that notes
# where it was started.
prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/libexec/vroomtap" "$prefix/share/vroomtap"
cp "$source_dir/app/vroomtap-play" "$prefix/bin/"
cp "$source_dir/tools/vroomtap-play.sh" "$prefix/libexec/vroomtap/"
cp "$source_dir"/data/*.dat "$source_dir"/data/Roadguide*.hlp "$prefix/share/vroomtap/"
cat >"$prefix/bin/vroomtap" <<'EOF'
#!/bin/sh
pwd >"$VROOMTAP_TEST_NOTE"
EOF
chmod +x "$prefix/bin/vroomtap"

export DISPLAY=:test VROOMTAP_TEST_NOTE=$work/started-in
run_launcher() {  # which: direct (as ./run does) or installed (through a link on PATH)
  rm -f "$VROOMTAP_TEST_NOTE"
  if [ "$1" = direct ]; then
    "$source_dir/tools/vroomtap-play.sh" "$prefix/share/vroomtap" "$prefix/bin/vroomtap"
  else
    "$work/link/vroomtap-play"
  fi
}
mkdir -p "$work/link"
ln -s "$prefix/bin/vroomtap-play" "$work/link/vroomtap-play"

for way in direct installed; do
  export XDG_DATA_HOME=$work/home-$way
  play=$XDG_DATA_HOME/vroomtap

  run_launcher "$way" || fail "$way: the first start failed"
  [ "$(cat "$VROOMTAP_TEST_NOTE" 2>/dev/null)" = "$play" ] || fail "$way: the program did not start in $play"
  for file in "$source_dir"/data/*.dat "$source_dir"/data/Roadguide.hlp "$source_dir"/data/Roadguide.en.hlp; do
    cmp -s "$file" "$play/$(basename "$file")" || fail "$way: $(basename "$file") not copied on the first start"
  done

  # The user edits a word list and the romaji table and deletes another list; a newer
  # help is installed.
  printf 'edited by the user\n' >"$play/word0.dat"
  printf 'edited by the user\n' >"$play/roma.dat"
  rm "$play/easy.dat"
  printf '<html><body>newer help</body></html>\n' >"$prefix/share/vroomtap/Roadguide.hlp"
  printf '<html><body>newer English help</body></html>\n' >"$prefix/share/vroomtap/Roadguide.en.hlp"

  run_launcher "$way" || fail "$way: the second start failed"
  grep -q 'edited by the user' "$play/word0.dat" || fail "$way: an edited word list was overwritten"
  grep -q 'edited by the user' "$play/roma.dat" || fail "$way: an edited roma.dat was overwritten"
  cmp -s "$source_dir/data/easy.dat" "$play/easy.dat" || fail "$way: a missing word list was not copied again"
  grep -q 'newer help' "$play/Roadguide.hlp" || fail "$way: the help was not refreshed"
  grep -q 'newer English help' "$play/Roadguide.en.hlp" || fail "$way: the English help was not refreshed"
  cp "$source_dir"/data/Roadguide*.hlp "$prefix/share/vroomtap/"
done

# Without a display it says so instead of starting the program.
rm -f "$VROOMTAP_TEST_NOTE"
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/home-none" \
  "$source_dir/tools/vroomtap-play.sh" "$prefix/share/vroomtap" "$prefix/bin/vroomtap" 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "no display: the launcher did not fail"
[ -e "$VROOMTAP_TEST_NOTE" ] && fail "no display: the program was started"
grep -q 'needs a graphical display' <<<"$message" || fail "no display: the message is missing"

[ "$failures" -eq 0 ] && echo "launcher: all checks passed"
exit "$((failures > 0))"
