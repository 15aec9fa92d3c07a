// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's clocks, each read here and handed to the rules as a plain value: the
// monotonic millisecond counter that ticks and typing speeds are measured with, the wall
// clock that runs are dated by, and the seed of the one random generator.

#include <chrono>
#include <cstdint>

#include "core/random.h"

namespace vroomtap {

// Milliseconds from a monotonic clock: never goes back, never wraps, whatever the uptime.
std::int64_t TickCountMs();

// The system clock to the second.
std::chrono::sys_seconds SystemNow();

// Local time's offset east of UTC at time, for the weeks of the progress window.
std::chrono::seconds LocalUtcOffset(std::chrono::sys_seconds time);

// The seed for a moment: whole seconds since the epoch, cut to 32 bits.
std::uint32_t ClockSeed(std::chrono::system_clock::time_point now);

// A generator seeded from the current time in seconds, once when the session is made.
SeededRandom MakeClockSeededRandom();

}  // namespace vroomtap
