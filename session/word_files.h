// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word lists the program carries, and telling the user when one of them stands in
// for a play directory's file.

#include <string>
#include <vector>

#include "core/word_source.h"

class QWidget;

namespace vroomtap {

// The bytes of the shipped word file of that name ("word0.dat" … "normal.dat"), built into
// the program; "" for any other name.
std::string BuiltInWordFile(const std::string& name);

// The names of the shipped word files, as above.
std::vector<std::string> BuiltInWordFileNames();

// Shows what the notices have to say about this read, if anything, in a message box
// through the modal runner.
void ReportWordFile(const WordFileRead& read, WordFileNotices& notices, QWidget* parent);

}  // namespace vroomtap
