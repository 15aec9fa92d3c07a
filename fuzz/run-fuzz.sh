#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a bounded time,
# starting from the seeds in fuzz/corpus/<target>/. Fails when any target finds a crash,
# a sanitizer report, a broken invariant or a hang; the input that did it is kept in
# build-fuzz/artifacts/.
#
#   fuzz/run-fuzz.sh            12 seconds a target
#   fuzz/run-fuzz.sh 600        ten minutes a target
#   fuzz/run-fuzz.sh 600 fuzz_record_file
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-12}
shift || true
build=build-fuzz

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null || { echo "fuzz: build failed"; exit 1; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

mkdir -p "$build/artifacts"
# Runs one target and writes its line of the summary to $build/<target>.result.
fuzz_target() {
  local target=$1
  # New inputs go to the build's own corpus; the committed seeds stay as they are.
  local corpus="$build/corpus/$target" log="$build/$target.log" result="$build/$target.result"
  mkdir -p "$corpus"
  local dict=()
  [ -f "fuzz/${target#fuzz_}.dict" ] && dict=(-dict="fuzz/${target#fuzz_}.dict")
  "$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "${dict[@]}" \
    "$corpus" "fuzz/corpus/$target" >"$log" 2>&1
  local rc=$?
  local runs rate inputs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  inputs=$(find "$corpus" -type f | wc -l)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz $target: ${runs:-?} executions (${rate:-?}/s), corpus $inputs, no finding" >"$result"
  else
    {
      echo "fuzz $target: FINDING (exit $rc) after ${runs:-?} executions; see $log"
      grep -m 3 -E "invariant broken|ERROR: |SUMMARY: " "$log" | sed 's/^/    /'
    } >"$result"
  fi
}

# One target a core at a time: each still runs its full time.
cores=$(nproc 2>/dev/null || echo 2)
running=0
for target in "${targets[@]}"; do
  rm -f "$build/$target.result"
  if [ "$running" -ge "$cores" ]; then
    wait -n
    running=$((running - 1))
  fi
  fuzz_target "$target" &
  running=$((running + 1))
done
wait

failed=0
for target in "${targets[@]}"; do
  cat "$build/$target.result" 2>/dev/null || echo "fuzz $target: FINDING (no result written)"
  grep -q "no finding" "$build/$target.result" 2>/dev/null || failed=1
done
exit "$failed"
