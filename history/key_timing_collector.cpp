// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/key_timing_collector.h"

#include <algorithm>

namespace vroomtap {

// Counts hits and misses in tables indexed by the key's byte, and times each correct key from the
// one before. StartRun clears the tables and sets the clock through Resume; OnHit and OnMiss then
// add to them. Figures turns the totals into one entry per key used.
void KeyTimingCollector::StartRun(std::int64_t nowMs) {
  *this = KeyTimingCollector{};
  Resume(nowMs);
}

void KeyTimingCollector::Resume(std::int64_t nowMs) {
  lastMs_ = nowMs;
  timing_ = true;
}

void KeyTimingCollector::OnHit(char key, std::int64_t nowMs) {
  const size_t slot = Slot(key);
  ++hits_[slot];
  // A clock that steps back must not make a key look faster than instant.
  const std::int64_t gap = std::max<std::int64_t>(nowMs - lastMs_, 0);
  if (timing_ && gap <= kIdleGapMs) {
    timedMs_[slot] += gap;
    ++timedHits_[slot];
  }
  // The clock moves on even when the gap was too long to count, so a pause spoils one timing only.
  lastMs_ = nowMs;
  timing_ = true;
}

void KeyTimingCollector::OnMiss(char expectedKey) { ++misses_[Slot(expectedKey)]; }

std::vector<KeyFigure> KeyTimingCollector::Figures() const {
  std::vector<KeyFigure> figures;
  for (size_t slot = 0; slot < hits_.size(); ++slot) {
    if (hits_[slot] == 0 && misses_[slot] == 0) continue;
    KeyFigure& figure = figures.emplace_back();
    figure.key = static_cast<char>(slot);
    figure.hits = hits_[slot];
    figure.misses = misses_[slot];
    if (timedHits_[slot] > 0) figure.meanMs = static_cast<double>(timedMs_[slot]) / timedHits_[slot];
  }
  return figures;
}

}  // namespace vroomtap
