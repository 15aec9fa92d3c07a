#pragma once
// How ん is typed, as the ん dialog sets it. nMode 1: always the romaji table's entry;
// 2: the entry only before a vowel, a single n otherwise; 0: nothing chosen yet, which
// types like 2.

namespace vroomtap {

// The option the dialog opens on: the second for nMode 2, the first for anything else
// (0 included, although ん then types as with the second).
int NDialogChoice(int nMode);

// The closed dialog's result: 1 or 2 becomes nMode and the answer is true; any other
// result (the dialog was closed without OK) leaves nMode as it was and answers false.
bool ApplyNSettingResult(int result, int& nMode);

}  // namespace vroomtap
