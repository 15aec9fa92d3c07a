#pragma once
// Numbers in labels: the general decimal form with up to 15 significant digits.

#include <string>

namespace vroomtap {

// Fixed notation when |value| is at least 0.00001 and has at most 15 digits before the
// point, scientific otherwise; trailing zeros and a trailing point removed (0 -> "0",
// 96.5 -> "96.5", 96.6999969482421875 -> "96.6999969482422").
std::string FormatNumber(double value);

}  // namespace vroomtap
