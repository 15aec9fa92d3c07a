// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meanings of the item's words, a line under the window's own content, made the first
// time the meanings are turned on.

#include <QString>

class QAction;
class QLabel;
class QMainWindow;

namespace vroomtap {

class ItemMeanings;
struct LabelView;

class MeaningsStrip {
 public:
  explicit MeaningsStrip(QMainWindow& window) : window_(window) {}

  // The item's meanings as the setting wants them: the menu item checked (or, without the
  // glossary, off and saying which package brings it), the strip shown or not. Turned off,
  // the glossary's memory goes back.
  void Follow(QAction& menuItem, ItemMeanings& meanings, bool wanted, const LabelView& item);
  // On or off, with text; the window takes its new size at once.
  void Show(bool on, const QString& text);
  // None until the meanings are first turned on.
  const QLabel* label() const { return label_; }

 private:
  QMainWindow& window_;
  QLabel* label_ = nullptr;
};

}  // namespace vroomtap
