// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keyboard the user types on: the on-screen keyboard draws it and the settings keep
// it. The layouts put letters and symbols on different keys (a German Y is where a US Z
// is; a French A where a US Q is), and JIS and the ISO keyboards have keys ANSI lacks.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/display_language.h"

namespace vroomtap {

enum class KeyboardKind : std::uint8_t { Jis, Us, Uk, De, Fr, Dvorak };

// Every keyboard, in the order the menu lists them.
inline constexpr KeyboardKind kKeyboardKinds[] = {KeyboardKind::Jis, KeyboardKind::Us, KeyboardKind::Uk,
                                                  KeyboardKind::De,  KeyboardKind::Fr, KeyboardKind::Dvorak};

// The keyboard drawn until the user chooses one and the system names none: Japanese users
// type on JIS keyboards, the learners abroad who read the program in English on US ones.
constexpr KeyboardKind DefaultKeyboardLayout(DisplayLanguage language = DisplayLanguage::Japanese) {
  return language == DisplayLanguage::English ? KeyboardKind::Us : KeyboardKind::Jis;
}

// The settings file's name of a keyboard: jis, us, uk, de, fr, dvorak.
std::string_view KeyboardSettingName(KeyboardKind kind);
std::optional<KeyboardKind> KeyboardKindOfSettingName(std::string_view name);

// The keyboard an XKB layout and variant name ("de" "", "us" "dvorak", "gb" "", "jp" ""),
// as the X server's rules names or a Wayland desktop's settings give them; the first of a
// list ("de,us") is the one in use at start. Nothing for a layout we do not draw.
std::optional<KeyboardKind> KeyboardKindOfXkbNames(std::string_view layouts, std::string_view variants);

// The keyboard of GNOME's input sources as gsettings prints them
// ("[('xkb', 'us+dvorak'), ('ibus', 'mozc-jp')]"): the first XKB source.
std::optional<KeyboardKind> KeyboardKindOfGnomeSources(std::string_view sources);

// The keyboard of KDE's kxkbrc (its LayoutList= and VariantList= lines).
std::optional<KeyboardKind> KeyboardKindOfKxkbrc(std::string_view text);

}  // namespace vroomtap
