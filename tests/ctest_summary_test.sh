#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./test's reading of a ctest run: a skipped test is counted as skipped, not passed, and
# listed with its reason, whether it printed "SKIP: <reason>" or is a GoogleTest skip.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(runs NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "echo fine")
add_test(NAME no_compositor COMMAND sh -c "echo starting; echo 'SKIP: no compositor can start here'; exit 77")
set_tests_properties(no_compositor PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME Gtest.Skips COMMAND sh -c "echo '[ RUN      ] Gtest.Skips'; echo 'x_test.cpp:9: Skipped'; echo ''; echo 'no English translation yet'; echo '[  SKIPPED ] Gtest.Skips (0 ms)'")
set_tests_properties(Gtest.Skips PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME fails COMMAND sh -c "exit 1")
CMAKE
cmake -S "$work" -B "$work/build" >/dev/null || fail "the sample project did not configure"
ctest --test-dir "$work/build" >"$work/output.log" 2>&1
counts=$("$source_dir/tools/ctest-summary.sh" "$work/output.log" "$work/build/Testing/Temporary/LastTest.log") ||
  fail "the summary found no ctest result"

[ "$(head -1 <<<"$counts")" = "1 1 2" ] || fail "counts: expected '1 1 2' (passed failed skipped), got '$(head -1 <<<"$counts")'"
grep -qxF "skipped: no_compositor: no compositor can start here" <<<"$counts" || fail "the SKIP: reason is missing: $counts"
grep -qxF "skipped: Gtest.Skips: no English translation yet" <<<"$counts" || fail "GoogleTest's reason is missing: $counts"

# No ctest result at all (ctest could not run) is a failure, not zero tests passed.
echo "No tests were found!!!" >"$work/empty.log"
"$source_dir/tools/ctest-summary.sh" "$work/empty.log" /nonexistent >/dev/null && fail "a run without results was read as one"

[ "$failures" -eq 0 ] && echo "ctest summary: all checks passed"
exit "$((failures > 0))"
