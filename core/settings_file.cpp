#include "core/settings_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/safe_file.h"

namespace vroomtap {

namespace {

struct BoolSetting {
  const char* key;
  bool ProgramSettings::*field;
};

// Every setting the file holds. A new one is a member of ProgramSettings and a line here.
constexpr BoolSetting kBoolSettings[] = {
    {"flexible_romaji", &ProgramSettings::flexibleRomaji},
    {"keyboard_guide_lessons", &ProgramSettings::keyboardGuideLessons},
    {"keyboard_guide_practice", &ProgramSettings::keyboardGuidePractice},
};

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

const BoolSetting* Known(std::string_view key) {
  for (const BoolSetting& setting : kBoolSettings) {
    if (key == setting.key) return &setting;
  }
  return nullptr;
}

std::optional<bool> ReadBool(std::string_view value) {
  if (value == "1" || value == "true") return true;
  if (value == "0" || value == "false") return false;
  return std::nullopt;
}

std::string Line(const BoolSetting& setting, const ProgramSettings& settings) {
  return std::string(setting.key) + "=" + (settings.*setting.field ? "1" : "0");
}

}  // namespace

bool SettingsFile::Load() {
  settings = ProgramSettings{};
  lines_.clear();
  std::ifstream in(path_, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (const auto pair = Split(line)) {
      const BoolSetting* setting = Known(pair->key);
      const std::optional<bool> value = ReadBool(pair->value);
      if (setting && value) settings.*setting->field = *value;
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

SaveStatus SettingsFile::Save(const SaveCalls& calls) const {
  std::string content;
  bool written[std::size(kBoolSettings)] = {};
  for (const std::string& line : lines_) {
    const auto pair = Split(line);
    const BoolSetting* setting = pair ? Known(pair->key) : nullptr;
    if (setting) {
      content += Line(*setting, settings);
      written[setting - kBoolSettings] = true;
    } else {
      content += line;
    }
    content += '\n';
  }
  // A setting left at its default stays out of a file that never had it, so the file
  // holds only what the user chose.
  const ProgramSettings defaults;
  for (size_t i = 0; i < std::size(kBoolSettings); ++i) {
    const BoolSetting& setting = kBoolSettings[i];
    if (!written[i] && settings.*setting.field != defaults.*setting.field) content += Line(setting, settings) + '\n';
  }
  return WriteFileReplacing(path_, content, calls);
}

}  // namespace vroomtap
