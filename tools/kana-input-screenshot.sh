#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's picture of kana input (docs/guide-kana.png): comprehensive practice through
# a small own text on a JIS keyboard (xkb jp) under its own Xvfb, the guide lettered in
# kana and followed key by key, the practice window taken by its id after 60 keys (the
# start signal long gone).
#   tools/kana-input-screenshot.sh [BUILD_DIR]     (build/ unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
cmake --build "$build" --target vroomtap -j 4 >/dev/null
VROOMTAP_GUIDE_SETTINGS="input_method=kana" VROOMTAP_GUIDE_SCREENSHOT="$root/docs/guide-kana.png" \
  VROOMTAP_GUIDE_SCREENSHOT_AT=60 \
  tests/desktop/layout_guide_test.sh "$root/$build/vroomtap" "$root/data" \
  "own $root/tests/desktop/kana_items.tsv" jis jp -
echo "docs/guide-kana.png"
