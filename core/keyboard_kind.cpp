// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard_kind.h"

#include <array>
#include <utility>

namespace vroomtap {
namespace {

// Turns the names that settings and desktops give keyboards into a KeyboardKind, and a kind back
// into its settings name. The settings names go through one table in both directions. The GNOME
// and KDE readers only cut a layout and a variant out of their text; KeyboardKindOfXkbNames then
// decides from the first of each list, and nullopt means that no drawn keyboard matched.
constexpr std::array<std::pair<KeyboardKind, std::string_view>, 6> kSettingNames{{
    {KeyboardKind::Jis, "jis"},
    {KeyboardKind::Us, "us"},
    {KeyboardKind::Uk, "uk"},
    {KeyboardKind::De, "de"},
    {KeyboardKind::Fr, "fr"},
    {KeyboardKind::Dvorak, "dvorak"},
}};

std::string_view FirstOfList(std::string_view list) { return list.substr(0, list.find(',')); }

}  // namespace

std::string_view KeyboardSettingName(KeyboardKind kind) {
  for (const auto& [k, name] : kSettingNames) {
    if (k == kind) return name;
  }
  return "jis";
}

std::optional<KeyboardKind> KeyboardKindOfSettingName(std::string_view name) {
  for (const auto& [kind, n] : kSettingNames) {
    if (n == name) return kind;
  }
  return std::nullopt;
}

std::optional<KeyboardKind> KeyboardKindOfXkbNames(std::string_view layouts, std::string_view variants) {
  const std::string_view layout = FirstOfList(layouts);
  const std::string_view variant = FirstOfList(variants);
  // Tested before the moved variants, whose list also holds dvorak: "us" with "dvorak-intl" is
  // Dvorak here, while "de" with "dvorak" goes on to nullopt.
  if ((layout == "us" && variant.starts_with("dvorak")) || layout == "dvorak") return KeyboardKind::Dvorak;
  // Most variants (de nodeadkeys, fr oss, gb extd, us intl) keep the letters and digits
  // where the plain layout has them; these move them.
  for (std::string_view moved : {"dvorak", "colemak", "workman", "neo", "bone", "koy", "qwerty", "bepo"}) {
    if (variant.starts_with(moved)) return std::nullopt;
  }
  if (layout == "us") return KeyboardKind::Us;
  if (layout == "jp") return KeyboardKind::Jis;
  if (layout == "gb") return KeyboardKind::Uk;
  if (layout == "de") return KeyboardKind::De;
  if (layout == "fr") return KeyboardKind::Fr;
  return std::nullopt;
}

std::optional<KeyboardKind> KeyboardKindOfGnomeSources(std::string_view sources) {
  static constexpr std::string_view kXkb = "('xkb', '";
  const size_t at = sources.find(kXkb);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view source = sources.substr(at + kXkb.size());
  // Cut at the closing quote: "us+dvorak'), ('ibus'..." becomes "us+dvorak", which the plus then
  // splits into layout and variant.
  source = source.substr(0, source.find('\''));
  const size_t plus = source.find('+');
  if (plus == std::string_view::npos) return KeyboardKindOfXkbNames(source, "");
  return KeyboardKindOfXkbNames(source.substr(0, plus), source.substr(plus + 1));
}

std::optional<KeyboardKind> KeyboardKindOfKxkbrc(std::string_view text) {
  std::string_view layouts, variants;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Without a newline on the last line, end is already text.size(), and removing end + 1
    // characters would be undefined; the min leaves text empty, which ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("LayoutList=")) layouts = line.substr(11);
    if (line.starts_with("VariantList=")) variants = line.substr(12);
  }
  if (layouts.empty()) return std::nullopt;
  return KeyboardKindOfXkbNames(layouts, variants);
}

}  // namespace vroomtap
