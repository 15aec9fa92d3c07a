// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the allocations made through the global operator new of this test program.

#include <string_view>

#include "core/romaji_matcher.h"

namespace vroomtap::testing {

long AllocationCount();

// Types the started item through to its end, trying the keys of tryFirst before each
// shown key (other spellings where they fit, misses where not), at most 1,000 keys; the
// allocations made on the way. keys: how many were pressed.
inline long AllocationsTypingThrough(RomajiMatcher& m, std::string_view tryFirst, int& keys) {
  const long before = AllocationCount();
  for (keys = 0; !m.Complete() && keys < 1000; ++keys) {
    bool taken = false;
    for (char k : tryFirst) {
      if ((taken = m.Type(k))) break;
    }
    if (!taken) m.Type(m.NextKey());
  }
  return AllocationCount() - before;
}

}  // namespace vroomtap::testing
