// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/play_directory_claim.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include "platform/window_to_front.h"

namespace vroomtap {
namespace {

constexpr int kReachTimeoutMs = 3000;  // the first copy may still be starting
const QByteArray kComeToTheFront = QByteArrayLiteral("front\n");

// One name per user and directory, however the directory was reached (a link, "..").
QString ServerNameFor(const QString& directory) {
  const QByteArray hash = QCryptographicHash::hash(directory.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
  return QStringLiteral("vroomtap-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

// The window the user would be working in: a dialog that is up (the mode choice, a
// notice) before the window under it.
void BringProgramToTheFront() {
  QWidget* window = QApplication::activeModalWidget();
  if (!window) {
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
      if (topLevel->isVisible() && topLevel->isWindow()) window = topLevel;
    }
  }
  if (window) BringWindowToTheFront(window);
}

bool AskToComeToTheFront(const QString& serverName) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kReachTimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (socket.waitForConnected(500)) {
      socket.write(kComeToTheFront);
      const bool sent = socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      return sent;
    }
    QThread::msleep(100);
  }
  return false;
}

}  // namespace

PlayDirectoryClaim::PlayDirectoryClaim()
    : lock_(QDir::current().absoluteFilePath(QString::fromLatin1(kPlayDirectoryLockFile))),
      serverName_(ServerNameFor(QDir::current().canonicalPath())) {
  // Held for the program's life: never taken for stale while the holder runs, however long.
  lock_.setStaleLockTime(0);
  if (lock_.tryLock(0)) {
    taken_ = true;
    Listen();
    return;
  }
  if (lock_.error() != QLockFile::LockFailedError) {
    taken_ = true;  // no lock can be made here
    return;
  }
  if (!AskToComeToTheFront(serverName_)) {
    qWarning("vroomtap: another copy is running in this directory and did not answer");
  }
}

PlayDirectoryClaim::~PlayDirectoryClaim() {
  if (server_) server_->close();
}

void PlayDirectoryClaim::Listen() {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket file left by a copy that was killed would refuse the name.
  QLocalServer::removeServer(serverName_);
  if (!server_->listen(serverName_)) return;
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [server = server_.get()] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
        if (socket->readAll().contains(kComeToTheFront)) BringProgramToTheFront();
      });
    }
  });
}

}  // namespace vroomtap
