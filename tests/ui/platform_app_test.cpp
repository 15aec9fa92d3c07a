// SPDX-License-Identifier: GPL-3.0-or-later
// The application object for the whole ui_tests program: one VroomtapApplication, made
// before the first test, headless unless a platform is chosen.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/tick_log.h"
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
    EXPECT_EQ(ClockSeed(system_clock::time_point(duration_cast<system_clock::duration>(c.sinceEpoch))), c.seed)
        << c.sinceEpoch.count();
  }
}

// The line the tick-rate and start-up measurements read: the event, the monotonic
// milliseconds, then what the event adds.
TEST(TickLog, LineHoldsTheEventTheMillisecondsAndTheDetail) {
  ::testing::internal::CaptureStderr();
  const std::int64_t before = TickCountMs();
  LogTick("game-words", "|ka|sa");
  LogTick("tick");
  const std::int64_t after = TickCountMs();
  const std::string output = ::testing::internal::GetCapturedStderr();

  long long first = 0, second = 0;
  char detail[16] = {};
  ASSERT_EQ(std::sscanf(output.c_str(), "vroomtap game-words %lld%15s\nvroomtap tick %lld\n", &first, detail, &second),
            3)
      << output;
  EXPECT_STREQ(detail, "|ka|sa");
  EXPECT_GE(first, before);
  EXPECT_LE(first, second);
  EXPECT_LE(second, after);
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2) << output;
}

}  // namespace
}  // namespace vroomtap
