// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One copy of the program per play directory. Two copies on one directory would each
// write rank.dat, the settings and roma.dat from what they read at start, and the one
// that saved last would wipe out the other's runs. So the first copy holds a lock file in
// the directory and listens on a local socket; a second copy finds the lock held, asks
// the first to bring its window to the front, and ends without reading a file. A lock
// left by a copy that was killed is taken over (QLockFile sees its process is gone).

#include <memory>

#include <QLockFile>
#include <QString>

class QLocalServer;

namespace vroomtap {

inline constexpr const char* kPlayDirectoryLockFile = "vroomtap.lock";

class PlayDirectoryClaim {
 public:
  // Claims the working directory, or reaches the copy that holds it.
  PlayDirectoryClaim();
  ~PlayDirectoryClaim();
  PlayDirectoryClaim(const PlayDirectoryClaim&) = delete;
  PlayDirectoryClaim& operator=(const PlayDirectoryClaim&) = delete;

  // False when another copy runs on this directory (and has been asked to come to the
  // front): this copy should end. A directory where no lock can be made (read-only) is
  // not refused: there is nothing to overwrite there.
  bool taken() const { return taken_; }

 private:
  void Listen();

  QLockFile lock_;
  QString serverName_;
  std::unique_ptr<QLocalServer> server_;
  bool taken_ = false;
};

}  // namespace vroomtap
