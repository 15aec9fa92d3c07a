#pragma once
// Which keyboard the user types on: the on-screen keyboard draws it and the settings keep
// it. A JIS keyboard and a US (ANSI) one put several symbols on different keys.

#include <cstdint>

#include "core/display_language.h"

namespace vroomtap {

enum class KeyboardKind : std::uint8_t { Jis, Us };

// The keyboard drawn until the user chooses one: Japanese users type on JIS keyboards, the
// learners abroad who read the program in English on US ones.
constexpr KeyboardKind DefaultKeyboardLayout(DisplayLanguage language = DisplayLanguage::Japanese) {
  return language == DisplayLanguage::English ? KeyboardKind::Us : KeyboardKind::Jis;
}

}  // namespace vroomtap
