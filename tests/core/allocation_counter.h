// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the allocations made through the global operator new of this test program.

namespace vroomtap::testing {

long AllocationCount();

}  // namespace vroomtap::testing
