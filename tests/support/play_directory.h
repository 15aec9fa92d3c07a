// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A play directory of the test's own: a fresh temporary directory made the working
// directory for as long as it lives, holding copies of the shipped word lists when asked.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace vroomtap::testing {

class PlayDirectory {
 public:
  enum class Contents { Empty, ShippedWordLists };

  // Fails the test (and leaves the working directory alone) when the directory cannot be made.
  explicit PlayDirectory(Contents contents) {
    if (!dir_.isValid()) {
      ADD_FAILURE() << "no temporary directory";
      return;
    }
    if (contents == Contents::ShippedWordLists) CopyShippedWordLists();
    previous_ = QDir::currentPath();
    if (!QDir::setCurrent(dir_.path())) ADD_FAILURE() << "cannot enter " << dir_.path().toStdString();
  }
  ~PlayDirectory() {
    if (!previous_.isEmpty()) QDir::setCurrent(previous_);
  }
  PlayDirectory(const PlayDirectory&) = delete;
  PlayDirectory& operator=(const PlayDirectory&) = delete;

  QString FilePath(const QString& name) const { return dir_.filePath(name); }

 private:
  void CopyShippedWordLists() {
    const QDir data(QStringLiteral(VROOMTAP_DATA_DIR));
    for (const QString& name : data.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
      if (!QFile::copy(data.filePath(name), dir_.filePath(name))) ADD_FAILURE() << "cannot copy " << name.toStdString();
    }
  }

  QTemporaryDir dir_;
  QString previous_;
};

}  // namespace vroomtap::testing
