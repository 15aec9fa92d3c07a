// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window's pictures with words on them, in the pictures' language
// (UsePictureLanguage): the buttons' three faces and the panels' captions and units.

namespace Ui {
class PracticeWindow;
}

namespace vroomtap {

void LoadPracticeLanguagePictures(Ui::PracticeWindow& ui);

}  // namespace vroomtap
