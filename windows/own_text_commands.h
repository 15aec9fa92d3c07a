// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice window does with the user's own texts: the window that makes a set,
// and the PLAYモード → 自分の文章 menu of saved sets (the set a run types is read by the
// practice driver's items).

#include <functional>
#include <string>

#include "core/n_setting.h"
#include "core/romaji_table.h"

class QMenu;
class QWidget;

namespace vroomtap {

// The sets are kept in texts/ of setDirectory (the profile's; "" for the working directory).
void OpenOwnTextWindow(QWidget* owner, const KanaKeyTable& romaji, NSpelling nSpelling,
                       const std::string& setDirectory);

// Fills menu with the sets in texts/ of setDirectory, the current one checked; choosing
// one calls choose. Below them, when the current set is one of them, whether it is typed in the order of its
// text (going on where the last run stopped) or drawn at random.
void FillOwnTextMenu(QMenu* menu, const std::string& setDirectory, const std::string& current,
                     const std::function<void(const std::string&)>& choose);

}  // namespace vroomtap
