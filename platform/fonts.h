// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two Japanese faces of the windows: the proportional one stands for "ＭＳ Ｐゴシック",
// the fixed-pitch one for "ＭＳ ゴシック". Sizes are pixels.

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace vroomtap {

inline constexpr const char* kPGothicFamily = "IPAPGothic";
inline constexpr const char* kGothicFamily = "IPAGothic";

// The windows' type sizes, in pixels: their own text, the captions of the choice panels
// (the lessons, the romaji editor's boxes) and of the mode choice's large panels.
inline constexpr int kWindowTextPx = 12;
inline constexpr int kPanelCaptionPx = 16;
inline constexpr int kLargePanelCaptionPx = 24;

QFont PGothicFont(int pixelSize, bool bold = false);
QFont GothicFont(int pixelSize, bool bold = false);

// The IPA faces have no bold of their own; Qt's FreeType engine thickens their outlines,
// and for type it caches it does so for the type's own size even when a scaling screen
// draws it larger, so at 2x bold came out half as bold as at 1x. Type drawn as outlines
// is thickened in proportion: on a screen whose device pixel ratio is above 1 the
// program draws all its type so. To be called once the application object exists and
// before anything is drawn (Qt reads the setting once).
void KeepBoldTypeBoldWhenScaled();

// Every colour a window gives its controls goes through these three, so that no window
// keeps palette code of its own.
//
// A control's lettering as the forms give it: proportional type, bold unless told
// otherwise, in a colour.
void SetLettering(QWidget* widget, int pixelSize, QColor colour, QFont::Weight weight = QFont::Bold);
// A window or panel filled with one colour.
void SetBackground(QWidget* widget, QColor colour);
// One colour of a control's palette, e.g. the text or the field of an edit box.
void SetColour(QWidget* widget, QPalette::ColorRole role, QColor colour);

}  // namespace vroomtap
