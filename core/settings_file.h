// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own settings, kept across restarts in settings.ini in the play
// directory: one key=value a line. A line this version does not know (a key of a newer
// version, a note the user wrote) is written back as it was.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/display_language.h"
#include "core/input_method.h"
#include "core/keyboard_kind.h"
#include "core/run_plan.h"
#include "core/safe_file.h"

namespace vroomtap {

inline constexpr const char* kSettingsFile = "settings.ini";

struct ProgramSettings {
  bool flexibleRomaji = true;  // accept every spelling an input method takes, not only roma.dat's
  // Romaji, kana by key position, or an imported table by its name.
  InputMethodChoice inputMethod;
  // The on-screen keyboard under the practice window, chosen apart for lessons (where
  // the fingers are learnt) and for comprehensive practice.
  bool keyboardGuideLessons = true;
  bool keyboardGuidePractice = false;
  // The keyboard it draws (jis, us, uk, de, fr, dvorak); until the user chooses one, the
  // system's, or the language's default (DefaultKeyboardLayout) where the system names none.
  std::optional<KeyboardKind> keyboardLayout;
  LanguageChoice language = LanguageChoice::System;  // ja, en, or the system's
  // Sound: on or off, the key click apart from the rest, and the volume (0..100).
  bool sound = true;
  bool keyClick = true;
  int soundVolume = 70;
  // The item's reading in hiragana above it; unset until the user chooses, and then it
  // follows the language (ShowsReading).
  std::optional<bool> showReading;
  // The English meanings of the item's words under the window (from EDICT).
  bool showMeanings = false;
  // The item's keys in romaji (the key line and the keys left) hidden: typed from the kana.
  bool hideKeyLine = false;
  // Under each word on the game's cross: its reading, and the keys of its spelling.
  bool gameShowReading = false;
  bool gameShowRomaji = false;
  // Minutes of practice a day the progress window and the result notice count towards.
  int dailyGoalMinutes = 10;
  // The practice run's choices as last made, for the next start: the level (1 words,
  // 2 short sentences, 3 sentences), the distance and the time limit in percent of the
  // normal, and the opponent (the level's fleeing car, one at the typist's own pace, or
  // the level's car with the ghost of the typist's best run).
  int practiceLevel = 2;
  int distancePercent = 100;
  int timePercent = 100;
  Opponent opponent = Opponent::FleeingCar;
  // The class's connection file the runs are sent with; empty when in no class.
  std::string classFile;
};

// Whether the reading shows: as the user chose, else on in English (a learner cannot read
// every kanji) and off in Japanese.
inline bool ShowsReading(const ProgramSettings& settings, DisplayLanguage language) {
  return settings.showReading.value_or(language == DisplayLanguage::English);
}

class SettingsFile {
 public:
  explicit SettingsFile(std::string path = kSettingsFile) : path_(std::move(path)) {}

  // Reads the file. A missing or unreadable file gives the defaults, and so does a key
  // that is missing or whose value does not read (keyboard_layout none of
  // KeyboardSettingName's, language other than ja, en or system; an empty input_method is
  // romaji). Returns false when the file could not be opened.
  bool Load();

  // Writes settings in place of their lines (appending those the file lacks, unless they
  // hold the default), every other line as it was read, through a temporary file renamed
  // over the file. A setting without a value (the keyboard never chosen) keeps its line.
  SaveStatus Save(const SaveCalls& calls = {}) const;

  ProgramSettings settings;

 private:
  std::string path_;
  std::vector<std::string> lines_;  // as read, without their line ends
};

}  // namespace vroomtap
