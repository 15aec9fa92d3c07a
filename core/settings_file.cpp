#include "core/settings_file.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/safe_file.h"

namespace vroomtap {

namespace {

// A switch, or a whole number from min to max.
struct Setting {
  const char* key;
  bool ProgramSettings::*field;
  int ProgramSettings::*number = nullptr;
  int min = 0, max = 0;
};

// Every setting the file holds. A new one is a member of ProgramSettings and a line here.
constexpr Setting kSettings[] = {
    {"flexible_romaji", &ProgramSettings::flexibleRomaji},
    {"keyboard_guide_lessons", &ProgramSettings::keyboardGuideLessons},
    {"keyboard_guide_practice", &ProgramSettings::keyboardGuidePractice},
    {"sound", &ProgramSettings::sound},
    {"key_click", &ProgramSettings::keyClick},
    {"sound_volume", nullptr, &ProgramSettings::soundVolume, 0, 100},
};

bool Differs(const Setting& setting, const ProgramSettings& a, const ProgramSettings& b) {
  return setting.number ? a.*setting.number != b.*setting.number : a.*setting.field != b.*setting.field;
}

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

std::optional<bool> ReadBool(std::string_view value) {
  if (value == "1" || value == "true") return true;
  if (value == "0" || value == "false") return false;
  return std::nullopt;
}

// A number out of its range does not read.
bool ReadInto(const Setting& setting, std::string_view value, ProgramSettings& settings) {
  if (!setting.number) {
    const std::optional<bool> flag = ReadBool(value);
    if (flag) settings.*setting.field = *flag;
    return flag.has_value();
  }
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < setting.min || number > setting.max) {
    return false;
  }
  settings.*setting.number = number;
  return true;
}

std::string Line(const Setting& setting, const ProgramSettings& settings) {
  if (setting.number) return std::string(setting.key) + "=" + std::to_string(settings.*setting.number);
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
      if (const Setting* setting = Known(pair->key)) ReadInto(*setting, pair->value, settings);
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

bool SettingsFile::Save() const {
  std::string content;
  bool written[std::size(kSettings)] = {};
  for (const std::string& line : lines_) {
    const auto pair = Split(line);
    const Setting* setting = pair ? Known(pair->key) : nullptr;
    if (setting) {
      content += Line(*setting, settings);
      written[setting - kSettings] = true;
    } else {
      content += line;
    }
    content += '\n';
  }
  // A setting left at its default stays out of a file that never had it, so the file
  // holds only what the user chose.
  const ProgramSettings defaults;
  for (size_t i = 0; i < std::size(kSettings); ++i) {
    const Setting& setting = kSettings[i];
    if (!written[i] && Differs(setting, settings, defaults)) content += Line(setting, settings) + '\n';
  }
  return WriteFileReplacing(path_, content);
}

}  // namespace vroomtap
