#include "practice/practice_view.h"

namespace vroomtap {

void SetItemLayout(PracticeView& v, int level) {
  if (level == 2) {
    v.layout5 = {10, 18};
    v.layout6 = {10, 16};
    v.layout7 = {5, 16};
  } else {
    v.layout5 = {24, 24};
    v.layout6 = {24, 24};
    v.layout7 = {24, 18};
  }
}

}  // namespace vroomtap
