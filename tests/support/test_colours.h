// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opaque colours the picture tests look for, as QImage pixels give them.

#include <QRgb>

namespace vroomtap::testing {

inline constexpr QRgb kBlack = 0xFF000000u;
inline constexpr QRgb kWhite = 0xFFFFFFFFu;
inline constexpr QRgb kRed = 0xFFFF0000u;
inline constexpr QRgb kGreen = 0xFF00FF00u;
inline constexpr QRgb kBlue = 0xFF0000FFu;
inline constexpr QRgb kYellow = 0xFFFFFF00u;

}  // namespace vroomtap::testing
