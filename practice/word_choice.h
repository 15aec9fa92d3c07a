// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which item of the word list comes next. Lessons start on a few easy items and move on
// to a wider range once enough correct keys have been typed.

#include <vector>

#include "core/random.h"
#include "practice/practice_settings.h"

namespace vroomtap {

struct ItemRange {
  int first = 0;  // lowest index
  int count = 0;  // indices first..first+count-1
  bool operator==(const ItemRange&) const = default;
};

struct ItemRanges {
  ItemRange opening;   // before the threshold, and always for a run's first item
  ItemRange advanced;  // from the threshold on
  int threshold = 0;   // correct keys; 0: the opening range throughout
};

ItemRanges ItemRangesFor(const PracticeSettings& s);

// The range the next item comes from, after hitCount correct keys.
ItemRange RangeFor(bool useHitCount, int hitCount, const PracticeSettings& s);

// Draws indices from the range that applies until one differs from currentIndex, so an
// item never follows itself, not even across runs. useHitCount is false for a run's first
// item. A generator that keeps answering the same index cannot stall a run: after
// kMaxDraws the next index of the range is taken instead.
int PickNextWord(int currentIndex, bool useHitCount, int hitCount, const PracticeSettings& s, RandomSource& rng);

inline constexpr int kMaxDraws = 1000;

// The same draw from a range the caller gives (the items of an own-text set).
int PickFromRange(int currentIndex, ItemRange range, RandomSource& rng);

// The items a run has met, so that each item of a range comes once before any comes again.
class DrawnItems {
 public:
  bool Drawn(int index) const {
    return index >= 0 && static_cast<size_t>(index) < drawn_.size() && drawn_[static_cast<size_t>(index)];
  }
  void Mark(int index);
  // Forgets the items of range: it was used up.
  void ForgetRange(ItemRange range);
  void Clear() { drawn_.clear(); }

 private:
  std::vector<bool> drawn_;
};

// A uniform draw among the items of range the run has not met yet, currentIndex left
// out; when the range holds no other such item it starts afresh (ForgetRange). One draw of
// rng per choice. The item drawn is marked.
int PickFreshFromRange(int currentIndex, ItemRange range, DrawnItems& drawn, RandomSource& rng);

}  // namespace vroomtap
