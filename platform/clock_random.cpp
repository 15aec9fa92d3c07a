/*
 * Seeds a random generator from the system clock in whole seconds, so two generators made within
 * one second start alike.
 */
#include "platform/clock_random.h"

namespace vroomtap {

std::uint32_t ClockSeed(std::chrono::system_clock::time_point now) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch());
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds.count()));
}

SeededRandom MakeClockSeededRandom() {
  return SeededRandom(ClockSeed(std::chrono::system_clock::now()));
}

}  // namespace vroomtap
