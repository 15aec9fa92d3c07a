#include "core/n_setting.h"

namespace vroomtap {

int NDialogChoice(int nMode) { return nMode == 2 ? 2 : 1; }

bool ApplyNSettingResult(int result, int& nMode) {
  if (result != 1 && result != 2) return false;
  nMode = result;
  return true;
}

}  // namespace vroomtap
