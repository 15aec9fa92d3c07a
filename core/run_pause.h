// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pausing a run: the time it stood still is kept apart, so its clock (and so its speed
// and its time limit) leaves the pause out, and going on counts down from ３ again before
// the clock moves. The practice chase and the game each keep one per run.

#include <cstdint>

#include "core/countdown.h"

namespace vroomtap {

class RunPause {
 public:
  enum class State { Going, Paused, Resuming };

  State state() const { return state_; }
  bool Stopped() const { return state_ != State::Going; }  // the run's clock stands

  // From nowMs the run's clock stands. Pausing again, or during the countdown to go on,
  // keeps the pause that began first (and stops the countdown).
  void Pause(std::int64_t nowMs) {
    if (state_ == State::Going) pausedAtMs_ = nowMs;
    state_ = State::Paused;
    resumeTicks_ = 0;
  }

  // The countdown to go on starts at ３; the clock still stands. Nothing unless paused.
  bool Resume() {
    if (state_ != State::Paused) return false;
    state_ = State::Resuming;
    resumeTicks_ = 0;
    return true;
  }

  // One tick of the countdown at nowMs: the digit to show (３ to １), or 0 on the tick the
  // run goes on, when the paused time is counted and the clock moves again. -1 unless
  // counting down.
  int TickResume(std::int64_t nowMs) {
    if (state_ != State::Resuming) return -1;
    const int digit = CountdownDigit(++resumeTicks_);
    if (digit == 0) {
      pausedMs_ += nowMs - pausedAtMs_;
      state_ = State::Going;
    }
    return digit;
  }

  // The run's clock at nowMs (the window's counter): the counter less every pause; while
  // stopped, where it stood at the pause.
  std::int64_t RunTime(std::int64_t nowMs) const { return (Stopped() ? pausedAtMs_ : nowMs) - pausedMs_; }
  std::int64_t PausedMs() const { return pausedMs_; }  // pauses that have ended
  // The tick that first shows its digit (each beeps once, as at the opening countdown).
  bool ResumeDigitChanged() const { return state_ == State::Resuming && CountdownDigitChanged(resumeTicks_); }

 private:
  State state_ = State::Going;
  std::int64_t pausedAtMs_ = 0;
  std::int64_t pausedMs_ = 0;
  int resumeTicks_ = 0;
};

}  // namespace vroomtap
