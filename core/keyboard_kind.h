#pragma once
// Which keyboard the user types on: the on-screen keyboard draws it and the settings keep
// it. A JIS keyboard and a US (ANSI) one put several symbols on different keys.

#include <cstdint>

namespace vroomtap {

enum class KeyboardKind : std::uint8_t { Jis, Us };

// The keyboard drawn until the user chooses one. Japanese users type on JIS keyboards; once
// the program speaks English, an English user's default is US, and this is where that goes.
constexpr KeyboardKind DefaultKeyboardLayout() { return KeyboardKind::Jis; }

}  // namespace vroomtap
