#pragma once
// The program's one random generator, seeded once from the clock when the session
// is made.

#include <chrono>
#include <cstdint>

#include "core/random.h"

namespace vroomtap {

// The seed for a moment: whole seconds since the epoch, cut to 32 bits.
std::uint32_t ClockSeed(std::chrono::system_clock::time_point now);

// A generator seeded from the current time in seconds.
SeededRandom MakeClockSeededRandom();

}  // namespace vroomtap
