#pragma once
// The tick log: with VROOMTAP_TICK_LOG set (and not "0") the program writes to stderr
// when it starts, when its windows are made and first painted and at every tick, with
// the monotonic clock's milliseconds, so the tick rate and the start-up time can be
// measured.

namespace vroomtap {

bool TickLogOn();

}  // namespace vroomtap
