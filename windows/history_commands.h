// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's commands of the 成績 menu: the progress window, the key window and the
// export to CSV. Each first writes a run still waiting, so the run just finished is in.

#include <optional>

#include "core/keyboard_kind.h"
#include "history/history_run.h"

class QWidget;

namespace vroomtap {

class HistoryKeeper;
class Session;

// Opens on the last six months of mode (none: every mode); on every mode while mode has
// fewer than ten runs; with the daily goal of settings.ini, and keeps there the one the
// user left in the window.
void ShowProgress(QWidget* owner, Session& session, std::optional<RunMode> mode);
// Opens on the last six months of every mode: a key is the same key wherever it was typed;
// the map draws keyboard.
// kanaKeys: kana input's keys (see KeyFiguresWindow).
void ShowKeyFigures(QWidget* owner, HistoryKeeper& history, KeyboardKind keyboard, bool kanaKeys = false);
// Asks where to, writes every run and its key figures, and says where they went or why not.
void ExportHistory(QWidget* owner, HistoryKeeper& history);

}  // namespace vroomtap
