// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window's next-key guide: whether it is on in a play mode, and which key it
// lights and flashes for the run as it stands. Lessons, where the fingers are learnt, and
// comprehensive practice each keep their own choice.

#include "core/settings_file.h"
#include "core/typed_key.h"
#include "practice/practice_run.h"
#include "practice/practice_settings.h"

namespace vroomtap {

bool KeyboardGuideOn(const ProgramSettings& settings, PlayMode playMode);
void SetKeyboardGuideOn(ProgramSettings& settings, PlayMode playMode, bool on);

// The key to type next, which follows the spelling being typed; '\0' while the run takes
// no keys (between runs and during the countdown).
char GuideKeyOf(const PracticeRun& run);

}  // namespace vroomtap
