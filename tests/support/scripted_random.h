// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random source of the rule tests: it plays back a script, then a fallback, and
// remembers every range it was asked for.

#include <deque>
#include <initializer_list>
#include <vector>

#include "core/random.h"

namespace vroomtap::testing {

// Scripted values come first, each taken modulo n. After the script comes the fallback:
// either one value over and over (modulo n), so a loop that draws until it gets
// something else is seen to be stuck, or a count 0, 1, 2, … (modulo n), so draws in a
// row differ and a choice of distinct words always finishes. One range may be given a
// fixed answer of its own that the fallback does not change.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> script = {}, int fallback = 0)
      : script_(script.begin(), script.end()), fallback_(fallback) {}

  // Counts once the queued values are used up.
  static ScriptedRandom Counting() {
    ScriptedRandom random;
    random.counting_ = true;
    return random;
  }

  // More values at the end of the script.
  void Queue(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
  void Fix(int n, int value) {
    fixedRange_ = n;
    fixedValue_ = value;
  }
  bool Drained() const { return script_.empty(); }

  // A draw from an empty range still takes its value from the script.
  int Random(int n) override {
    asked.push_back(n);
    int value;
    if (!script_.empty()) {
      value = script_.front();
      script_.pop_front();
    } else if (n == fixedRange_) {
      value = fixedValue_;
    } else {
      value = counting_ ? count_++ : fallback_;
    }
    return n <= 0 ? 0 : value % n;
  }

  std::vector<int> asked;

 private:
  std::deque<int> script_;
  int fallback_;
  bool counting_ = false;
  int count_ = 0;
  int fixedRange_ = 0;
  int fixedValue_ = 0;
};

}  // namespace vroomtap::testing
