#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class server under a school's load, each part on a fresh local server of its own
# (loopback only, fsync on): 1,000 students uploading 20 runs each at once, and the class
# ranking of a school of 2,000 students with 1,000,000 runs. Prints the figures and the
# plans for docs/performance.md. Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VROOMTAP_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vroomtap-class-load -j 4 >/dev/null
export VROOMTAP_PG_OPTIONS="-c fsync=on -c shared_buffers=256MB -c work_mem=16MB"
echo "commit $(git rev-parse --short HEAD), $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores"
for part in uploads ranking; do
  tests/class/with_postgres.sh "$build/bench/vroomtap-class-load" "$part"
done
