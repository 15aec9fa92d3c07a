// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the global operator new of the test program with one that counts, so a test
// can prove that a piece of code allocates nothing.

#include "tests/core/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

// The library's temporary buffers (std::stable_sort) come from the nothrow form: it must
// take from the same heap as the deletes below, or a sanitizer sees new freed by free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace vroomtap::testing {

long AllocationCount() { return allocations.load(); }

}  // namespace vroomtap::testing
