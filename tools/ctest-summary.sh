#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads one ctest run: its console output and its LastTest.log (every test's output).
#   tools/ctest-summary.sh CTEST_OUTPUT LAST_TEST_LOG
# Prints "PASSED FAILED SKIPPED" on the first line, then "skipped: NAME: REASON" for each
# skipped test: the reason is the test's own line "SKIP: <reason>", or GoogleTest's
# message after "Skipped". ctest counts a skipped test among the passed; here it is not.
# Fails when the output holds no ctest result line.
set -uo pipefail
output=$1 last_log=$2

line=$(grep -E '^[0-9]+% tests passed' "$output" | tail -1)
if ! [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
  exit 1
fi
failed=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
mapfile -t skipped < <(sed -nE 's/^[[:space:]]*[0-9]+ - (.*) \(Skipped\)$/\1/p' "$output")
echo "$((total - failed - ${#skipped[@]})) $failed ${#skipped[@]}"

for name in "${skipped[@]}"; do
  reason=$(awk -v name="$name" '
    $0 ~ /^[0-9]+\/[0-9]+ Testing: / { sub(/^[0-9]+\/[0-9]+ Testing: /, ""); inside = ($0 == name); next }
    !inside { next }
    /^<end of output>$/ { inside = 0; next }
    /^SKIP: / && !own { own = substr($0, 7) }
    /^(.*: )?Skipped$/ { after_gtest = 1; next }
    after_gtest && NF { if (gtest == "") gtest = $0; after_gtest = 0 }
    END { if (own != "") print own; else if (gtest != "") print gtest }
  ' "$last_log" 2>/dev/null)
  echo "skipped: $name: ${reason:-no reason given}"
done
