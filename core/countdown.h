// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countdown that opens a practice chase and a game run: ３ until tick 19, ２ until
// 39, １ until 59, then ０ and the start signal.

namespace vroomtap {

inline constexpr int kCountdownStartTick = 60;  // the tick that shows ０ and starts the run

constexpr int CountdownDigit(int tickCount) {
  if (tickCount < 20) return 3;
  if (tickCount < 40) return 2;
  if (tickCount < kCountdownStartTick) return 1;
  return 0;
}

// The tick that first shows its digit: each one beeps once.
constexpr bool CountdownDigitChanged(int tickCount) {
  return tickCount == 1 || CountdownDigit(tickCount) != CountdownDigit(tickCount - 1);
}

}  // namespace vroomtap
