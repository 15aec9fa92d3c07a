// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/keyboard_guide_strip.h"

#include <QLayout>
#include <QMainWindow>
#include <QVBoxLayout>

#include "platform/keyboard_view.h"
#include "platform/keys.h"
#include "windows/content_strip.h"

namespace vroomtap {

// The first call with on true builds the view; calls with on false before that do nothing, so the
// window's layout is left alone.
void KeyboardGuideStrip::Show(bool on, KeyboardKind keyboard, bool kanaLegends) {
  if (!view_) {
    if (!on) return;
    QVBoxLayout& strip = ContentStrip(window_);
    view_ = new KeyboardView(strip.parentWidget());
    view_->setObjectName(QStringLiteral("keyboardView"));
    // The width is that of the strip's first item, which must therefore be a widget already at its
    // final width.
    view_->setFixedSize(strip.itemAt(0)->widget()->width(), view_->sizeHint().height());
    strip.addWidget(view_);
  }
  view_->setVisible(on);
  view_->setKeyboard(keyboard);
  view_->setKanaLegends(kanaLegends);
  FitContentStrip(window_);
}

// Asks whether the view would show if the window did, so keys can be lit before the window itself
// is on the screen.
bool KeyboardGuideStrip::Shown() const { return view_ && view_->isVisibleTo(&window_); }

void KeyboardGuideStrip::LightKey(char next) {
  if (Shown()) view_->lightKey(next);
}

void KeyboardGuideStrip::FlashMiss(const TypedKey& pressed) {
  if (Shown()) view_->flashMiss(pressed);
}

}  // namespace vroomtap
