// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much memory the process holds, to see that long play does not make it grow.

#include <cstddef>

namespace vroomtap::soak {

// Bytes of heap in live allocations (the sanitizer's count under AddressSanitizer).
std::size_t HeapInUse();

// Resident set size in bytes, from /proc/self/statm.
std::size_t ResidentBytes();

}  // namespace vroomtap::soak
