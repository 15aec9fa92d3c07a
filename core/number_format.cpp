// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_format.h"

#include <cmath>
#include <cstdio>

namespace vroomtap {

namespace {

void TrimZeros(std::string& digits) {
  if (digits.find('.') == std::string::npos) return;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  TrimZeros(text);
  if (text == "-0") text = "0";
  return text;
}

std::string Scientific(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
  std::string text = buffer;
  const size_t e = text.find('E');
  std::string mantissa = text.substr(0, e);
  TrimZeros(mantissa);
  return mantissa + text.substr(e);
}

constexpr double kWholeFrom = 1000;      // no decimal from here up
constexpr double kScientificFrom = 1e6;  // a million and up: 1.2E+06

// `value` is already rounded or cut to one decimal where it is below kWholeFrom; from
// there up it is rounded or cut to a whole number here.
std::string FigureText(double value, double (*toWhole)(double)) {
  if (std::isnan(value) || std::isinf(value)) return FormatNumber(value);
  const double magnitude = std::fabs(value);
  if (magnitude >= kScientificFrom) return Scientific(value, 1);
  if (magnitude >= kWholeFrom) {
    const double whole = toWhole(value);
    return std::fabs(whole) >= kScientificFrom ? Scientific(whole, 1) : Fixed(whole, 0);
  }
  return Fixed(value, 1);
}

double RoundToWhole(double value) { return std::round(value); }
double CutToWhole(double value) { return std::trunc(value); }

}  // namespace

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  char buffer[64];
  const double magnitude = std::fabs(value);
  if (magnitude >= 0.00001 && magnitude < 1e15) {
    // 15 significant digits in fixed notation.
    const int intDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    int decimals = 15 - intDigits;
    if (magnitude < 1) decimals = 15 - static_cast<int>(std::floor(std::log10(magnitude))) - 1;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
    std::string text = buffer;
    TrimZeros(text);
    // Rounding may carry into a 16th integer digit (999999999999999.5): that one is
    // scientific too.
    const size_t digits = text.size() - (value < 0 ? 1 : 0);
    if (digits <= 15 || text.find('.') != std::string::npos) return text;
  }
  std::snprintf(buffer, sizeof buffer, "%.14E", value);
  std::string text = buffer;
  const size_t e = text.find('E');
  std::string mantissa = text.substr(0, e);
  TrimZeros(mantissa);
  return mantissa + text.substr(e);
}

std::string FormatFigure(double value) {
  // Rounded to one decimal before the choice of form, so that 999.96 becomes "1000".
  if (std::fabs(value) < kWholeFrom) value = std::round(value * 10) / 10;
  return FigureText(value, RoundToWhole);
}

std::string FormatPercentage(double value) {
  if (std::fabs(value) < kWholeFrom) value = std::trunc(std::round(value * 1e4) / 1e3) / 10;
  return FigureText(value, CutToWhole);
}

}  // namespace vroomtap
