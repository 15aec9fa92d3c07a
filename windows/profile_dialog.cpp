// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/profile_dialog.h"

#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "platform/modal_runner.h"
#include "ui_profile_dialog.h"

namespace vroomtap {

// Lists the profiles and lets the user pick one, and in the managing purpose also make, rename or
// remove them. The list widget holds the state: selected() reads the current row, and ShowCommands
// enables the buttons from it each time the row changes. A command that succeeds ends in
// ShowProfiles, which rebuilds the list from profiles_ and selects a row again. Accepting or
// rejecting only closes the dialog, and the caller then reads selected().
ProfileDialog::ProfileDialog(ProfileFolders& profiles, Purpose purpose, std::string current, QWidget* owner)
    : QDialog(owner),
      ui(std::make_unique<Ui::ProfileDialog>()),
      profiles_(profiles),
      purpose_(purpose),
      current_(std::move(current)) {
  ui->setupUi(this);
  const bool managing = purpose_ == Purpose::Manage;
  for (QWidget* command : {static_cast<QWidget*>(ui->makeButton), static_cast<QWidget*>(ui->renameButton),
                           static_cast<QWidget*>(ui->removeButton), static_cast<QWidget*>(ui->noteLabel)}) {
    command->setVisible(managing);
  }
  if (managing) {
    ui->questionLabel->setText(tr("練習する人ごとに、記録、履歴、設定、ローマ字の表、自分の文章が別に残ります。"));
    ui->chooseButton->setText(tr("切り替える(&S)"));
    ui->closeButton->setText(tr("閉じる(&C)"));
  }
  connect(ui->chooseButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->makeButton, &QPushButton::clicked, this, &ProfileDialog::makeProfile);
  connect(ui->renameButton, &QPushButton::clicked, this, &ProfileDialog::renameProfile);
  connect(ui->removeButton, &QPushButton::clicked, this, &ProfileDialog::removeProfile);
  connect(ui->profileList, &QListWidget::currentRowChanged, this, &ProfileDialog::ShowCommands);
  // Activating a row accepts only while the choose button is enabled, so the profile in use cannot
  // be switched to this way either.
  connect(ui->profileList, &QListWidget::itemActivated, this, [this] {
    if (ui->chooseButton->isEnabled()) accept();
  });
  ShowProfiles(current_);
}

ProfileDialog::~ProfileDialog() = default;

void ProfileDialog::ShowProfiles(const std::string& selectedName) {
  ui->profileList->clear();
  for (const std::string& name : profiles_.names()) {
    QString shown = QString::fromStdString(name);
    // The mark is only in the text shown; the bare name goes into the item's UserRole data, which
    // selected() and select() read.
    if (purpose_ == Purpose::Manage && name == current_) shown = tr("%1（使用中）").arg(shown);
    auto* item = new QListWidgetItem(shown, ui->profileList);
    item->setData(Qt::UserRole, QString::fromStdString(name));
  }
  // A name no longer in the list falls back to current_.
  select(profiles_.Contains(selectedName) ? selectedName : current_);
  // Called directly as well, since no row-change signal comes when select() finds no match.
  ShowCommands();
}

// Empty when no row is current, which turns off all three commands in ShowCommands.
std::string ProfileDialog::selected() const {
  const QListWidgetItem* item = ui->profileList->currentItem();
  return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void ProfileDialog::select(const std::string& name) {
  for (int row = 0; row < ui->profileList->count(); ++row) {
    if (ui->profileList->item(row)->data(Qt::UserRole).toString().toStdString() == name) {
      ui->profileList->setCurrentRow(row);
    }
  }
}

// The profile in use keeps its files open: its folder is neither renamed nor removed
// under it. The first profile's name is only a line in profiles.ini.
void ProfileDialog::ShowCommands() {
  const std::string name = selected();
  // At start no profile counts as in use, so the one offered first can be chosen.
  const bool inUse = purpose_ == Purpose::Manage && name == current_;
  const bool first = !name.empty() && name == profiles_.firstName();
  ui->chooseButton->setEnabled(!name.empty() && !inUse);
  // With the first profile in use, rename stays on while choose and remove are off; with another
  // one in use, all three are off.
  ui->renameButton->setEnabled(!name.empty() && (first || !inUse));
  ui->removeButton->setEnabled(!name.empty() && !first && !inUse);
}

std::string ProfileDialog::AskName(const QString& question, const std::string& name) {
  QInputDialog input(this);
  input.setWindowTitle(windowTitle());
  input.setLabelText(question);
  input.setTextValue(QString::fromStdString(name));
  if (RunModal(input) != QDialog::Accepted) return {};
  // A name of spaces only becomes "", which callers treat like a cancel.
  return input.textValue().trimmed().toStdString();
}

void ProfileDialog::makeProfile() {
  const std::string name = AskName(tr("新しいユーザーの名前:"), {});
  if (name.empty()) return;
  std::string problem;
  if (!profiles_.Make(name, problem)) return Tell(problem);
  ShowProfiles(name);
}

void ProfileDialog::renameProfile() {
  const std::string from = selected();
  const std::string to = AskName(tr("「%1」の新しい名前:").arg(QString::fromStdString(from)), from);
  if (to.empty() || to == from) return;
  std::string problem;
  if (!profiles_.Rename(from, to, problem)) return Tell(problem);
  // Must come before the list is rebuilt: with the old name in current_, the renamed profile would
  // lose its mark and be offered as one to switch to.
  if (from == current_) current_ = to;
  ShowProfiles(to);
}

void ProfileDialog::removeProfile() {
  const std::string name = selected();
  QMessageBox question(
      QMessageBox::Warning, windowTitle(),
      tr("ユーザー「%1」を削除しますか？\nその記録、履歴、設定、ローマ字の表と自分の文章はすべて消え、元に戻せません。")
          .arg(QString::fromStdString(name)),
      QMessageBox::Yes | QMessageBox::No, this);
  // Enter alone answers No, as the removal cannot be undone.
  question.setDefaultButton(QMessageBox::No);
  if (RunModal(question) != QMessageBox::Yes) return;
  std::string problem;
  if (!profiles_.Remove(name, problem)) Tell(problem);
  // Runs after a failure too, so the list again shows what profiles_ holds.
  ShowProfiles(current_);
}

void ProfileDialog::Tell(const std::string& problem) {
  QMessageBox box(QMessageBox::Warning, windowTitle(), QString::fromStdString(problem), QMessageBox::Ok, this);
  RunModal(box);
}

}  // namespace vroomtap
