// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The next-key guide under a main window's own content: a strip made the first time the
// guide is turned on, so a window that never shows it is the window as it always was.

#include "core/keyboard_kind.h"
#include "core/typed_key.h"

class QMainWindow;

namespace vroomtap {

class KeyboardView;

class KeyboardGuideStrip {
 public:
  explicit KeyboardGuideStrip(QMainWindow& window) : window_(window) {}

  // On or off, drawing keyboard, lettered in kana or not; the window takes its new size
  // at once.
  void Show(bool on, KeyboardKind keyboard, bool kanaLegends = false);
  bool Shown() const;
  void LightKey(char next);                 // the key that types next; '\0' lights none
  void FlashMiss(const TypedKey& pressed);  // a wrong key, where it sits, for a moment
  // None until the guide is first turned on.
  const KeyboardView* view() const { return view_; }

 private:
  QMainWindow& window_;
  KeyboardView* view_ = nullptr;
};

}  // namespace vroomtap
