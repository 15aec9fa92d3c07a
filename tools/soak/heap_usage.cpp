// SPDX-License-Identifier: GPL-3.0-or-later
#include "heap_usage.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define VROOMTAP_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VROOMTAP_ASAN 1
#endif
#endif

#ifdef VROOMTAP_ASAN
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vroomtap::soak {

std::size_t HeapInUse() {
#ifdef VROOMTAP_ASAN
  // The sanitizer's allocator replaces malloc; glibc's counters would stay at zero.
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace vroomtap::soak
