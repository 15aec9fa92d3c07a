// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/word_choice.h"

namespace vroomtap {

// Decides which item index a run shows next. Settings and the correct-key count select a range,
// and an index is drawn from it, either avoiding only the current item or, with DrawnItems,
// avoiding those already met as well. Outside lessons both ranges are the same.
ItemRanges ItemRangesFor(const PracticeSettings& s) {
  if (!IsLessonMode(s)) return {{0, 100}, {0, 100}, 0};
  switch (ClampedLesson(s.lessonNo)) {
    case 1: return {{0, 5}, {5, 28}, 40};
    case 2: return {{0, 55}, {55, 45}, 80};
    case 3: return {{0, 28}, {28, 45}, 80};
    default: return {{0, 15}, {15, 30}, 80};
  }
}

ItemRange RangeFor(bool useHitCount, int hitCount, const PracticeSettings& s) {
  const ItemRanges ranges = ItemRangesFor(s);
  // In lesson 1, 39 correct keys still draw from 0..4, while 40 draw from 5..32.
  const bool advanced = useHitCount && ranges.threshold > 0 && hitCount >= ranges.threshold;
  return advanced ? ranges.advanced : ranges.opening;
}

int PickNextWord(int currentIndex, bool useHitCount, int hitCount, const PracticeSettings& s, RandomSource& rng) {
  return PickFromRange(currentIndex, RangeFor(useHitCount, hitCount, s), rng);
}

int PickFromRange(int currentIndex, ItemRange range, RandomSource& rng) {
  if (range.count <= 0) return range.first;
  int index = currentIndex;
  for (int draw = 0; draw < kMaxDraws && index == currentIndex; ++draw) {
    index = rng.Random(range.count) + range.first;
  }
  // Steps to the next index and wraps at the end: with first 5, count 28 and current 32 this gives
  // 5 + 28 % 28 = 5. A range of one item yields that item again.
  if (index == currentIndex) index = range.first + (currentIndex - range.first + 1) % range.count;
  return index;
}

void DrawnItems::Mark(int index) {
  if (index < 0) return;
  // The flags grow on demand, and Drawn answers false for an index past their end.
  if (static_cast<size_t>(index) >= drawn_.size()) drawn_.resize(static_cast<size_t>(index) + 1);
  drawn_[static_cast<size_t>(index)] = true;
}

void DrawnItems::ForgetRange(ItemRange range) {
  for (int i = range.first; i < range.first + range.count; ++i) {
    if (i >= 0 && static_cast<size_t>(i) < drawn_.size()) drawn_[static_cast<size_t>(i)] = false;
  }
}

int PickFreshFromRange(int currentIndex, ItemRange range, DrawnItems& drawn, RandomSource& rng) {
  if (range.count <= 0) return range.first;
  std::vector<int> fresh;
  const auto collect = [&] {
    fresh.clear();
    for (int i = range.first; i < range.first + range.count; ++i) {
      if (i != currentIndex && !drawn.Drawn(i)) fresh.push_back(i);
    }
  };
  collect();
  // The current item stays excluded after the reset, so it cannot open the new round: with 0..2
  // all met and 2 current, the choice is between 0 and 1.
  if (fresh.empty()) {
    drawn.ForgetRange(range);
    collect();
  }
  if (fresh.empty()) return currentIndex;  // a range of one item
  const int index = fresh[static_cast<size_t>(rng.Random(static_cast<int>(fresh.size())))];
  drawn.Mark(index);
  return index;
}

}  // namespace vroomtap
