#include "platform/tick_log.h"

#include <cstdlib>

namespace vroomtap {

bool TickLogOn() {
  const char* value = std::getenv("VROOMTAP_TICK_LOG");
  return value && *value && *value != '0';
}

}  // namespace vroomtap
