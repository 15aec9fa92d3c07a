// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One key's totals as the history gives them, miss rate worked out from the counts.

#include <cstdint>
#include <optional>

#include "history/history_figures.h"

namespace vroomtap::testing {

inline KeyTotal Total(char key, std::int64_t hits, std::int64_t misses, std::optional<double> meanMs) {
  return {key, hits, misses, MissRate(hits, misses), meanMs};
}

}  // namespace vroomtap::testing
