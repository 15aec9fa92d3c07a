// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/practice_pictures.h"

#include <QLabel>

#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "ui_practice_window.h"

namespace vroomtap {
namespace {

// One name stands for the three faces of a button: LoadButtonGlyphs returns them together, and
// they are handed over in the order up, disabled, pressed. The name goes through Latin-1, so keep
// it to plain ASCII.
void SetGlyphs(BitmapButton* button, const char* name) {
  const ButtonGlyphs glyphs = LoadButtonGlyphs(QString::fromLatin1(name));
  button->setGlyphs(glyphs.up, glyphs.disabled, glyphs.pressed);
}

}  // namespace

// Runs at set-up and again after a language change, each call replacing the pictures put in
// before. The widgets are used unchecked, so setupUi must have run; reloadLanguagePictures returns
// early until then.
void LoadPracticeLanguagePictures(Ui::PracticeWindow& ui) {
  SetGlyphs(ui.lessonButton, "button/lesson");
  SetGlyphs(ui.comprehensiveButton, "button/practice");
  SetGlyphs(ui.gameButton, "button/game");
  SetGlyphs(ui.startButton, "button/start");
  // The picture number follows the level: 1 for words, 2 for short sentences, 3 for sentences.
  SetGlyphs(ui.wordLevelButton, "button/level1");
  SetGlyphs(ui.shortSentenceLevelButton, "button/level2");
  SetGlyphs(ui.sentenceLevelButton, "button/level3");

  // clang-format off
  const struct {
    // Borrowed from ui, so the table is built anew on each call; a static one would keep the first
    // window's labels.
    QLabel* image;
    const char* picture;
  } captions[] = {
      {ui.playModeCaption, "caption/mode.png"},        {ui.levelCaption, "caption/level.png"},
      {ui.pointsCaption, "caption/result_points.png"}, {ui.speedCaption, "caption/result_speed.png"},
      {ui.missesCaption, "caption/result_misses.png"}, {ui.accuracyCaption, "caption/result_accuracy.png"},
      {ui.pointsUnit, "caption/unit_point.png"},       {ui.speedUnit, "caption/unit_keys_per_min.png"},
      {ui.missesUnit, "caption/unit_keys.png"},        {ui.accuracyUnit, "caption/unit_percent.png"},
      {ui.carSpeedCaption, "caption/chase_speed.png"}, {ui.carSpeedUnit, "caption/unit_kmh.png"},
      {ui.gapCaption, "caption/chase_distance.png"},   {ui.fleeingCarCaption, "caption/chase_culprit.png"},
  };
  // clang-format on
  for (const auto& caption : captions) {
    caption.image->setPixmap(LoadPicture(caption.picture));
  }
}

}  // namespace vroomtap
