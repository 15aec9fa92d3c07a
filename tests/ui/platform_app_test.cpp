// The application object for the whole ui_tests program: one VroomtapApplication, made
// before the first test, headless unless a platform is chosen.

#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/application.h"
#include "platform/clock.h"

namespace vroomtap {
namespace {

class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: tests may keep Qt objects past the last test.
    new VroomtapApplication(argc, argv);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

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
