// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/setting_toggles.h"

#include <QAction>

#include "session/session.h"

namespace vroomtap {

// A click passes the action's new checked state to keep, then saves. The connection holds session
// by reference, so session must outlive context.
void WireSettingToggles(QObject* context, Session& session, std::initializer_list<SettingToggle> toggles) {
  for (const auto& [action, keep] : toggles) {
    QObject::connect(action, &QAction::triggered, context, [&session, action, keep] {
      keep(session.settings(), action->isChecked());
      session.SaveSettings();
    });
  }
}

}  // namespace vroomtap
