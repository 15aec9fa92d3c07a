#pragma once
// A game run: the menu choices between runs, starting and stopping it, the four words on
// the cross, judging typed keys, and the level advance after a clear.

#include <cstdint>
#include <string>

#include "core/n_setting.h"
#include "core/random.h"
#include "core/romaji_table.h"
#include "core/text_lookup.h"
#include "core/typed_key.h"
#include "core/word_source.h"
#include "game/game_state.h"

namespace vroomtap {

// The texts the words are expanded with: the romaji table and the ん setting of the
// practice window, read at every choice of words, and whether a word takes every
// spelling an input method does or only the table's.
struct KeyRules {
  const RomajiTexts& romaji;
  NSpelling nSpelling;
  bool flexibleRomaji = false;
};

inline constexpr int kGameStartX = 112;   // the player's car, inner left lane
inline constexpr int kEnemyStartX = kInnerLeftLaneX;
inline constexpr int kMissPenalty = 100;

// The message lines' request for direct input, one sentence broken in two at its line
// break, and how many ticks it stays over the road.
inline constexpr const char* kGameDirectInputNotice = TR_NOOP("GameRun", "直接入力に\n切り替えて下さい");
inline constexpr int kDirectInputNoticeTicks = 300;

// Reads a word file into gameWords; the words on view stay until the next choice.
// Returns the number of good records read (see ReadWordFile).
int LoadGameWords(GameState& state, const std::string& path);

// Reads the word file of the chosen word level, by bare name from the play directory;
// the built-in copy stands in for a file that is missing or holds no good record.
WordFileRead LoadLevelWords(GameState& state, const BuiltInWords& builtIn);

// The level menu: sets the game level (1..3) and its full-width digit.
void SetGameLevel(GameState& state, int level);

// The word level menu: sets the level and reads its file again, also when the level was
// already chosen. Returns what LoadLevelWords does.
WordFileRead ChooseWordLevel(GameState& state, WordLevel level, const BuiltInWords& builtIn);

// The menu of what a mistyped key costs besides its points.
void ChooseMissHandling(GameState& state, MissHandling handling);

// Four distinct words at random, expanded into their keys; the typed text starts over.
// The caller sets keyPosition to 1.
void ChooseSlotWords(GameState& state, const KeyRules& rules, RandomSource& random);

void StartGameRun(GameState& state, const KeyRules& rules, RandomSource& random);
void StopGameRun(GameState& state);
// The abort command: the run stops and nothing of its last tick is heard again.
void AbortGameRun(GameState& state);

// After a change of language: the ending or the notice on the message lines, told again.
void RetellMessages(GameState& state);

// The direct-input notice goes from the message lines, if it is on show.
void EndDirectInputNotice(GameState& state);

// The window is closing: a run in progress ends with it (nothing is recorded) and none
// of its timers runs on.
void EndGameWithWindow(GameState& state);

// Judges one typed key, typed at nowMs of the window's counter, against the four slots
// at once: it fits a slot when it fits any spelling of its word (a foreign key fits
// none). Text an input method composed counts nothing: the first in a run puts
// kGameDirectInputNotice on the message lines. Ignored (returns false) while keys are not
// enabled.
bool HandleGameKey(GameState& state, const TypedKey& key, std::int64_t nowMs, const KeyRules& rules,
                   RandomSource& random);

// The level advance, every second after a clear: at its second tick the next level is
// set and announced, or the highest level's clear is shown.
void StepLevelAdvance(GameState& state);

// Full-width digit of a game level ("１", "２", "３").
std::string WideLevelDigit(int level);

}  // namespace vroomtap
