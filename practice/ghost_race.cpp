// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ghost_race.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/text_lookup.h"
#include "practice/chase.h"

namespace vroomtap {

namespace {

double Seconds(double ticks) { return ticks * kTickMs / 1000.0; }

// How long before tick `at` the car of leader was where the car of trailer is then, in
// ticks, the moment it passed that point found between the two ticks around it.
double TicksBehind(std::span<const std::uint8_t> leader, std::span<const std::uint8_t> trailer, int at) {
  // The trailer's position at this tick is the mark. The loop below replays the leader's trace to
  // find when it went past the same point.
  const int target = TravelledBy(trailer, at);
  // A trailer that has not moved is still at the start, where the leader was at tick 0, so the
  // whole of at is the margin.
  if (target <= 0) return at;
  int travelled = 0;
  for (int tick = 1; tick <= at; ++tick) {
    // Past the end of its trace the leader stands still, so the step counts as 0 and nothing is
    // read beyond the span.
    const int step = tick <= static_cast<int>(leader.size()) ? leader[static_cast<size_t>(tick - 1)] : 0;
    if (travelled + step >= target) {
      // travelled is still below target here, so step is at least 1 and the division is never by
      // zero. With target 25, travelled 20 and a step of 10 on tick 3, passed is 2.5.
      const double passed = tick - 1 + static_cast<double>(target - travelled) / step;
      return at - passed;
    }
    travelled += step;
  }
  return 0;
}

}  // namespace

int TravelledBy(std::span<const std::uint8_t> steps, int ticks) {
  int travelled = 0;
  // A negative count is raised to 0 before the conversion, which would otherwise turn it into a
  // huge size.
  const size_t end = std::min(steps.size(), static_cast<size_t>(std::max(ticks, 0)));
  for (size_t i = 0; i < end; ++i) travelled += steps[i];
  return travelled;
}

int CatchTick(std::span<const std::uint8_t> steps, const ChaseCourse& course) {
  int travelled = 0;
  const int last = std::min(static_cast<int>(steps.size()), course.ticksAllowed);
  for (int tick = 1; tick <= last; ++tick) {
    travelled += steps[static_cast<size_t>(tick - 1)];
    // The gap left after this tick. From 100 pixels ahead at 5 a tick, against steps of 15, it is
    // 100 + 50 - 150 = 0 on tick 10, and that counts as caught.
    if (course.startingDistance + course.fleeingSpeed * tick - travelled <= 0) return tick;
  }
  return 0;
}

GhostRaceResult RaceAgainstGhost(std::span<const std::uint8_t> player, std::span<const std::uint8_t> ghost,
                                 const ChaseCourse& course) {
  const int playerCaught = CatchTick(player, course);
  const int ghostCaught = CatchTick(ghost, course);
  if (playerCaught > 0 && ghostCaught > 0) {
    if (playerCaught == ghostCaught) return {};
    return {playerCaught < ghostCaught ? GhostVerdict::Won : GhostVerdict::Lost,
            Seconds(std::abs(playerCaught - ghostCaught))};
  }
  // At most one of the two ticks is above 0 here, so this takes the tick of the car that made the
  // arrest, or stays 0 when neither did.
  int decided = playerCaught > 0 ? playerCaught : ghostCaught;
  if (decided == 0) decided = std::min(static_cast<int>(player.size()), course.ticksAllowed);
  const int playerAt = TravelledBy(player, decided), ghostAt = TravelledBy(ghost, decided);
  if (playerAt == ghostAt) return {};
  if (playerAt > ghostAt) return {GhostVerdict::Won, Seconds(TicksBehind(player, ghost, decided))};
  return {GhostVerdict::Lost, Seconds(TicksBehind(ghost, player, decided))};
}

std::string GhostRaceLine(const GhostRaceResult& result) {
  char seconds[32];
  // One decimal only, so a win by less than 0.05 seconds still reads as a win, with 0.0 as its
  // margin.
  std::snprintf(seconds, sizeof seconds, "%.1f", result.marginSeconds);
  switch (result.verdict) {
    case GhostVerdict::Won: return Fill(Tr("GhostRace", "ゴーストに%1秒差で勝った"), {seconds});
    case GhostVerdict::Lost: return Fill(Tr("GhostRace", "ゴーストに%1秒差で負けた"), {seconds});
    case GhostVerdict::Level: break;
  }
  return Tr("GhostRace", "ゴーストと同着");
}

}  // namespace vroomtap
