// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice window's labels show, kept by the run and copied into the widgets
// by the window. The item's text holds the word list's Shift-JIS bytes, its keys and the
// keys left the romaji as they are; every other caption is UTF-8. The message line and the
// fleeing car hold their Japanese source text (the kind of message, and the MISS line's
// key as typed): the window translates them when it shows them, so a change of language
// shows them again in the new one.

#include <string>

#include "core/romaji_matcher.h"
#include "core/text_lookup.h"
#include "core/word_list.h"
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

// Looked up in the context "PracticeView" when shown.
inline constexpr const char* kStartPrompt = TR_NOOP("PracticeView", "STARTボタンを押して下さい");
inline constexpr const char* kInitialStartPrompt = TR_NOOP("PracticeView", "STARTボタンを押して下さい　");
// When an input method composes kana instead of passing on the keys.
inline constexpr const char* kDirectInputNotice = TR_NOOP("PracticeView", "直接入力に切り替えて下さい");

// While a run is paused: its keys count nothing.
inline constexpr const char* kPausedNotice = TR_NOOP("PracticeView", "一時停止中　Ctrl+Pで再開");

// The kana being typed, in characters of the item's reading (of its written form, for an
// item all in kana): the first typedKana are typed, the next currentKana are being typed;
// and their keys in itemKeys' caption (leading space counted).
struct TypingMark {
  int typedKana = 0;
  int currentKana = 0;
  int keysAt = 0;
  int keysLength = 0;
  bool operator==(const TypingMark&) const = default;
};

struct PracticeView {
  LabelView itemText{" ", false};  // the written form of the item (Shift-JIS)
  // Its reading in hiragana, for the line above it ("" for an item all in kana); shown
  // with the item where the reading setting is on.
  LabelView itemReading{"", false};
  LabelView itemKeys{" ", false};                // the whole key sequence with its leading space
  LabelView keysLeft{" ", false};                // keys still to type, typed ones blanked (fixed pitch)
  TypingMark typingMark;                         // where the typing is in the item
  LabelView message{kInitialStartPrompt, true};  // prompt and MISS! line; context "PracticeView"
  LabelView bigCountdown{"３", false};           // large countdown digit over the road
  LabelView smallCountdown{"３", false};         // small countdown digit in the message line
  LabelView points{"0"};
  LabelView speed{"0"};  // typing speed, keys per minute
  LabelView misses{"0"};
  LabelView accuracy{"100"};                 // while typing
  LabelView gap{"0"};                        // to the fleeing car
  LabelView carSpeed{"0"};                   // the patrol car's, km/h
  LabelView fleeingCar{kUnknownFleeingCar};  // the fleeing car's kind; context "PracticeSettings"
  // Of the three item labels. Points, as the larger sentence items need smaller type; the
  // defaults are the window's 32, 32 and 24 pixels.
  ItemLabelLayout itemTextLayout{24, 24}, itemKeysLayout{24, 24}, keysLeftLayout{24, 18};
  bool keyPreview = false;  // the window hands typed keys to the run

  bool operator==(const PracticeView&) const = default;
};

// The item labels' layout for a level: sentences smaller and further left.
void SetItemLayout(PracticeView& v, PracticeLevel level);

// The mark of the typing at place in word's reading (none once the item is complete).
TypingMark MarkTyping(const WordEntry& word, const RomajiMatcher::Place& place);

// The fleeing car's kind, whenever the level changes.
inline void ShowFleeingCarKind(PracticeView& v, PracticeLevel level) { v.fleeingCar.caption = FleeingCarKind(level); }

}  // namespace vroomtap
