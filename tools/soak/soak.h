// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice and the game parts of the soak share: the scripted clock, the
// generators, the record table, the typist and the tally.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/typed_key.h"
#include "records/record_table.h"

namespace vroomtap {
class PracticeRun;
}

namespace vroomtap::soak {

// A person at the keyboard: a pace of 3 to 8 keys a second chosen for each run, each
// gap between keys uneven around it, and now and then a wrong key.
class Typist {
 public:
  Typist(std::uint32_t seed, double errorRate) : engine_(seed), errorRate_(errorRate) {}

  void NewRun() { keysPerSecond_ = std::uniform_real_distribution<double>(3.0, 8.0)(engine_); }
  std::int64_t NextGapMs() {
    const double mean = 1000.0 / keysPerSecond_;
    return static_cast<std::int64_t>(std::uniform_real_distribution<double>(0.5, 1.5)(engine_) * mean);
  }
  bool Slips() { return std::bernoulli_distribution(errorRate_)(engine_); }
  // A lower-case letter other than every byte in avoid. When other spellings count, a
  // letter not shown may still fit one, so the slip is a key of another layout.
  TypedKey WrongKey(const std::string& avoid, bool otherSpellingsCount = false) {
    if (otherSpellingsCount) return TypedKey::Foreign("ß");
    for (;;) {
      const char key = static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(engine_));
      if (avoid.find(key) == std::string::npos) return key;
    }
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }

 private:
  std::mt19937 engine_;
  double errorRate_;
  double keysPerSecond_ = 5.0;
};

struct Tally {
  int practiceRuns = 0;
  int practiceRecorded = 0;
  int practiceAborted = 0;
  int gameRuns = 0;
  int gameSessions = 0;
  int gameCleared = 0;
  int gameEscaped = 0;
  int gameWrecked = 0;
  int gameGivenUp = 0;  // held at a steady distance until the player gave up
  std::int64_t practiceTicks = 0;
  std::int64_t gameTicks = 0;
  std::int64_t keys = 0;
  std::int64_t wrongKeys = 0;
};

struct Soak {
  Soak(std::uint32_t seed, double errorRate, std::string data, std::string scratch)
      : random(seed), typist(seed ^ 0x9E3779B9u, errorRate), dataDir(std::move(data)), scratchDir(std::move(scratch)) {}

  SeededRandom random;  // the program's one generator
  Typist typist;
  std::string dataDir;     // the shipped word lists and roma.dat
  std::string scratchDir;  // where rank.dat is written and read back
  // The window's millisecond counter: starts after days of uptime.
  std::int64_t clockMs = 5LL * 24 * 3600 * 1000;
  RecordTable records;
  Tally tally;
  std::vector<std::string> failures;

  void Fail(const std::string& what) {
    if (failures.size() < 20) failures.push_back(what);
  }
  std::string DataFile(const std::string& name) const { return dataDir + "/" + name; }
};

// One practice run from START to its end (or an abort), checked. Like the window, the
// soak keeps one PracticeRun for all of them.
void PlayPracticeRun(Soak& soak, PracticeRun& practice);

// One opening of the game window: a few runs and the level advances between them.
void PlayGameSession(Soak& soak);

}  // namespace vroomtap::soak
