#pragma once
// What the practice window's labels show, kept by the run and copied into the widgets
// by the window. Label5, Label6 and Label7 hold the word list's Shift-JIS bytes and the
// romaji keys as they are; every other caption is UTF-8.

#include <string>

#include "practice/practice_settings.h"

namespace vroomtap {

struct LabelView {
  std::string caption;
  bool visible = true;
  bool operator==(const LabelView&) const = default;
};

// Left edge (pixels in its panel) and font size (points) of an item label.
struct ItemLabelLayout {
  int left = 24;
  int fontPoints = 24;
  bool operator==(const ItemLabelLayout&) const = default;
};

inline constexpr const char* kStartPrompt = "STARTボタンを押して下さい";
inline constexpr const char* kFormStartPrompt = "STARTボタンを押して下さい　";

struct PracticeView {
  LabelView label5{" ", false};  // written form of the item (Shift-JIS)
  LabelView label6{" ", false};  // the whole key sequence with its leading space
  LabelView label7{" ", false};  // keys still to type, typed ones blanked (fixed pitch)
  LabelView label8{kFormStartPrompt, true};  // prompt and MISS! line
  LabelView label9{"３", false};   // large countdown digit over the road
  LabelView label27{"３", false};  // small countdown digit in the message line
  LabelView label14{"0"};   // points
  LabelView label15{"0"};   // typing speed
  LabelView label16{"0"};   // misses
  LabelView label17{"100"}; // accuracy while typing
  LabelView label18{"0"};   // gap to the fleeing car
  LabelView label21{"0"};   // speed, km/h
  LabelView label30{kUnknownFleeingCar};  // kind of fleeing car
  // Label5, Label6, Label7. Points, as the larger sentence items need smaller type; the
  // defaults are the form's 32, 32 and 24 pixels.
  ItemLabelLayout layout5{24, 24}, layout6{24, 24}, layout7{24, 18};
  bool keyPreview = false;  // the window hands typed keys to the run
};

// The item labels' layout for a level: sentences smaller and further left.
void SetItemLayout(PracticeView& v, int level);

// Label30 whenever the level changes.
inline void ShowFleeingCarKind(PracticeView& v, int level) { v.label30.caption = FleeingCarKind(level); }

}  // namespace vroomtap
