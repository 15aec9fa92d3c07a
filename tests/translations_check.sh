#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation check: lupdate, with the build's options, over a copy of the .ts must
# change nothing (no new, changed or vanished text in the sources), the .ts must hold no
# unfinished, vanished or obsolete message, and lrelease must compile it with every
# message finished.
#
#   translations_check.sh LUPDATE LRELEASE CMAKE GENERATE_PROJECT_SCRIPT PROJECT_CMAKE TS [LUPDATE OPTIONS...]
#
# GENERATE_PROJECT_SCRIPT and PROJECT_CMAKE are what the build's lupdate target turns into
# its JSON project: the same sources, include paths and options.
set -uo pipefail
lupdate=$1 lrelease=$2 cmake=$3 generate=$4 project=$5 ts=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

copy="$work/$(basename "$ts")"
cp "$ts" "$copy"
"$cmake" "-DIN_FILE=$project" "-DOUT_FILE=$work/project.json" -P "$generate" || exit 1
# The project names the committed .ts; -ts points lupdate at the copy instead.
if ! "$lupdate" -project "$work/project.json" "$@" -ts "$copy" >"$work/lupdate.log" 2>&1; then
  cat "$work/lupdate.log"
  fail "lupdate failed"
fi
# Pointing it at the copy is warned about; anything else lupdate warns of fails the check.
if grep -i "warning\|error" "$work/lupdate.log" | grep -vq "will override TRANSLATIONS"; then
  cat "$work/lupdate.log"
  fail "lupdate warned"
fi
if ! diff -u "$ts" "$copy" >"$work/stale.diff"; then
  cat "$work/stale.diff"
  fail "$(basename "$ts") is stale: the sources' texts changed; run cmake --build build --target update_translations and translate what it marks unfinished"
fi
for kind in unfinished vanished obsolete; do
  if grep -q "type=\"$kind\"" "$ts"; then
    grep -B3 "type=\"$kind\"" "$ts" | grep '<source>'
    fail "$(basename "$ts") has $kind messages"
  fi
done
if ! "$lrelease" "$ts" -qm "$work/out.qm" >"$work/lrelease.log" 2>&1; then
  fail "lrelease failed"
fi
cat "$work/lrelease.log"
if ! grep -qE "Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)" "$work/lrelease.log"; then
  fail "lrelease did not finish every message"
fi
if grep -qE "Ignored [1-9][0-9]* untranslated" "$work/lrelease.log"; then
  fail "lrelease ignored untranslated messages"
fi
[ "$status" -eq 0 ] && echo "translations complete and up to date"
exit "$status"
