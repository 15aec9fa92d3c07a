// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A race against a ghost: the player's patrol car and the ghost's each follow their trace
// (the road they advanced each running tick) after the same fleeing car of the level. The
// first to reach the fleeing car wins; when neither does in the time allowed, the one
// further on at the end.

#include <cstdint>
#include <span>
#include <string>

namespace vroomtap {

// The fleeing car both patrol cars chase, and the time they have.
struct ChaseCourse {
  int startingDistance = 0;  // road pixels ahead at the start
  int fleeingSpeed = 0;      // road pixels a tick
  int ticksAllowed = 0;      // the running tick on which the time is up
};

// The road a trace has covered after its first `ticks` ticks; a trace that ends stands
// where it ended.
int TravelledBy(std::span<const std::uint8_t> steps, int ticks);

// The running tick (from 1) on which a patrol car following steps reaches the fleeing car,
// as the chase judges an arrest; 0 when it does not within its steps and the time allowed.
int CatchTick(std::span<const std::uint8_t> steps, const ChaseCourse& course);

enum class GhostVerdict { Won, Lost, Level };

struct GhostRaceResult {
  GhostVerdict verdict = GhostVerdict::Level;
  double marginSeconds = 0;
};

// The player's run as it went against the ghost's. When both reach the fleeing car the
// margin is the time between their arrests. Otherwise the race is decided when one of
// them reaches it, or at the end of the player's run: the margin is how long before that
// moment the car in front was where the other car then is.
GhostRaceResult RaceAgainstGhost(std::span<const std::uint8_t> player, std::span<const std::uint8_t> ghost,
                                 const ChaseCourse& course);

// The result notice's line on the race, in the program's language.
std::string GhostRaceLine(const GhostRaceResult& result);

}  // namespace vroomtap
