// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tick_log.h"

#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace vroomtap {

// Reads the tick log's switch and writes its lines; LogTick does not check the switch itself, so
// that is left to its callers.
bool TickLogOn() {
  const char* value = std::getenv("VROOMTAP_TICK_LOG");
  return value && *value && *value != '0';
}

void LogTick(const char* event, std::string_view detail) {
  // The precision bounds the detail, since a string_view need not end in a NUL.
  std::fprintf(stderr, "vroomtap %s %lld%.*s\n", event, static_cast<long long>(TickCountMs()),
               static_cast<int>(detail.size()), detail.data());
}

}  // namespace vroomtap
