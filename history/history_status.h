// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What became of a history operation, with the words for the user. Nothing in the
// history throws into play: every operation returns one of these, and the window
// decides whether and when to show the message.

#include <string>

namespace vroomtap {

enum class HistoryCause {
  None,
  CannotOpen,  // no file can be made or opened there
  Locked,      // another copy of the program holds the database longer than we wait
  Damaged,     // not a database, or one that fails its check
  DiskFull,
  ReadOnly,      // the file or its directory may not be written
  NewerVersion,  // written by a newer Vroomtap; left as it is
  Failed,        // any other failure of SQLite or the file system
};

enum class HistoryOperation { Open, Record, Load, Export };

struct HistoryStatus {
  bool ok = true;
  // Why it failed; Damaged with ok when a damaged file was moved aside and a new one
  // started, which the user is told about once.
  HistoryCause cause = HistoryCause::None;
  std::string damagedCopy;  // where the damaged file went, when one was moved aside
  std::string message;      // Japanese, UTF-8, for the user; empty when there is nothing to say
  std::string detail;       // SQLite's or the system's own words, for a log
};

// ok when failure is None. damagedCopy, when set, is named in the message.
HistoryStatus MakeHistoryStatus(HistoryOperation operation, HistoryCause failure, std::string detail = {},
                                std::string damagedCopy = {});

// What the user is told when the history could not be kept: the status's message, and
// for a failure that play goes on and rank.dat is kept as ever. Empty when there is
// nothing to say.
std::string HistoryNotice(const HistoryStatus& status);

}  // namespace vroomtap
