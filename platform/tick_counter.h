#pragma once
// The millisecond counter that typing speeds are measured with.

#include <cstdint>

namespace vroomtap {

// Milliseconds from a monotonic clock: never goes back, never wraps, whatever the uptime.
std::int64_t TickCountMs();

}  // namespace vroomtap
