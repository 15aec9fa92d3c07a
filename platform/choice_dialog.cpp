#include "platform/choice_dialog.h"

#include <QCloseEvent>

#include "platform/clickable_panel.h"

namespace vroomtap {

void ChoiceDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

void ChoiceDialog::Choose(ClickablePanel* panel, int result) {
  panel->setBevelInner(ClickablePanel::Bevel::Lowered);
  panel->setBevelOuter(ClickablePanel::Bevel::Lowered);
  done(result);
}

}  // namespace vroomtap
