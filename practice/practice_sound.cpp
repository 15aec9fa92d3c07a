// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_sound.h"

#include <algorithm>

#include "core/countdown.h"

namespace vroomtap {

namespace {

// Turns what one chase tick did into one-off effects and a siren level derived from the gap.
// AddChaseTickCues reads the chase state as the tick left it, so it has to follow that tick.
constexpr int kSirenAtStart = 25;
constexpr int kSirenFloor = 10;

SoundEffect EndJingle(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Arrest: return SoundEffect::Arrest;
    case RunOutcome::Escape: return SoundEffect::Escape;
    case RunOutcome::LessonTimeOver:
    case RunOutcome::None: break;
  }
  return SoundEffect::LessonEnd;
}

}  // namespace

int SirenLevel(int distance, int startingDistance) {
  if (distance <= 0) return kSirenLevelMax;
  if (startingDistance <= 0) return kSirenFloor;
  const long long span = kSirenLevelMax - kSirenAtStart;
  // Linear in the gap: with a full level of 100, half the starting gap gives 63, the starting gap
  // 25, and twice it -50, which the clamp lifts to 10.
  const long long level = kSirenLevelMax - span * distance / startingDistance;
  return static_cast<int>(std::clamp<long long>(level, kSirenFloor, kSirenLevelMax));
}

void AddChaseTickCues(const ChaseTickEvents& ev, const ChaseState& chase, const ChaseInputs& in, SoundCues& cues) {
  // Beeps when the digit changes, not on every tick that reports one.
  if (ev.countdownDigit > 0 && CountdownDigitChanged(chase.tickCount)) cues.Play(SoundEffect::CountdownBeep);
  if (ev.startSignal) cues.Play(SoundEffect::StartBeep);
  if (ev.dodgeStarted) cues.Play(SoundEffect::Dodge);
  if (ev.ended) {
    cues.Play(EndJingle(chase.runOutcome));
    cues.SetSiren(0);
  } else if (!chase.countingDown) {
    cues.SetSiren(SirenLevel(chase.distance, StartingDistance(in)));
  }
}

}  // namespace vroomtap
