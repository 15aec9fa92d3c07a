// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game window's labels show, as the rules last left it: figures, the words on
// the cross and which message is over the road. The message is a kind and its figure;
// the window puts it into words (GameMessageLines) when it shows it, in the language of
// that moment.

#include <array>
#include <string>
#include <string_view>

#include "core/display_language.h"

namespace vroomtap {

inline constexpr int kSlotCount = 4;

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kStripColour{1, 131, 82};   // the side strips between flashes
inline constexpr Rgb kFlashColour{255, 255, 0};  // the side strips lit by a miss

// Shift-JIS full-width space: what the word labels and the typed text show before the
// first run.
inline constexpr const char* kSjisWideSpace = "\x81\x40";

// How a run ended by itself; an aborted run, or one ended with the window, has None.
enum class GameEnd { None, Cleared, Escaped, Wrecked };

// What the two message lines over the road say.
enum class GameMessage {
  None,
  Ending,        // how the run ended (messageEnd), at messageLevel
  NextLevel,     // the level advance: messageLevel, and the START button
  HighestLevel,  // the highest level cleared
  DirectInput,   // composed text came in: the request for direct input
  Paused,        // the run waits; keys are not taken
};

struct GameView {
  std::string level = "1";     // the level digit in the top bar
  std::string speed = "0";     // km/h: speedStep x 10
  std::string distance = "0";  // to the fleeing car
  int countdownDigit = 3;      // over the road, shown as a full-width digit
  bool countdownVisible = false;
  std::string score = "０";  // in the top bar
  GameMessage message = GameMessage::None;
  GameEnd messageEnd = GameEnd::None;
  int messageLevel = 0;
  bool message1Visible = false;        // the upper line
  bool message2Visible = false;        // the lower line
  std::string typed = kSjisWideSpace;  // the keys typed of the words on view (Shift-JIS)
  std::array<std::string, kSlotCount> words{kSjisWideSpace, kSjisWideSpace, kSjisWideSpace,
                                            kSjisWideSpace};  // speed up, left, right, speed down
  // Under each word, where the window's 表示 menu has them: its reading as a learner reads
  // it (UTF-8, katakana kept; "" for a word in kana), and the keys of the spelling being
  // typed (Shift-JIS: kana input's keys are half-width kana).
  std::array<std::string, kSlotCount> readings{};
  std::array<std::string, kSlotCount> romaji{};
  Rgb sideStrips = kStripColour;  // the strips left and right of the road
  int crashesLeft = 6;            // crashes before the car is wrecked (kWreckCrashes at the start)
};

struct GameMessageLines {
  std::string upper, lower;
};

// The message of the view in the program's language, as the two lines show it.
GameMessageLines GameMessageText(const GameView& view);

// A figure of the game's face (the level, the score, the countdown digit) as the language
// writes it: as the view holds it in Japanese, its full-width digits half-width in English.
std::string GameFigure(std::string_view figure, DisplayLanguage language);

// What the message line says of an ending at a level, in the program's language.
std::string EndingText(GameEnd end, int level);

}  // namespace vroomtap
