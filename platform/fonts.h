#pragma once
// The two Japanese faces of the windows: the proportional one stands for "ＭＳ Ｐゴシック",
// the fixed-pitch one for "ＭＳ ゴシック". Sizes are pixels.

#include <QColor>
#include <QFont>

class QWidget;

namespace vroomtap {

inline constexpr const char* kPGothicFamily = "IPAPGothic";
inline constexpr const char* kGothicFamily = "IPAGothic";

QFont PGothicFont(int pixelSize, bool bold = false);
QFont GothicFont(int pixelSize, bool bold = false);

// A control's lettering as the forms give it: bold proportional type in a colour.
void SetLettering(QWidget* widget, int pixelSize, QColor colour);
// A window or panel filled with one colour.
void SetBackground(QWidget* widget, QColor colour);

}  // namespace vroomtap
