#include "windows/keyboard_guide_strip.h"

#include <QLayout>
#include <QMainWindow>
#include <QVBoxLayout>

#include "platform/keyboard_view.h"
#include "platform/keys.h"

namespace vroomtap {

void KeyboardGuideStrip::Show(bool on, KeyboardKind keyboard) {
  if (!view_) {
    if (!on) return;
    // The window's content and the keyboard one above the other, the content where it was.
    auto* strip = new QWidget(&window_);
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* content = window_.takeCentralWidget();
    layout->addWidget(content);
    view_ = new KeyboardView(strip);
    view_->setObjectName(QStringLiteral("keyboardView"));
    view_->setFixedSize(content->width(), view_->sizeHint().height());
    layout->addWidget(view_);
    window_.setCentralWidget(strip);
    DisableInputMethod(strip);
    content->setFocus();
  }
  view_->setVisible(on);
  view_->setKeyboard(keyboard);
  // The window takes the size of what it shows now, not when the layouts next get round to it.
  window_.centralWidget()->layout()->activate();
  window_.layout()->activate();
}

bool KeyboardGuideStrip::Shown() const { return view_ && view_->isVisibleTo(&window_); }

void KeyboardGuideStrip::LightKey(char next) {
  if (Shown()) view_->lightKey(next);
}

void KeyboardGuideStrip::FlashMiss(const TypedKey& pressed) {
  if (Shown()) view_->flashMiss(pressed);
}

}  // namespace vroomtap
