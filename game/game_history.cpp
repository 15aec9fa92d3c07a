/*
 * Tallies the keys of one game run and turns the tally into a history record once the run ends by
 * itself. The log inside GameState carries it all: it is cleared at the start, fed by key handling
 * and the endings, and read after each tick, which hands the run over.
 */
#include "game/game_history.h"

#include "core/typing_figures.h"

namespace vroomtap {

const char* GameEndName(GameEnd end) {
  switch (end) {
    case GameEnd::Cleared: return "cleared";
    case GameEnd::Escaped: return "escaped";
    case GameEnd::Wrecked: return "wrecked";
    case GameEnd::None: break;
  }
  return "";
}

// Slots expecting k, k and s give none; with the third eliminated they give k.
std::optional<char> ExpectedGameKey(const GameState& state) {
  std::optional<char> expected;
  for (int i = 0; i < kSlotCount; ++i) {
    if (state.slotEliminated[i] || state.slotMatchers[i].Complete()) continue;
    const char key = state.slotMatchers[i].NextKey();
    if (expected && *expected != key) return std::nullopt;
    expected = key;
  }
  return expected;
}

void StartRunLog(GameRunLog& log) { log = GameRunLog{}; }

void NoteHit(GameRunLog& log, char key, std::int64_t nowMs) {
  ++log.hits;
  log.keyTimes.OnHit(key, nowMs);
}

void NoteMiss(GameRunLog& log, std::optional<char> expectedKey) {
  ++log.misses;
  if (expectedKey) log.keyTimes.OnMiss(*expectedKey);
}

void NoteEnd(GameRunLog& log, GameEnd end) {
  if (log.end == GameEnd::None) log.end = end;
}

std::optional<HistoryRun> AfterGameTick(GameState& state, std::int64_t nowMs) {
  GameRunLog& log = state.log;
  // keysCounting stays set for the rest of the run, so the start time is taken once.
  if (state.keysEnabled && !log.keysCounting) {
    log.keysCounting = true;
    log.keysFromMs = nowMs;
    log.keyTimes.Resume(nowMs);
  }
  // An aborted run has no ending noted, so it stops here and is not handed over.
  if (log.end == GameEnd::None || log.handedOver) return std::nullopt;
  log.handedOver = true;

  HistoryRun run;
  run.mode = RunMode::Game;
  run.level = state.settings.gameLevel;
  run.points = static_cast<double>(state.score);
  run.durationMs = log.keysCounting ? nowMs - log.keysFromMs : 0;
  run.speed = KeysPerMinute(log.hits, run.durationMs);
  run.accuracy = AccuracyPercent(log.hits, log.misses);
  run.hits = log.hits;
  run.misses = log.misses;
  run.outcome = GameEndName(log.end);
  run.keys = log.keyTimes.Figures();
  return run;
}

}  // namespace vroomtap
