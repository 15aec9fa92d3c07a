// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/word_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "platform/modal_runner.h"

// The lists live in the static platform library; registering them here keeps the linker
// from dropping them.
static void RegisterWordListResources() { Q_INIT_RESOURCE(word_lists); }

namespace vroomtap {

std::string BuiltInWordFile(const std::string& name) {
  RegisterWordListResources();
  QFile file(QStringLiteral(":/words/") + QString::fromStdString(name));
  // An empty name would leave the path of the directory itself, so it is refused before the open;
  // a name not among the resources fails to open and gives "" too.
  if (name.empty() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // The length goes along with the pointer, so a zero byte in the file does not cut the string
  // short.
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::vector<std::string> BuiltInWordFileNames() {
  RegisterWordListResources();
  std::vector<std::string> names;
  // Bare file names without the directory, so each can be handed to BuiltInWordFile as it is.
  for (const QString& name : QDir(QStringLiteral(":/words")).entryList(QDir::Files))
    names.push_back(name.toStdString());
  return names;
}

void ReportWordFile(const WordFileRead& read, WordFileNotices& notices, QWidget* parent) {
  const std::string notice = notices.NoticeFor(read);
  if (notice.empty()) return;
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(notice),
                  QMessageBox::Ok, parent);
  // The box lives on this stack frame, so nothing may use it after RunModal returns.
  RunModal(box);
}

}  // namespace vroomtap
