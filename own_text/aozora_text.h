// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts in the Aozora Bunko format, the way most free Japanese books come: a header with
// the title and a key to the marks, the story with ruby (漢字《かんじ》, ｜ where the ruby's
// base starts) and notes in ［＃…］, and a colophon starting 底本：.

#include <string>
#include <string_view>
#include <vector>

namespace vroomtap {

// Whether text has the Aozora header's key to the marks or its colophon.
bool LooksLikeAozora(std::string_view text);

// The story alone: header, colophon and ［＃…］ notes dropped; ruby stays, for the importer
// reads it (see RubySegments).
std::string AozoraStory(std::string_view text);

struct RubySegment {
  std::string text;  // as shown: the ruby's base, or plain text
  std::string ruby;  // the reading the text gives it; empty for plain text
};

// text cut where it carries ruby: base《ruby》 gives the base its reading, the base being
// what follows ｜ or else the run of kanji (or of one kind of letter) before 《. A 《 with
// no base or no 》 is plain text.
std::vector<RubySegment> RubySegments(std::string_view text);

}  // namespace vroomtap
