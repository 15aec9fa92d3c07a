// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Imported romaji tables for the tests: one made ready from text, and the shipped AZIK.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/ime_romaji_table.h"
#include "core/imported_key_table.h"
#include "core/romaji_table.h"

namespace vroomtap::testing {

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The table the text holds, made ready over the shipped romaji table; a table that does
// not read fails the test.
inline ImportedKeyTable TableOf(const std::string& text) {
  const ImeTableRead read = ReadImeRomajiTable(text);
  EXPECT_TRUE(read.Ok()) << "line " << read.line;
  return ImportedKeyTable(read.rules, DefaultKanaKeyTable());
}

inline ImportedKeyTable ShippedAzik() { return TableOf(FileText(VROOMTAP_DATA_DIR "/azik.tsv")); }

}  // namespace vroomtap::testing
