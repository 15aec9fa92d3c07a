// The one application of the desktop tests, on their own Xvfb.

#include "tests/support/desktop_application.h"

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new vroomtap::testing::DesktopApplicationEnvironment("desktop_tests"));

}  // namespace
