#pragma once
// The progress window is the one window that draws with Qt Charts, which with the
// OpenGL libraries it brings holds 1.2 MiB from the start when linked. It is built into a
// module of the program, libvroomtap-charts.so (windows/charts_module/), loaded the first
// time the window is opened.

#include <chrono>

#include "history/history_store.h"
#include "windows/progress_window.h"

class QDialog;
class QWidget;

namespace vroomtap {

// The module's one entry, looked up by this name: a ProgressWindow, as its constructor
// makes it.
using MakeProgressWindowFunction = QDialog* (*)(HistoryStore& store, std::chrono::sys_seconds now,
                                                std::chrono::seconds utcOffset, const ProgressChoices& choices,
                                                QWidget* owner);
inline constexpr const char* kMakeProgressWindowName = "vroomtap_make_progress_window";

}  // namespace vroomtap
