// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 設定 → サウンド…: sound on or off, the key click on or off apart from the rest, and the
// volume. OK keeps the choice in settings.ini and the player follows it at once.

#include <memory>

#include <QDialog>

#include "session/sound_player.h"

namespace Ui {
class SoundDialog;
}

namespace vroomtap {

class Session;

class SoundDialog : public QDialog {
  Q_OBJECT

 public:
  SoundDialog(const SoundSettings& settings, QWidget* owner = nullptr);
  ~SoundDialog() override;

  SoundSettings Chosen() const;

 private:
  void ShowVolume();
  std::unique_ptr<Ui::SoundDialog> ui;
};

// The dialog over owner; on OK the session's settings are saved and its player configured.
void ChooseSoundSettings(QWidget* owner, Session& session);

}  // namespace vroomtap
