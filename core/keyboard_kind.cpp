#include "core/keyboard_kind.h"

#include <array>
#include <utility>

namespace vroomtap {
namespace {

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

}  // namespace vroomtap
