// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four finger-group lessons on a keyboard whose letters fall on other fingers than
// QWERTY's (Dvorak; QWERTZ and AZERTY for a few letters). The shipped lesson files are
// written for QWERTY's finger groups; on such a keyboard a lesson's items are chosen from
// the shipped word lists by the keys that keyboard gives the lesson's fingers.

#include <optional>
#include <span>

#include "core/key_rules.h"
#include "core/keyboard_kind.h"
#include "core/n_setting.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

namespace vroomtap {

// Whether a lesson (1 to 4) takes its items by the fingers of kind rather than from its
// file: lessons 2 to 4 on a keyboard where some letter sits under another finger than on
// QWERTY (the US keyboard). Lesson 1 is the vowels on every keyboard. In kana input every
// lesson does, by the kana keys: the files are written in romaji.
bool LessonChoosesByFingers(int lesson, KeyboardKind kind, bool kanaInput = false);

// Whether a key belongs to a lesson (1 to 4) on kind: the vowels to every lesson (they are
// lesson 1); lesson 2 adds the index fingers' keys, lesson 3 the middle and ring fingers',
// lesson 4 the little fingers'. The space bar belongs to none. A kana key is judged by
// where it sits, its vowels being ｱ ｲ ｳ ｴ ｵ.
bool LessonTakesKey(int lesson, char key, KeyboardKind kind);

// A lesson's 100 items on kind: every item of the lists (once, however often it comes)
// whose keys, as the rules spell it, all belong to the lesson; the shortest spellings
// first, as a lesson opens on its first records; repeated in turn to fill 100 when fewer.
// None when no item fits.
std::optional<WordList> LessonItemsByFingers(int lesson, KeyboardKind kind, std::span<const WordList> lists,
                                             const KeyRules& rules);

}  // namespace vroomtap
