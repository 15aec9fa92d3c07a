// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way of typing the user chose: romaji, kana by key position, or an imported romaji
// table, which goes by its name. settings.ini keeps it as romaji, kana or the table's name.

#include <string>
#include <string_view>

#include "core/run_plan.h"

namespace vroomtap {

struct InputMethodChoice {
  InputMethod method = InputMethod::Romaji;
  std::string tableName;  // an imported table's; empty for the others
  bool operator==(const InputMethodChoice&) const = default;
};

inline constexpr std::string_view kRomajiInputName = "romaji";
inline constexpr std::string_view kKanaInputName = "kana";

// romaji, kana, or the imported table's name.
std::string InputMethodSettingName(const InputMethodChoice& choice);
// The inverse: romaji and kana as themselves, any other name an imported table's; an
// empty name, or one that could not be a table's (white space in it), romaji.
InputMethodChoice InputMethodOfSettingName(std::string_view name);

}  // namespace vroomtap
