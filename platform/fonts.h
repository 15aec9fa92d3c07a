#pragma once
// The two Japanese faces of the windows: the proportional one stands for "ＭＳ Ｐゴシック",
// the fixed-pitch one for "ＭＳ ゴシック". Sizes are pixels.

#include <QFont>

namespace vroomtap {

inline constexpr const char* kPGothicFamily = "IPAPGothic";
inline constexpr const char* kGothicFamily = "IPAGothic";

QFont PGothicFont(int pixelSize, bool bold = false);
QFont GothicFont(int pixelSize, bool bold = false);

}  // namespace vroomtap
