#pragma once
// Which commands of the practice window are enabled and which menu items are checked,
// for the settings and whether a run is under way. The window applies this after every
// command, START, the end of a run and an abort.

#include "practice/practice_settings.h"

namespace vroomtap {

struct ControlStates {
  // Enabled.
  bool k3 = true, button1 = true;  // start
  bool ks1 = false;                // abort
  bool k2 = true, k29 = true;      // quit, help: always
  bool k13 = true;                 // play mode menu
  bool k4 = true;                  // settings menu
  bool k7 = true;                  // level menu (inside K4)
  bool k11 = true, kc1 = true, k27 = true;  // records, clearing
  bool button2 = true, button3 = true, button4 = true;  // levels word, short, sentence
  bool button5 = true;   // game
  bool button6 = true;   // comprehensive practice
  bool button7 = true;   // lesson mode
  // Checked.
  bool k24 = false, k14 = false, k15 = false;  // lesson, comprehensive, game
  bool k8 = false, k9 = false, k10 = false;    // level 0, 1, 2
  bool k19 = false, k16 = false, k17 = false, k18 = false;  // distance x0.5, x1, x2, x3
  bool k23 = false, k20 = false, k22 = false;               // time x0.5, x1, x2

  bool operator==(const ControlStates&) const = default;
};

ControlStates ControlStatesFor(const PracticeSettings& s, bool inRun);

}  // namespace vroomtap
