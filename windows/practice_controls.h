// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the practice window's menu items and buttons may be used now, as the
// driver's control states say.

#include "practice/control_states.h"

namespace Ui {
class PracticeWindow;
}

namespace vroomtap {

void EnableControls(Ui::PracticeWindow& ui, const ControlStates& c);

}  // namespace vroomtap
