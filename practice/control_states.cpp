#include "practice/control_states.h"

namespace vroomtap {

ControlStates ControlStatesFor(const PracticeSettings& s, bool inRun) {
  ControlStates c;
  const bool lesson = IsLessonMode(s);

  c.k24 = lesson;
  c.k14 = s.playMode == kComprehensiveMode;
  c.k15 = s.playMode == kGameMode;
  c.k8 = s.level == 0;
  c.k9 = s.level == 1;
  c.k10 = s.level == 2;
  c.k19 = s.distanceFactor == 0.5f;
  c.k16 = s.distanceFactor == 1.0f;
  c.k17 = s.distanceFactor == 2.0f;
  c.k18 = s.distanceFactor == 3.0f;
  c.k23 = s.timeFactor == 0.5f;
  c.k20 = s.timeFactor == 1.0f;
  c.k22 = s.timeFactor == 2.0f;

  // The level menu is never touched by START, so during a run it keeps its idle state
  // (unreachable then, inside the disabled settings menu).
  c.k7 = !lesson;
  if (inRun) {
    c.k3 = c.button1 = false;
    c.ks1 = true;
    c.k13 = c.k4 = c.k11 = c.kc1 = c.k27 = false;
    c.button2 = c.button3 = c.button4 = false;
    c.button5 = c.button6 = c.button7 = false;
    return c;
  }
  if (lesson) {
    c.button2 = c.button3 = c.button4 = false;
    c.button7 = false;
  } else {
    // The current mode's and level's own buttons are the disabled ones.
    c.button6 = false;
    c.button2 = s.level != 0;
    c.button3 = s.level != 1;
    c.button4 = s.level != 2;
  }
  return c;
}

}  // namespace vroomtap
