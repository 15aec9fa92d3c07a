// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readings the IPA dictionary gets wrong for the common homographs of written Japanese,
// technical writing above all (行 くだり for a line of text, 値 ね for a value, 間 ま for
// between), mended from the words around them.

#include <vector>

#include "own_text/mecab_analyzer.h"

namespace vroomtap {

// Rewrites the readings (katakana) of the words the rules know, in place.
void MendHomographReadings(std::vector<Morpheme>& words);

}  // namespace vroomtap
