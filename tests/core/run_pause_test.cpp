// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run_pause.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vroomtap {
namespace {

// Ticks of the countdown until it lets the run go on; the digits it shows on the way.
int CountDown(RunPause& pause, std::int64_t& nowMs, int tickMs, std::vector<int>& digits) {
  int ticks = 0;
  for (int digit = 3; digit != 0 && ticks < 1000; ++ticks) {
    nowMs += tickMs;
    digit = pause.TickResume(nowMs);
    if (digits.empty() || digits.back() != digit) digits.push_back(digit);
  }
  return ticks;
}

TEST(RunPause, TheClockLeavesOutThePauseAndTheCountdownAfterIt) {
  RunPause pause;
  EXPECT_EQ(pause.RunTime(5000), 5000);
  pause.Pause(6000);
  EXPECT_EQ(pause.state(), RunPause::State::Paused);
  EXPECT_EQ(pause.RunTime(9000), 6000);   // stands while paused
  EXPECT_EQ(pause.TickResume(9000), -1);  // no countdown until asked to go on

  ASSERT_TRUE(pause.Resume());
  std::int64_t now = 20000;
  std::vector<int> digits;
  const int ticks = CountDown(pause, now, 50, digits);
  EXPECT_EQ(digits, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(ticks, kCountdownStartTick);  // from ３ again, as long as the opening one
  EXPECT_EQ(pause.state(), RunPause::State::Going);
  // Paused at 6000, going again at `now`: all of it left out.
  EXPECT_EQ(pause.PausedMs(), now - 6000);
  EXPECT_EQ(pause.RunTime(now), 6000);
  EXPECT_EQ(pause.RunTime(now + 1234), 7234);

  // A second pause adds to the first.
  pause.Pause(now + 2000);
  pause.Resume();
  std::int64_t later = now + 10000;
  digits.clear();
  CountDown(pause, later, 50, digits);
  EXPECT_EQ(pause.RunTime(later), 8000);
}

TEST(RunPause, PausingAgainKeepsTheFirstPauseAndStopsTheCountdown) {
  RunPause pause;
  EXPECT_FALSE(pause.Resume());  // not paused: nothing to go on from
  pause.Pause(1000);
  pause.Pause(3000);  // a second Pause key, or the window losing the focus while paused
  EXPECT_EQ(pause.RunTime(4000), 1000);
  pause.Resume();
  std::int64_t now = 5000;
  for (int i = 0; i < 30; ++i) pause.TickResume(now += 50);  // halfway through ２
  pause.Pause(now);                                          // the focus went during the countdown
  EXPECT_EQ(pause.state(), RunPause::State::Paused);
  EXPECT_EQ(pause.TickResume(now + 50), -1);
  EXPECT_EQ(pause.RunTime(now + 60000), 1000);
  // Going on counts down from ３ again, not from where the countdown stopped.
  pause.Resume();
  EXPECT_EQ(pause.TickResume(now + 100), 3);
}

}  // namespace
}  // namespace vroomtap
