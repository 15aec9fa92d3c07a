#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the sound generator and writes resources/sounds/ again. Commit the changed WAV
# files together with the generator change that made them.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${VROOMTAP_SOUNDS_BUILD:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target vroomtap-sounds -j2
# Start clean so a renamed sound leaves no stale file behind.
rm -rf resources/sounds
mkdir -p resources/sounds
"$build/tools/sounds/vroomtap-sounds" resources/sounds
