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

}  // namespace vroomtap
