// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tick log: with VROOMTAP_TICK_LOG set (and not "0") the program writes to stderr
// when it starts, when its windows are made and first painted and at every tick, with
// the monotonic clock's milliseconds, so the tick rate and the start-up time can be
// measured.

#include <string_view>

namespace vroomtap {

bool TickLogOn();

// Writes "vroomtap <event> <milliseconds><detail>" on a line of its own.
void LogTick(const char* event, std::string_view detail = {});

}  // namespace vroomtap
