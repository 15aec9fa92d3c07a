// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flash after a mistyped key, one step per tick of the flash timer: a number of
// steps, lit and unlit in a repeating cycle, and a new miss starts it again. The practice
// panels go yellow, yellow, white twice over; the game's side strips light and go back
// twice.

namespace vroomtap {

struct FlashPattern {
  int steps;        // the flash ends after this many
  int cycle;        // steps in one round of the pattern
  int litPerCycle;  // the first ones of each round are lit, the rest unlit
};

inline constexpr FlashPattern kPracticeFlash{6, 3, 2};
inline constexpr FlashPattern kGameFlash{4, 2, 1};

// Whether step (counted from 1) of the pattern is lit.
constexpr bool FlashStepLit(const FlashPattern& pattern, int step) {
  return (step - 1) % pattern.cycle < pattern.litPerCycle;
}

class MissFlash {
 public:
  constexpr explicit MissFlash(FlashPattern pattern) : pattern_(pattern) {}

  // From the first step again (a miss during a flash starts it again).
  void Restart() {
    stepsTaken_ = 0;
    running_ = true;
  }
  void Stop() { running_ = false; }
  // The flash timer runs.
  bool Running() const { return running_; }
  int StepsTaken() const { return stepsTaken_; }

  // One tick of the flash timer: whether this step is lit. The last step turns the
  // flash off; a step while it is off changes nothing and is unlit.
  bool Step() {
    if (!running_) return false;
    ++stepsTaken_;
    if (stepsTaken_ >= pattern_.steps) running_ = false;
    return FlashStepLit(pattern_, stepsTaken_);
  }

 private:
  FlashPattern pattern_;
  int stepsTaken_ = 0;
  bool running_ = false;
};

}  // namespace vroomtap
