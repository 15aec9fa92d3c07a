#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the picture generator and redraws resources/pictures/ and the contact sheet.
# Commit the changed PNGs together with the generator change that made them.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${VROOMTAP_PICTURES_BUILD:-build-pictures}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target vroomtap-pictures -j2
# Start clean so a renamed picture leaves no stale file behind.
rm -rf resources/pictures
mkdir -p resources/pictures docs
"$build/tools/pictures/vroomtap-pictures" resources/pictures docs/pictures-contact-sheet.png
