#pragma once
// What the practice window does with the user's own texts: the window that makes a set,
// the PLAYモード → 自分の文章 menu of saved sets, and the set loaded at START.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/n_setting.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

class QMenu;
class QWidget;

namespace vroomtap {

void OpenOwnTextWindow(QWidget* owner, const RomajiTexts& romaji, NSpelling nSpelling);

// Fills menu with the sets in texts/, the current one checked; choosing one calls choose.
void FillOwnTextMenu(QMenu* menu, const std::string& current, const std::function<void(const std::string&)>& choose);

// The set's items for a run, or none (told to the user) when it has none to type. Lines
// that do not read are told once a set for as long as this lives.
class OwnTextLoader {
 public:
  std::optional<std::vector<WordRecord>> LoadForRun(QWidget* owner, const std::string& name,
                                                    const RomajiTexts& romaji);

 private:
  std::set<std::string> toldSkipped_;
};

}  // namespace vroomtap
