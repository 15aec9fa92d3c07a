// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers in labels: the general decimal form with up to 15 significant digits, and the
// shorter form a figure is shown in where its place is small.

#include <string>

namespace vroomtap {

// Fixed notation when |value| is at least 0.00001 and has at most 15 digits before the
// point, scientific otherwise; trailing zeros and a trailing point removed (0 -> "0",
// 96.5 -> "96.5", 96.6999969482421875 -> "96.6999969482422").
std::string FormatNumber(double value);

// A figure as the windows show it: one decimal below 1000, a whole number from 1000 up,
// so that any figure up to 99999 takes at most five characters; trailing zeros removed.
// Rounded to the nearest (921.951219512195 -> "922", 266.666 -> "266.7", 1234.5 ->
// "1235", 99999.99 -> "100000"). From a million up, scientific with one decimal
// ("1.2E+06"), so that even a hand-edited record shows in a few characters.
std::string FormatFigure(double value);

// A percentage shown as a figure: like FormatFigure, but cut towards zero instead of
// rounded, so that "100" means nothing was missed (99.96 -> "99.9"). Cut after rounding
// to four decimals, so that a value stored as a float is not cut below what it stands for
// (96.7f, exactly 96.6999969..., -> "96.7").
std::string FormatPercentage(double value);

}  // namespace vroomtap
