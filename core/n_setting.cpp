// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/n_setting.h"

namespace vroomtap {

// Maps the ん setting to the dialog's option and back; the cast relies on NSpelling's values being
// 1 and 2.
int NDialogChoice(NSpelling nSpelling) { return nSpelling == NSpelling::TableEntryBeforeVowel ? 2 : 1; }

bool ApplyNSettingResult(int result, NSpelling& nSpelling) {
  if (result != 1 && result != 2) return false;
  nSpelling = static_cast<NSpelling>(result);
  return true;
}

}  // namespace vroomtap
