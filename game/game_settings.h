// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's own settings. They start from these defaults each time the window
// opens and change only between runs (the level advance aside).

#include <cstdint>

namespace vroomtap {

enum class WordLevel : std::uint8_t { Easy, Normal };

// What a mistyped key costs besides the 100 points: nothing more, or one speed step.
enum class MissHandling : std::uint8_t { None, SpeedLoss };

inline constexpr int kMinGameLevel = 1;
inline constexpr int kMaxGameLevel = 3;

struct GameSettings {
  WordLevel wordLevel = WordLevel::Easy;
  int gameLevel = kMinGameLevel;  // 1..3
  MissHandling missHandling = MissHandling::None;
};

// The word file of each word level, opened by bare name in the working directory.
constexpr const char* WordFileName(WordLevel level) { return level == WordLevel::Normal ? "normal.dat" : "easy.dat"; }

}  // namespace vroomtap
