// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks: Japanese, its own, or English for learners abroad.
// The user's choice (settings.ini's language=ja|en|system) resolves to one of the two;
// "system" follows the locale: Japanese for a ja locale, English for any other.

#include <cstdint>
#include <string_view>

namespace vroomtap {

enum class DisplayLanguage : std::uint8_t { Japanese, English };

enum class LanguageChoice : std::uint8_t { System, Japanese, English };

// localeName as the environment gives it ("ja_JP.UTF-8", "en_US", "C", "").
constexpr DisplayLanguage LanguageOfLocale(std::string_view localeName) {
  return localeName.substr(0, 2) == "ja" ? DisplayLanguage::Japanese : DisplayLanguage::English;
}

constexpr DisplayLanguage ResolveLanguage(LanguageChoice choice, std::string_view localeName) {
  switch (choice) {
    case LanguageChoice::Japanese: return DisplayLanguage::Japanese;
    case LanguageChoice::English: return DisplayLanguage::English;
    case LanguageChoice::System: break;
  }
  return LanguageOfLocale(localeName);
}

}  // namespace vroomtap
