// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Per-key figures of one run, fed on every key: hits, misses and the time from the
// previous correct key to a correct press of each key. Fixed tables indexed by the key's
// byte, so a key costs a few additions and no allocation or I/O.

#include <array>
#include <cstdint>
#include <vector>

#include "history/history_run.h"

namespace vroomtap {

// A longer wait before a correct key is a pause (the typist looked away, read the item,
// answered the door), not the key's time: the hit counts, its time does not.
inline constexpr std::int64_t kIdleGapMs = 5000;

class KeyTimingCollector {
 public:
  // Forgets the last run; the first correct key is timed from nowMs (the moment keys
  // start to count).
  void StartRun(std::int64_t nowMs);
  // After a pause: the next correct key is timed from nowMs, the counts stay.
  void Resume(std::int64_t nowMs);

  void OnHit(char key, std::int64_t nowMs);
  // A wrong key was pressed where expectedKey was due: a miss of the expected key.
  void OnMiss(char expectedKey);

  // Every key hit or missed since StartRun, in byte order.
  std::vector<KeyFigure> Figures() const;

 private:
  static size_t Slot(char key) { return static_cast<unsigned char>(key); }

  std::array<int, 256> hits_{};
  std::array<int, 256> misses_{};
  std::array<int, 256> timedHits_{};
  std::array<std::int64_t, 256> timedMs_{};
  std::int64_t lastMs_ = 0;
  bool timing_ = false;
};

}  // namespace vroomtap
