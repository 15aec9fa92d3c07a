// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input_method.h"

#include <algorithm>

namespace vroomtap {

// Turns the chosen way of typing into the single name the settings keep, and such a name back into
// a choice.
std::string InputMethodSettingName(const InputMethodChoice& choice) {
  switch (choice.method) {
    case InputMethod::Romaji: break;
    case InputMethod::Kana: return std::string(kKanaInputName);
    case InputMethod::ImportedTable: return choice.tableName;
  }
  // Romaji is also the answer for a method value outside the enum.
  return std::string(kRomajiInputName);
}

InputMethodChoice InputMethodOfSettingName(std::string_view name) {
  if (name == kKanaInputName) return {InputMethod::Kana, {}};
  // The range from \t to \r also takes in newline, vertical tab and form feed.
  const bool blank = std::any_of(name.begin(), name.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
  if (name.empty() || name == kRomajiInputName || blank) return {};
  return {InputMethod::ImportedTable, std::string(name)};
}

}  // namespace vroomtap
