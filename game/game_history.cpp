// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_history.h"

#include "core/typing_figures.h"
#include "game/game_run.h"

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

std::optional<HistoryRun> GameRun::AfterTick(std::int64_t nowMs) {
  const std::int64_t runMs = pause.RunTime(nowMs);
  if (keysEnabled && !log.keysCounting) {
    log.keysCounting = true;
    log.keysFromMs = runMs;
    log.keyTimes.Resume(runMs);
  }
  // The first ending of a tick is how the run ended; a wreck that also lets the fleeing car
  // escape in the same tick is a wreck.
  if (log.end == GameEnd::None || log.handedOver) return std::nullopt;
  log.handedOver = true;

  HistoryRun run;
  run.mode = RunMode::Game;
  run.level = settings.gameLevel;
  run.points = static_cast<double>(score);
  run.durationMs = log.keysCounting ? runMs - log.keysFromMs : 0;
  run.speed = KeysPerMinute(log.hits, run.durationMs);
  run.accuracy = AccuracyPercent(log.hits, log.misses);
  run.hits = log.hits;
  run.misses = log.misses;
  run.outcome = GameEndName(log.end);
  run.keys = log.keyTimes.Figures();
  return run;
}

}  // namespace vroomtap
