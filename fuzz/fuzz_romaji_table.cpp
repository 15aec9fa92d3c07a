// SPDX-License-Identifier: GPL-3.0-or-later
// roma.dat of any content: the table keeps 123 texts the file format can carry, each
// entry takes its token or keeps what it had, and what is saved loads back the same.

#include <cstring>
#include <string>
#include <vector>

#include "core/romaji_table.h"
#include "scratch_file.h"

using namespace vroomtap;
using vroomtap::fuzz::Check;

namespace {

// Tokens as "%s" reads them: runs of bytes between the C locale's white space.
std::vector<std::string> Tokens(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> tokens;
  std::string token;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char c = data[i];
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += static_cast<char>(c);
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

bool Terminated(const RomajiFileEntry& entry) { return std::memchr(entry.romaji, 0, sizeof entry.romaji) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDir dir;
  const std::string path = dir.Write("roma.dat", data, size);

  RomajiFileEntries table = DefaultRomajiFileEntries();
  Check(LoadRomajiTable(table, path).opened, "an existing file loads");
  const KanaKeyTable defaults = DefaultKanaKeyTable();
  const std::vector<std::string> tokens = Tokens(data, size);
  const KanaKeyTable texts = KanaKeyTableOf(table);
  for (int i = 0; i < kRomajiEntryCount; ++i) {
    Check(Terminated(table[i]), "every entry is NUL-terminated in its field");
    Check(IsStorableRomaji(texts[i]), "a table loaded over the defaults holds storable texts");
    const bool supplied = i < static_cast<int>(tokens.size()) && IsStorableRomaji(tokens[i]);
    Check(texts[i] == (supplied ? tokens[i] : defaults[i]), "entry i takes token i when it fits, else keeps its text");
  }

  // The first load of all starts from empty entries: those the file does not supply stay
  // empty, the rest are as above.
  RomajiFileEntries empty{};
  LoadRomajiTable(empty, path);
  const KanaKeyTable fromEmpty = KanaKeyTableOf(empty);
  for (int i = 0; i < kRomajiEntryCount; ++i) {
    Check(Terminated(empty[i]), "every entry is NUL-terminated in its field");
    Check(fromEmpty[i].empty() || fromEmpty[i] == texts[i], "a load from empty agrees");
  }

  // Loading the same file again changes nothing (a repaint without an edit).
  RomajiFileEntries again = table;
  LoadRomajiTable(again, path);
  Check(KanaKeyTableOf(again) == texts, "a second load leaves the table as it was");

  // The save writes what loads back into the very same texts, from nothing.
  const std::string saved = dir.Path("saved-roma.dat");
  Check(SaveRomajiTable(texts, saved).ok(), "a table of storable texts saves");
  RomajiFileEntries back{};
  LoadRomajiTable(back, saved);
  Check(KanaKeyTableOf(back) == texts, "the saved file loads back the same table");
  return 0;
}
