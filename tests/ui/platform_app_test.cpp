// The application object for the whole ui_tests program: one VroomtapApplication, made
// before the first test, headless unless a platform is chosen.

#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/clock_random.h"
#include "platform/error_box.h"
#include "tests/support/test_application.h"

namespace vroomtap {
namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new testing::ApplicationEnvironment("ui_tests"));

TEST(ClockRandom, SeedIsWholeSecondsOfTheClock) {
  using namespace std::chrono;
  const struct {
    milliseconds sinceEpoch;
    std::uint32_t seed;
  } cases[] = {
      {milliseconds(0), 0u},
      {milliseconds(999), 0u},
      {milliseconds(1'700'000'000'999), 1'700'000'000u},
      {seconds(0x1'0000'0005LL), 5u},  // past 2106 the seed wraps, it does not fail
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClockSeed(system_clock::time_point(duration_cast<system_clock::duration>(c.sinceEpoch))),
              c.seed)
        << c.sinceEpoch.count();
  }
}

}  // namespace
}  // namespace vroomtap
