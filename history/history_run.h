// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One finished run as the history keeps it, with the figures of every key typed in it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vroomtap {

enum class RunMode { Lesson, Practice, Game, WeakKeys, OwnText };

// The names stored in the database and the export: "lesson", "practice", "game",
// "weak-keys", "own-text".
const char* RunModeName(RunMode mode);
std::optional<RunMode> RunModeFromName(std::string_view name);

struct KeyFigure {
  char key = 0;
  int hits = 0;
  int misses = 0;  // presses of another key where this one was expected
  // Mean milliseconds from the previous correct key to a correct press of this one;
  // none when no correct press of it was timed.
  std::optional<double> meanMs;

  bool operator==(const KeyFigure&) const = default;
};

// A chase's patrol car as it went, for racing it again as a ghost: the road pixels it
// advanced each running tick (its speed step, 0..10, so a byte a tick keeps it exactly
// and a 100-second run takes 2 KB), and the length the run was set to, which fixes the
// fleeing car's start and the time allowed.
struct ChaseTrace {
  int distancePercent = 100;
  int timePercent = 100;
  std::vector<std::uint8_t> steps;

  bool operator==(const ChaseTrace&) const = default;
};

struct HistoryRun {
  std::int64_t id = 0;  // given by the store; ignored when a run is recorded
  std::chrono::sys_seconds finishedAt{};
  RunMode mode = RunMode::Practice;
  int level = 0;  // lesson 1-4, practice level 1-3, or the game level reached
  double points = 0;
  double speed = 0;     // keys per minute
  double accuracy = 0;  // percent
  int hits = 0;
  int misses = 0;
  std::int64_t durationMs = 0;
  std::string outcome;          // "arrested", "escaped", "out of time", "wrecked", ...
  std::string setName;          // the user's own text set an own-text run drew from; empty otherwise
  std::vector<KeyFigure> keys;  // in byte order; empty when loaded without them
  // A chase against the level's fleeing car; none for the game, for a run against a car at
  // the typist's pace, and when loaded without it.
  std::optional<ChaseTrace> chase;

  bool operator==(const HistoryRun&) const = default;
};

// Whether the history keeps a run: not one in which no key was typed (a run left to run
// out, or lost idle), which would only pull every figure down.
inline bool WorthKeeping(const HistoryRun& run) { return run.hits + run.misses > 0; }

// A key as text, for the database, the export and the windows: printable ASCII as
// itself, a half-width katakana byte of Shift-JIS as its UTF-8 character, any other byte
// as "\xHH". KeyFromName reads each of these back and refuses anything else.
std::string KeyName(char key);
std::optional<char> KeyFromName(std::string_view name);

}  // namespace vroomtap
