// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <QDateTime>

namespace vroomtap {

// Reads the steady clock for intervals and the system clock for dates, and turns a given moment
// into a local offset or a 32-bit seed; nothing is kept between calls.
std::int64_t TickCountMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::sys_seconds SystemNow() {
  // floor goes to the earlier second even before 1970, where a cast would round towards zero: -0.5
  // s gives -1.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds LocalUtcOffset(std::chrono::sys_seconds time) {
  // The offset is the one in force at time, so a summer date keeps its summer offset in winter.
  const QDateTime local = QDateTime::fromSecsSinceEpoch(time.time_since_epoch().count());
  return std::chrono::seconds{local.offsetFromUtc()};
}

std::uint32_t ClockSeed(std::chrono::system_clock::time_point now) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch());
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds.count()));
}

SeededRandom MakeClockSeededRandom() { return SeededRandom(ClockSeed(std::chrono::system_clock::now())); }

}  // namespace vroomtap
