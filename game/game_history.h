#pragma once
// A game run as the history keeps it: the keys typed, how the run ended by itself and
// the figures practice runs are judged by, with the game's score as its points.

#include <cstdint>
#include <optional>

#include "game/game_state.h"
#include "history/history_run.h"

namespace vroomtap {

// "cleared", "escaped" (the enemy got away) or "wrecked"; empty for None.
const char* GameEndName(GameEnd end);

// The key every word still in play expects next; none when they differ, since a wrong
// key there is not the miss of any one key, or when no word is left.
std::optional<char> ExpectedGameKey(const GameState& state);

// START: a new run, nothing typed and no ending yet.
void StartRunLog(GameRunLog& log);
void NoteHit(GameRunLog& log, char key, std::int64_t nowMs);
// A wrong key: a miss of the run, and of the expected key when there is one.
void NoteMiss(GameRunLog& log, std::optional<char> expectedKey);
// The first ending of a tick is how the run ended; a wreck that also lets the enemy
// escape in the same tick is a wreck.
void NoteEnd(GameRunLog& log, GameEnd end);

// After every tick, at nowMs of the window's counter: keys are timed from the tick that
// lets them count, and a tick that ended the run by itself hands the run over, once.
// Every field but the id and finishedAt is filled; the duration runs from the moment
// keys began to count.
std::optional<HistoryRun> AfterGameTick(GameState& state, std::int64_t nowMs);

}  // namespace vroomtap
