// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/miss_flash.h"

#include <gtest/gtest.h>

#include <vector>

namespace vroomtap {
namespace {

// Drives MissFlash by hand, with no timer: Restart begins the pattern, Step returns whether the
// light is on for that step, and Running stays true until the last step is taken.
TEST(MissFlash, EachPatternLightsItsStepsThenTurnsOff) {
  // clang-format off
  const struct {
    const char* name;
    FlashPattern pattern;
    std::vector<bool> lit;
  } cases[] = {
      {"practice: yellow, yellow, white twice", kPracticeFlash, {true, true, false, true, true, false}},
      {"game: lit, restored twice", kGameFlash, {true, false, true, false}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MissFlash flash(c.pattern);
    EXPECT_FALSE(flash.Running());
    flash.Restart();
    for (size_t step = 0; step < c.lit.size(); ++step) {
      EXPECT_TRUE(flash.Running());
      EXPECT_EQ(flash.Step(), c.lit[step]) << "step " << step + 1;
    }
    EXPECT_FALSE(flash.Running());
    EXPECT_FALSE(flash.Step());  // a stray tick after the end lights nothing
    // The extra Step above is not counted: after seven calls on the six-step practice pattern,
    // StepsTaken is still 6.
    EXPECT_EQ(flash.StepsTaken(), static_cast<int>(c.lit.size()));
  }
}

TEST(MissFlash, AMissDuringAFlashStartsItOver) {
  MissFlash flash(kPracticeFlash);
  flash.Restart();
  flash.Step();
  flash.Step();
  flash.Restart();
  // Two steps came before the second Restart. Had the count carried on, the flash would end during
  // this loop and Running would be false after it.
  for (int step = 0; step < 5; ++step) flash.Step();
  EXPECT_TRUE(flash.Running());
  EXPECT_FALSE(flash.Step());  // the sixth step is white and the last
  EXPECT_FALSE(flash.Running());
}

}  // namespace
}  // namespace vroomtap
