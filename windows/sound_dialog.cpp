// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QSlider>

#include "core/settings_file.h"
#include "platform/modal_runner.h"
#include "session/session.h"
#include "ui_sound_dialog.h"

namespace vroomtap {

// Lets the user edit a copy of the sound settings. The constructor loads the controls and ties the
// key click and volume to the sound box; Chosen reads the controls back, and ChooseSoundSettings
// alone writes the result to the session, after OK.
SoundDialog::SoundDialog(const SoundSettings& settings, QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::SoundDialog>()) {
  ui->setupUi(this);
  ui->soundCheck->setChecked(settings.on);
  ui->keyClickCheck->setChecked(settings.keyClick);
  ui->volumeSlider->setValue(settings.volume);
  // The click and the volume mean nothing with sound off.
  const auto follow = [this] {
    ui->keyClickCheck->setEnabled(ui->soundCheck->isChecked());
    ui->volumeSlider->setEnabled(ui->soundCheck->isChecked());
  };
  follow();
  ShowVolume();
  connect(ui->soundCheck, &QCheckBox::toggled, this, follow);
  connect(ui->volumeSlider, &QSlider::valueChanged, this, &SoundDialog::ShowVolume);
  connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setFixedSize(sizeHint());
}

SoundDialog::~SoundDialog() = default;

void SoundDialog::ShowVolume() { ui->volumeLabel->setText(QString::number(ui->volumeSlider->value())); }

SoundSettings SoundDialog::Chosen() const {
  // Disabled controls keep their values, so turning sound off doesn't lose the key click or
  // volume. The values go by position and must follow the order of SoundSettings.
  return SoundSettings{ui->soundCheck->isChecked(), ui->keyClickCheck->isChecked(), ui->volumeSlider->value()};
}

void ChooseSoundSettings(QWidget* owner, Session& session) {
  ProgramSettings& settings = session.settings();
  SoundDialog dialog(SoundSettingsOf(settings), owner);
  // Any other way of closing leaves settings, file and player untouched.
  if (RunModal(dialog) != QDialog::Accepted) return;
  const SoundSettings chosen = dialog.Chosen();
  settings.sound = chosen.on;
  settings.keyClick = chosen.keyClick;
  settings.soundVolume = chosen.volume;
  session.SaveSettings();  // a failure is told there, and the choice kept for the next save
  // The player takes the same values that were just stored, so both agree.
  session.sound().Configure(chosen);
}

}  // namespace vroomtap
