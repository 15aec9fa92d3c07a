// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/safe_file.h"

namespace vroomtap {

namespace {

// A setting: its key, how its value is read into the settings (false when it does not
// read, leaving the setting as it was) and how it is written.
struct Setting {
  const char* key;
  bool (*read)(std::string_view value, ProgramSettings& settings);
  std::string (*write)(const ProgramSettings& settings);
  // An empty value is a choice too (a class left): its line is written, not kept as it was.
  bool emptyIsChosen = false;
};

// On or off; a field that may be unset (std::optional<bool>) writes "" while it is, so it
// stays out of the file until the user chooses.
template <auto Field>
constexpr Setting BoolSetting(const char* key) {
  return {key,
          [](std::string_view value, ProgramSettings& settings) {
            if (value == "1" || value == "true") settings.*Field = true;
            else if (value == "0" || value == "false") settings.*Field = false;
            else return false;
            return true;
          },
          [](const ProgramSettings& settings) -> std::string {
            const auto& field = settings.*Field;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, bool>) {
              return field ? "1" : "0";
            } else {
              return field.has_value() ? (*field ? "1" : "0") : "";
            }
          }};
}

constexpr Setting kKeyboardLayoutSetting{
    "keyboard_layout",
    [](std::string_view value, ProgramSettings& settings) {
      const std::optional<KeyboardKind> kind = KeyboardKindOfSettingName(value);
      if (kind) settings.keyboardLayout = kind;
      return kind.has_value();
    },
    [](const ProgramSettings& settings) {
      return settings.keyboardLayout ? std::string(KeyboardSettingName(*settings.keyboardLayout)) : std::string();
    }};

constexpr Setting kInputMethodSetting{
    "input_method",
    [](std::string_view value, ProgramSettings& settings) {
      settings.inputMethod = InputMethodOfSettingName(value);
      return true;
    },
    [](const ProgramSettings& settings) { return InputMethodSettingName(settings.inputMethod); }};

constexpr Setting kLanguageSetting{"language",
                                   [](std::string_view value, ProgramSettings& settings) {
                                     if (value == "ja") settings.language = LanguageChoice::Japanese;
                                     else if (value == "en") settings.language = LanguageChoice::English;
                                     else if (value == "system") settings.language = LanguageChoice::System;
                                     else return false;
                                     return true;
                                   },
                                   [](const ProgramSettings& settings) {
                                     switch (settings.language) {
                                       case LanguageChoice::Japanese: return std::string("ja");
                                       case LanguageChoice::English: return std::string("en");
                                       case LanguageChoice::System: break;
                                     }
                                     return std::string("system");
                                   }};

// A whole number from Min to Max; one out of its range does not read.
template <int ProgramSettings::*Field, int Min, int Max>
constexpr Setting NumberSetting(const char* key) {
  return {key,
          [](std::string_view value, ProgramSettings& settings) {
            int number = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (error != std::errc() || end != value.data() + value.size() || number < Min || number > Max) {
              return false;
            }
            settings.*Field = number;
            return true;
          },
          [](const ProgramSettings& settings) { return std::to_string(settings.*Field); }};
}

constexpr Setting kOpponentSetting{"opponent",
                                   [](std::string_view value, ProgramSettings& settings) {
                                     if (value == "level") settings.opponent = Opponent::FleeingCar;
                                     else if (value == "pace") settings.opponent = Opponent::YourPace;
                                     else if (value == "ghost") settings.opponent = Opponent::Ghost;
                                     else return false;
                                     return true;
                                   },
                                   [](const ProgramSettings& settings) {
                                     switch (settings.opponent) {
                                       case Opponent::YourPace: return std::string("pace");
                                       case Opponent::Ghost: return std::string("ghost");
                                       case Opponent::FleeingCar: break;
                                     }
                                     return std::string("level");
                                   }};
// A path, as it is after the '=' (blanks at either end cut); empty when none.
constexpr Setting kClassFileSetting{"class_file",
                                    [](std::string_view value, ProgramSettings& settings) {
                                      settings.classFile = value;
                                      return true;
                                    },
                                    [](const ProgramSettings& settings) { return settings.classFile; }, true};

// Every setting the file holds. A new one is a member of ProgramSettings and a line here.
// clang-format off
constexpr Setting kSettings[] = {
    BoolSetting<&ProgramSettings::flexibleRomaji>("flexible_romaji"),
    BoolSetting<&ProgramSettings::keyboardGuideLessons>("keyboard_guide_lessons"),
    BoolSetting<&ProgramSettings::keyboardGuidePractice>("keyboard_guide_practice"),
    kKeyboardLayoutSetting,
    kInputMethodSetting,
    kLanguageSetting,
    BoolSetting<&ProgramSettings::sound>("sound"),
    BoolSetting<&ProgramSettings::keyClick>("key_click"),
    NumberSetting<&ProgramSettings::soundVolume, 0, 100>("sound_volume"),
    BoolSetting<&ProgramSettings::showReading>("show_reading"),
    BoolSetting<&ProgramSettings::showMeanings>("show_meanings"),
    BoolSetting<&ProgramSettings::hideKeyLine>("hide_key_line"),
    BoolSetting<&ProgramSettings::gameShowReading>("game_show_reading"),
    BoolSetting<&ProgramSettings::gameShowRomaji>("game_show_romaji"),
    NumberSetting<&ProgramSettings::dailyGoalMinutes, 1, 600>("daily_goal_minutes"),
    NumberSetting<&ProgramSettings::practiceLevel, 1, 3>("practice_level"),
    NumberSetting<&ProgramSettings::distancePercent, 50, 300>("distance"),
    NumberSetting<&ProgramSettings::timePercent, 50, 200>("time_limit"),
    kOpponentSetting,
    kClassFileSetting,
};
// clang-format on

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

struct KeyValue {
  std::string_view key, value;
};

// A line without '=' has no key.
std::optional<KeyValue> Split(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyValue{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

const Setting* Known(std::string_view key) {
  for (const Setting& setting : kSettings) {
    if (key == setting.key) return &setting;
  }
  return nullptr;
}

std::string Line(const Setting& setting, const ProgramSettings& settings) {
  return std::string(setting.key) + "=" + setting.write(settings);
}

}  // namespace

bool SettingsFile::Load() {
  settings = ProgramSettings{};
  lines_.clear();
  std::ifstream in(path_, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (const auto pair = Split(line)) {
      if (const Setting* setting = Known(pair->key)) setting->read(pair->value, settings);
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

SaveStatus SettingsFile::Save(const SaveCalls& calls) const {
  std::string content;
  bool written[std::size(kSettings)] = {};
  for (const std::string& line : lines_) {
    const auto pair = Split(line);
    const Setting* setting = pair ? Known(pair->key) : nullptr;
    // A setting that is unset (it writes "") leaves the line as the user wrote it.
    if (setting && (setting->emptyIsChosen || !setting->write(settings).empty())) {
      content += Line(*setting, settings);
    } else {
      content += line;
    }
    if (setting) written[setting - kSettings] = true;
    content += '\n';
  }
  // A setting left at its default stays out of a file that never had it, so the file
  // holds only what the user chose.
  const ProgramSettings defaults;
  for (size_t i = 0; i < std::size(kSettings); ++i) {
    const Setting& setting = kSettings[i];
    const std::string value = setting.write(settings);
    if (!written[i] && !value.empty() && value != setting.write(defaults)) content += Line(setting, settings) + '\n';
  }
  return WriteFileReplacing(path_, content, calls);
}

}  // namespace vroomtap
