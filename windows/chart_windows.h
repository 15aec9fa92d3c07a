// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window is the one window that draws with Qt Charts, which with the
// OpenGL libraries it brings holds 1.2 MiB from the start when linked. It is built into a
// module of the program, libvroomtap-charts.so (windows/charts_module/), loaded the first
// time the window is opened.

#include <chrono>

#include "core/text_lookup.h"
#include "history/history_store.h"
#include "windows/progress_window.h"

class QDialog;
class QWidget;

namespace vroomtap {

// The module's one entry, looked up by this name: a ProgressWindow, as its constructor
// makes it. The module holds its own copy of the rules, whose texts it looks up through
// programTexts, the program's own Tr, so that they are in the program's language.
using MakeProgressWindowFunction = QDialog* (*)(TextLookup programTexts, HistoryStore& store,
                                                std::chrono::sys_seconds now, std::chrono::seconds utcOffset,
                                                const ProgressChoices& choices, QWidget* owner);
inline constexpr const char* kMakeProgressWindowName = "vroomtap_make_progress_window";

}  // namespace vroomtap
