/*
 * Reads the steady clock, so setting the system time does not disturb measured intervals.
 */
#include "platform/tick_counter.h"

#include <chrono>

namespace vroomtap {

std::int64_t TickCountMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace vroomtap
