// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_view.h"

namespace vroomtap {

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

}  // namespace vroomtap
