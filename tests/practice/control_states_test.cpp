#include "practice/control_states.h"

#include <gtest/gtest.h>

namespace vroomtap {
namespace {

PracticeSettings Mode(int playMode, int level) {
  PracticeSettings s;
  s.playMode = playMode;
  s.level = level;
  return s;
}

// Enabled states as a string, in the order
// K3 Button1 KS1 K2 K29 K13 K4 K7 K11 KC1 K27 Button2 Button3 Button4 Button5 Button6 Button7.
std::string Enabled(const ControlStates& c) {
  const bool flags[] = {c.k3,  c.button1, c.ks1,     c.k2,      c.k29,     c.k13,
                        c.k4,  c.k7,      c.k11,     c.kc1,     c.k27,     c.button2,
                        c.button3, c.button4, c.button5, c.button6, c.button7};
  std::string s;
  for (bool f : flags) s += f ? '1' : '0';
  return s;
}

TEST(ControlStates, EnabledByModeLevelAndRun) {
  struct Case {
    int playMode, level;
    bool inRun;
    const char* enabled;
  } cases[] = {
      //                                 K3 B1 KS1 K2 K29 K13 K4 K7 K11 KC1 K27 B2 B3 B4 B5 B6 B7
      {kLessonMode, 0, false,           "1" "1" "0" "1" "1" "1" "1" "0" "1" "1" "1" "0" "0" "0" "1" "1" "0"},
      {kComprehensiveMode, 1, false,    "1" "1" "0" "1" "1" "1" "1" "1" "1" "1" "1" "1" "0" "1" "1" "0" "1"},
      {kComprehensiveMode, 0, false,    "1" "1" "0" "1" "1" "1" "1" "1" "1" "1" "1" "0" "1" "1" "1" "0" "1"},
      {kComprehensiveMode, 2, false,    "1" "1" "0" "1" "1" "1" "1" "1" "1" "1" "1" "1" "1" "0" "1" "0" "1"},
      {kComprehensiveMode, 2, true,     "0" "0" "1" "1" "1" "0" "0" "1" "0" "0" "0" "0" "0" "0" "0" "0" "0"},
      {kLessonMode, 0, true,            "0" "0" "1" "1" "1" "0" "0" "0" "0" "0" "0" "0" "0" "0" "0" "0" "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Enabled(ControlStatesFor(Mode(c.playMode, c.level), c.inRun)), c.enabled)
        << "mode " << c.playMode << " level " << c.level << (c.inRun ? " run" : " idle");
  }
}

TEST(ControlStates, ExactlyOneCheckInEachGroup) {
  PracticeSettings s = Mode(kLessonMode, 2);
  s.distanceFactor = 3;
  s.timeFactor = 0.5f;
  ControlStates c = ControlStatesFor(s, false);
  EXPECT_TRUE(c.k24 && !c.k14 && !c.k15);
  EXPECT_TRUE(!c.k8 && !c.k9 && c.k10);
  EXPECT_TRUE(!c.k19 && !c.k16 && !c.k17 && c.k18);
  EXPECT_TRUE(c.k23 && !c.k20 && !c.k22);

  c = ControlStatesFor(PracticeSettings{}, true);  // as the form starts, and during a run
  EXPECT_TRUE(!c.k24 && c.k14 && !c.k15);
  EXPECT_TRUE(!c.k8 && c.k9 && !c.k10);
  EXPECT_TRUE(!c.k19 && c.k16 && !c.k17 && !c.k18);
  EXPECT_TRUE(!c.k23 && c.k20 && !c.k22);
}

}  // namespace
}  // namespace vroomtap
