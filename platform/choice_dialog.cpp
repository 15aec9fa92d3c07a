// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/choice_dialog.h"

#include <QKeyEvent>

#include "platform/clickable_panel.h"
#include "platform/keys.h"

namespace vroomtap {

void ChoiceDialog::AddChoice(ClickablePanel* panel, int number) {
  panel->setFocusPolicy(Qt::StrongFocus);
  // Tested before the panel is stored, so it holds for the first choice alone.
  if (choices_.empty()) panel->setFocus();
  choices_.emplace_back(panel, number);
  // Mouse clicks and the panel's own Return, Enter and Space all arrive through this signal, and
  // so end in Choose() as the digits do.
  connect(panel, &ClickablePanel::clicked, this, [this, panel, number] { Choose(panel, number); });
}

void ChoiceDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: MoveFocus(-1); return;
    case Qt::Key_Down:
    case Qt::Key_Right: MoveFocus(1); return;
    default: break;
  }
  if (const std::optional<int> digit = ChoiceDigitOf(*event)) {
    for (const auto& [panel, number] : choices_) {
      if (digit == number) {
        Choose(panel, number);
        return;
      }
    }
  }
  QDialog::keyPressEvent(event);  // Escape closes
}

void ChoiceDialog::Choose(ClickablePanel* panel, int number) {
  panel->setBevelInner(ClickablePanel::Bevel::Lowered);
  panel->setBevelOuter(ClickablePanel::Bevel::Lowered);
  // Closes the dialog with number as its result, which is why number may not be 0: that is
  // kClosed.
  done(number);
}

// The arrows go round the choices in their order.
void ChoiceDialog::MoveFocus(int step) {
  if (choices_.empty()) return;
  const int count = static_cast<int>(choices_.size());
  int at = 0;
  while (at < count && !choices_[at].first->hasFocus()) ++at;
  // Adding count keeps the remainder from going negative: with three choices, Up from the first
  // gives (0 - 1 + 3) % 3 = 2, the last. With no choice focused, either direction starts at the
  // first.
  const int next = at == count ? 0 : (at + step + count) % count;
  choices_[next].first->setFocus(Qt::TabFocusReason);
}

}  // namespace vroomtap
