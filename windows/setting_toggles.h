// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus' on/off items that only keep a setting: a click writes it into settings.ini,
// and the session's announcement of the change is what every window shows it by.

#include <functional>
#include <initializer_list>
#include <utility>

#include "core/settings_file.h"

class QAction;
class QObject;

namespace vroomtap {

class Session;

using SettingToggle = std::pair<QAction*, std::function<void(ProgramSettings&, bool on)>>;

void WireSettingToggles(QObject* context, Session& session, std::initializer_list<SettingToggle> toggles);

}  // namespace vroomtap
