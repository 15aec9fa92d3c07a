// SPDX-License-Identifier: GPL-3.0-or-later
// 設定 → サウンド…: the dialog shows the settings, OK keeps the choice in settings.ini and
// the player follows it; Cancel changes nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QSlider>

#include "platform/modal_runner.h"
#include "session/session.h"
#include "session/sound_player.h"
#include "tests/support/play_directory.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"
#include "windows/sound_dialog.h"

namespace vroomtap {
namespace {

// A file that cannot be opened gives a null QString, which compares equal to an empty one, so
// callers cannot tell a missing file from an empty one.
QString ReadSettings(const testing::PlayDirectory& play) {
  QFile file(play.FilePath(QStringLiteral("settings.ini")));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(SoundSettings, TheDialogKeepsItsChoiceAndThePlayerFollows) {
  // Declared first, so the temporary directory stays the working directory until both sessions and
  // windows below are gone.
  testing::PlayDirectory play(testing::PlayDirectory::Contents::ShippedWordLists);
  struct Shown {
    bool sound, keyClick, keyClickEnabled;
    int volume;
  };
  std::vector<Shown> shown;
  bool accept = true;
  // Captures by reference, so flipping accept later changes how the next dialog ends. The mode
  // choice is answered before anything is recorded and adds nothing to shown.
  const ModalAnswererGuard answers = SetModalAnswerer([&](QDialog& dialog) {
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
    auto* sound = dialog.findChild<QCheckBox*>(QStringLiteral("soundCheck"));
    auto* click = dialog.findChild<QCheckBox*>(QStringLiteral("keyClickCheck"));
    auto* volume = dialog.findChild<QSlider*>(QStringLiteral("volumeSlider"));
    EXPECT_TRUE(qobject_cast<SoundDialog*>(&dialog) && sound && click && volume);
    // 0 equals QDialog::Rejected, so a dialog lacking a control counts as cancelled.
    if (!sound || !click || !volume) return 0;
    shown.push_back({sound->isChecked(), click->isChecked(), click->isEnabled(), volume->value()});
    click->setChecked(false);
    volume->setValue(40);
    sound->setChecked(false);
    // Second snapshot of the same opening: even indexes of shown hold what the dialog opened with,
    // odd ones its state after the edits.
    shown.push_back({sound->isChecked(), click->isChecked(), click->isEnabled(), volume->value()});
    return accept ? static_cast<int>(QDialog::Accepted) : static_cast<int>(QDialog::Rejected);
  });
  Session session;
  PracticeWindow form(session);
  form.askPlayMode();
  EXPECT_EQ(form.soundPlayer().Settings(), SoundSettings{});  // on, click on, 70

  accept = false;
  form.chooseSound();
  EXPECT_EQ(ReadSettings(play), QString());  // cancelled: no file made
  EXPECT_EQ(form.soundPlayer().Settings(), SoundSettings{});

  accept = true;
  form.chooseSound();
  // Two openings with two snapshots each make 4. It is an ASSERT because the indexing below would
  // run past a shorter vector.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(shown[0].sound && shown[0].keyClick && shown[0].keyClickEnabled);
  EXPECT_EQ(shown[0].volume, 70);
  EXPECT_FALSE(shown[1].keyClickEnabled);  // the click means nothing with sound off
  // Compares the whole text, so key order and any extra line matter too.
  EXPECT_EQ(ReadSettings(play), QStringLiteral("sound=0\nkey_click=0\nsound_volume=40\n"));
  EXPECT_EQ(form.soundPlayer().Settings(), (SoundSettings{false, false, 40}));
  form.soundPlayer().Load();  // sound off: nothing is made
  EXPECT_FALSE(form.soundPlayer().Loaded());

  // A new start reads them back.
  Session anotherStart;
  // The first window is still alive, so these values cannot depend on its being closed.
  PracticeWindow again(anotherStart);
  EXPECT_EQ(again.soundPlayer().Settings(), (SoundSettings{false, false, 40}));
}

}  // namespace
}  // namespace vroomtap
