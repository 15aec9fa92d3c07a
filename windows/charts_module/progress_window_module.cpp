// SPDX-License-Identifier: GPL-3.0-or-later
// The charts module's entry (windows/chart_windows.h).

#include <type_traits>

#include <QtGlobal>

#include "windows/chart_windows.h"
#include "windows/progress_window.h"

extern "C" Q_DECL_EXPORT QDialog* vroomtap_make_progress_window(
    vroomtap::TextLookup programTexts, vroomtap::HistoryStore& store, std::chrono::sys_seconds now,
    std::chrono::seconds utcOffset, const vroomtap::ProgressChoices& choices, QWidget* owner) {
  // Checked against the declaration the program looks it up by.
  static_assert(std::is_same_v<decltype(&vroomtap_make_progress_window), vroomtap::MakeProgressWindowFunction>);
  vroomtap::InstallTextLookup(programTexts);
  return new vroomtap::ProgressWindow(store, now, utcOffset, choices, owner);
}
