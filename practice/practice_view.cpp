// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_view.h"

#include <algorithm>
#include <cstring>

#include "core/kana_units.h"

namespace vroomtap {

// Sets the item labels' layout by level and works out how far the typing has come in an item's
// reading. MarkTyping walks the reading's codes up to the matcher's place and adds up the
// characters they decode to.
void SetItemLayout(PracticeView& v, PracticeLevel level) {
  if (level == PracticeLevel::Sentence) {
    v.itemTextLayout = {10, 18};
    v.itemKeysLayout = {10, 16};
    v.keysLeftLayout = {5, 16};
  } else {
    v.itemTextLayout = {24, 24};
    v.itemKeysLayout = {24, 24};
    v.keysLeftLayout = {24, 18};
  }
}

namespace {

int CharacterCount(std::string_view utf8) {
  // Skips UTF-8 continuation bytes (10xxxxxx), so the three bytes of か count as one.
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// Each code stands for its kana in the reading, as ReadingToShow decodes them.
TypingMark MarkTyping(const WordEntry& word, const RomajiMatcher::Place& place) {
  const int length = static_cast<int>(strnlen(
      word.reading, static_cast<size_t>(std::clamp<std::int32_t>(word.readingLength, 0, kReadingFieldSize - 1))));
  // The 1 steps over the leading space of the keys' caption.
  TypingMark mark{0, 0, 1 + place.keysAt, place.keysLength};
  for (int code = 0; code < length && code <= place.code; ++code) {
    // With place.code 2, codes 0 and 1 count as typed and code 2 as current.
    const int kana = CharacterCount(DecodeReading(std::string_view(&word.reading[code], 1), word.ownCodes != 0));
    (code < place.code ? mark.typedKana : mark.currentKana) += kana;
  }
  return mark;
}

}  // namespace vroomtap
