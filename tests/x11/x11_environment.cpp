// SPDX-License-Identifier: GPL-3.0-or-later
// The one application of the X11 tests, on their own Xvfb.

#include "tests/support/x11_application.h"

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new vroomtap::testing::X11ApplicationEnvironment("x11_tests"));

}  // namespace
