// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weak-key map: a figure for every drawn key from the per-key totals of a period, and
// the scale the map colours them on.

#include <array>
#include <optional>
#include <span>

#include "history/history_figures.h"
#include "keyboard/key_layout.h"

namespace vroomtap {

enum class KeyMeasure { MissRate, MeanTime };

// The map's choice of figure, in the order its list shows them.
inline constexpr KeyMeasure kMeasureChoices[] = {KeyMeasure::MissRate, KeyMeasure::MeanTime};
const char* MeasureChoiceText(KeyMeasure measure);  // "ミス率", "平均時間"

struct KeyMap {
  KeyMeasure measure = KeyMeasure::MissRate;
  KeyboardKind keyboard = DefaultKeyboardLayout();  // whose keys values are of
  // By KeyboardLayout(keyboard) index: miss rate in percent or mean time in ms; none for a key
  // with no presses (miss rate) or no timed hit (mean time).
  std::array<std::optional<double>, kMostLayoutKeys> values{};
  double low = 0;  // the scale runs from low (good) to high (bad)
  double high = 1;

  // Where value sits on the scale, 0 at low to 1 at high, clamped.
  double Position(double value) const;
};

// Totals of bytes one key of keyboard types (a and A, 1 and !) are taken together: hits and misses
// summed, mean times weighted by hits. Bytes no drawn key types are left out. The scale
// runs from 0 % to the highest rate rounded up to 5 % (at least 5 %), or from the lowest
// to the highest mean time rounded out to 50 ms (at least 50 ms apart).
// kanaKeys: the figures of kana input's keys, each on its kana key (KeyIndexToType), and
// only those; otherwise every key but those.
KeyMap KeyMapOf(std::span<const KeyTotal> totals, KeyMeasure measure, KeyboardKind keyboard, bool kanaKeys = false);

}  // namespace vroomtap
