#pragma once
// The state of the game window: its words, the four slots being typed, the run and the
// road. One plain struct; the rules in game_run.h and game_road.h change it and the
// window copies its view into the widgets.

#include <array>
#include <cstdint>
#include <string>

#include "core/romaji_matcher.h"
#include "core/sound_cues.h"
#include "core/word_list.h"
#include "game/game_settings.h"
#include "history/key_timing_collector.h"

namespace vroomtap {

inline constexpr int kSlotCount = 4;
inline constexpr int kTrafficCount = 5;

// The road's four lanes, the x a car drives at in each: the left two go the player's
// way, the right two come towards him.
inline constexpr int kOuterLeftLaneX = 48;
inline constexpr int kInnerLeftLaneX = 104;
inline constexpr int kInnerRightLaneX = 168;
inline constexpr int kOuterRightLaneX = 224;

// What the next tick does; a completed slot word sets the action of its slot number.
enum class GameAction : int {
  SpeedUp = 0,
  SteerLeft = 1,
  SteerRight = 2,
  SpeedDown = 3,
  NoAction = 4,
  MissedKey = 5,
};

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kStripColour{1, 131, 82};     // the side strips between flashes
inline constexpr Rgb kFlashColour{255, 255, 0};    // the side strips lit by a miss

// Shift-JIS full-width space: what the word labels and the typed text show before the
// first run.
inline constexpr const char* kSjisWideSpace = "\x81\x40";

// How a run ended by itself; an aborted run, or one ended with the window, has None.
enum class GameEnd { None, Cleared, Escaped, Wrecked };

// The captions and visibility of the game window's labels as the rules last wrote them.
// Word texts and the typed text are Shift-JIS bytes; the rest are UTF-8.
struct GameView {
  std::string level = "1";         // the level digit in the top bar
  std::string speed = "0";         // km/h: speedStep x 10
  std::string distance = "0";      // to the enemy
  int countdownDigit = 3;          // over the road, shown as a full-width digit
  bool countdownVisible = false;
  std::string score = "０";        // in the top bar
  std::string message1;            // the upper line over the road
  bool message1Visible = false;
  std::string message2;            // the lower line
  bool message2Visible = false;
  // The ending the upper line tells, and at which level, so that it can be told again in
  // another language; None while it tells anything else.
  GameEnd messageEnd = GameEnd::None;
  int messageLevel = 0;
  std::string typed = kSjisWideSpace;  // the keys typed of the words on view
  std::array<std::string, kSlotCount> words{kSjisWideSpace, kSjisWideSpace, kSjisWideSpace,
                                            kSjisWideSpace};  // speed up, left, right, speed down
  Rgb sideStrips = kStripColour;   // the strips left and right of the road
};

// What the history keeps of the run under way.
struct GameRunLog {
  KeyTimingCollector keyTimes;
  int hits = 0;
  int misses = 0;
  bool keysCounting = false;     // keys have been timed since keysFromMs
  std::int64_t keysFromMs = 0;  // the window's counter when keys began to count
  GameEnd end = GameEnd::None;   // the first ending of the run's last tick
  bool handedOver = false;       // the finished run has gone to the history
};

// crashState while the car spins; any other value means no spin.
inline constexpr int kCrashSpinning = 2;

struct GameState {
  GameState();  // easy-level defaults, every word the fallback word until a file is read

  GameSettings settings;
  WordList gameWords;

  // The four words on view and how far they have been typed.
  std::array<int, kSlotCount> slotWordIndex{};
  std::array<RomajiMatcher, kSlotCount> slotMatchers;  // judge each slot's keys
  // " " + the slot's key line, which follows the spelling being typed while the slot
  // is in play.
  std::array<std::string, kSlotCount> slotKeys;
  std::array<int, kSlotCount> slotKeyLength{};   // leading space included
  std::array<bool, kSlotCount> slotEliminated{};
  int keyPosition = 1;

  GameAction pendingAction = GameAction::NoAction;
  int speedStep = 0;
  // 64-bit: a run held at a standstill distance never ends by itself, and these two
  // grow every tick.
  std::int64_t score = 0;
  std::int64_t tickCount = 0;
  int enemyDistance = 0;
  bool keysEnabled = false;
  bool countdownActive = false;
  // Composed text came in: the message lines ask for direct input, once a run, for as
  // many more ticks as this says.
  bool toldDirectInput = false;
  int directInputNoticeTicks = 0;
  int flashCount = 0;
  int levelUpTicks = 0;

  // Which of the window's three timers run: the 10 ms tick, the miss flash and the
  // level advance.
  bool tickEnabled = false;
  bool flashEnabled = false;
  bool levelAdvanceEnabled = false;

  // The road.
  int playerX = 112;
  std::array<int, kTrafficCount> trafficState{};  // 0 absent, 1 or 2 the lane
  std::array<int, kTrafficCount> trafficX{};
  std::array<int, kTrafficCount> trafficY{};
  int enemyX = kInnerLeftLaneX;
  int enemyY = 0;
  int dodgeLeftStep = 0;
  int dodgeRightStep = 0;
  int steerLeftStep = 0;
  int steerRightStep = 0;
  int crashState = 0;
  int crashFrame = 0;
  int crashCount = 0;

  GameView view;
  GameRunLog log;
  SoundCues sound;  // of the last key, tick, level-advance step, abort or close
};

}  // namespace vroomtap
