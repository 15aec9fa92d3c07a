// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typists of this play directory: at start, the choice of who practises; from
// 設定 → ユーザー…, making, renaming, removing and switching to one. Making, renaming and
// removing happen at once on the folders; a choice (or a switch) is the dialog's answer.

#include <memory>
#include <string>

#include <QDialog>

#include "core/profile_folders.h"

namespace Ui {
class ProfileDialog;
}

namespace vroomtap {

class ProfileDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Purpose { ChooseAtStart, Manage };

  // current is the profile in use (Manage) or offered first (ChooseAtStart); it is
  // selected at the start.
  ProfileDialog(ProfileFolders& profiles, Purpose purpose, std::string current, QWidget* owner = nullptr);
  ~ProfileDialog() override;

  // Accepted: start with (or switch to) the selected profile.
  std::string selected() const;
  void select(const std::string& name);

  // The buttons' commands: each asks through the modal runner and tells what failed.
  void makeProfile();
  void renameProfile();
  void removeProfile();

 private:
  void ShowProfiles(const std::string& selectedName);
  void ShowCommands();
  // The name typed in a box that starts with name, trimmed; "" when the user cancelled.
  std::string AskName(const QString& question, const std::string& name);
  void Tell(const std::string& problem);

  std::unique_ptr<Ui::ProfileDialog> ui;
  ProfileFolders& profiles_;
  const Purpose purpose_;
  std::string current_;  // renamed with it
};

}  // namespace vroomtap
