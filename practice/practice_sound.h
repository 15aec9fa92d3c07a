// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a practice run wants heard, from what a chase tick did: the countdown's beeps, the
// siren from the start signal to the end (louder as the gap closes), a dodge, and the
// jingle of the way the run ended.

#include "core/sound_cues.h"
#include "practice/chase.h"

namespace vroomtap {

// The siren's level for a gap: a quarter of full at the starting gap, full when the gap
// is closed, and never quite silent while the fleeing car pulls away.
int SirenLevel(int distance, int startingDistance);

void AddChaseTickCues(const ChaseTickEvents& ev, const ChaseState& chase, const ChaseInputs& in, SoundCues& cues);

}  // namespace vroomtap
