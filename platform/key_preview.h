// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key preview: while a typing window takes keys, every key pressed anywhere in it goes
// first to its typing handler as a typed key, whichever of its controls has the focus,
// and so does every character of text an input method commits (TypedKeysOfCommit).
// Alt combinations are left alone: they belong to the menu bar and type nothing.

#include <functional>

#include <QObject>

#include "core/typed_key.h"

class QWidget;

namespace vroomtap {

class KeyPreview : public QObject {
  Q_OBJECT

 public:
  using Taking = std::function<bool()>;                    // whether the window takes keys now
  using Typed = std::function<void(const TypedKey& key)>;  // the window's typing handler

  // Watches the application's key presses for as long as it lives.
  KeyPreview(QWidget& window, Taking taking, Typed typed);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  Taking taking_;
  Typed typed_;
};

}  // namespace vroomtap
