// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/next_key_guide.h"

namespace vroomtap {

namespace {

// Gives the field that holds the choice, not its value, so that reading and setting go through the
// same mapping. Play modes that are not lessons share the practice field.
bool ProgramSettings::*GuideSetting(PlayMode playMode) {
  return IsLessonMode(playMode) ? &ProgramSettings::keyboardGuideLessons : &ProgramSettings::keyboardGuidePractice;
}

}  // namespace

bool KeyboardGuideOn(const ProgramSettings& settings, PlayMode playMode) { return settings.*GuideSetting(playMode); }

void SetKeyboardGuideOn(ProgramSettings& settings, PlayMode playMode, bool on) {
  settings.*GuideSetting(playMode) = on;
}

char GuideKeyOf(const PracticeRun& run) { return run.AcceptsKeys() ? run.typing.matcher.NextKey() : '\0'; }

}  // namespace vroomtap
