// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vroomtap {
namespace {

TEST(NumberFormat, FixedNotationWithFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {3, "3"},
      {100, "100"},
      {96.5, "96.5"},
      {96.6999969482421875, "96.6999969482422"},  // a stored 96.7
      {266.666666666667, "266.666666666667"},
      {800.0 / 3, "266.666666666667"},
      {290.0 / 3, "96.6666666666667"},
      {-12.25, "-12.25"},
      {-290.0 / 3, "-96.6666666666667"},
      {0.5, "0.5"},
      {0.1f, "0.100000001490116"},
      {0.00001, "0.00001"},
      {0.000123456789012345678, "0.000123456789012346"},
      {123456789012345, "123456789012345"},        // 15 digits before the point
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
}

TEST(NumberFormat, ScientificBeyondTheFixedRange) {
  // Too small, or more than 15 digits before the point (also when rounding carries there).
  const double values[] = {
      1e-6, -1e-6, 0.0000099, 1e20, -1e20, 1.5e20, 1e15, 1234567890123456.0, 999999999999999.6, -999999999999999.6};
  for (double v : values) {
    const std::string text = FormatNumber(v);
    const size_t e = text.find('E');
    ASSERT_NE(e, std::string::npos) << text;
    EXPECT_NE(text[e - 1], '0') << text;  // no trailing zeros in the mantissa
    EXPECT_NE(text[e - 1], '.') << text;
    const double back = std::strtod(text.c_str(), nullptr);
    EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << text;
  }
  EXPECT_EQ(FormatNumber(1e-6), "1E-06");
  EXPECT_EQ(FormatNumber(1.5e20), "1.5E+20");
  EXPECT_EQ(FormatNumber(-1e20), "-1E+20");
  EXPECT_EQ(FormatNumber(999999999999999.6), "1E+15");
}

// The short form shown where the place is small: the text must read as the figure it
// stands for, and up to 99999 take at most five characters.
TEST(NumberFormat, FiguresRoundToOneDecimalBelowAThousandAndToWholeNumbersAbove) {
  struct Case {
    double value;
    const char* figure;      // FormatFigure: rounded
    const char* percentage;  // FormatPercentage: cut towards zero
  };
  // clang-format off
  const Case cases[] = {
      {0, "0", "0"},
      {-0.04, "0", "0"},
      {100, "100", "100"},
      {96.5, "96.5", "96.5"},
      {96.6999969482421875, "96.7", "96.7"},  // a stored 96.7 is not cut to 96.6
      {290.0 / 3, "96.7", "96.6"},
      {99.96, "100", "99.9"},                 // "100" would say nothing was missed
      {0.05, "0.1", "0"},
      {266.666666666667, "266.7", "266.6"},
      {921.951219512195, "922", "921.9"},
      {999.96, "1000", "999.9"},              // the carry leaves no decimal behind
      {1234.5, "1235", "1234"},
      {99999.99, "100000", "99999"},
      {-12.25, "-12.3", "-12.2"},
      {999999.4, "999999", "999999"},
      {999999.6, "1E+06", "999999"},
      {1234567, "1.2E+06", "1.2E+06"},
      {3.4028234663852886e38, "3.4E+38", "3.4E+38"},  // the largest float
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFigure(c.value), c.figure) << c.value;
    EXPECT_EQ(FormatPercentage(c.value), c.percentage) << c.value;
  }
}

}  // namespace
}  // namespace vroomtap
