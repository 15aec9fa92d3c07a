// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judges the keys of one item against every spelling an input method turns into its kana
// (si or shi for し, xtu or a doubled letter for っ, nn, n', xn or a lone n for ん...),
// following every way of reading the keys typed so far at once, and keeps the key line
// to show: the keys typed, then the rest of the spelling the typist is using. An own
// text's literal key is typed as itself, its extra units (でぃ, ぁ) as an input method
// spells them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/imported_key_table.h"
#include "core/key_rules.h"
#include "core/key_set.h"
#include "core/n_setting.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

namespace vroomtap {

class RomajiMatcher {
 public:
  // Takes the item to type. flexible false: exactly the keys ExpandReading gives, and
  // only those. flexible true: the table's text of each unit and the input method's
  // spellings; nSpelling (as for ExpandReading) then decides only how ん is shown. Start
  // may allocate; Type never does (a copy reserves no room: Start it before relying on that).
  // otherUnits (see KeyRules) spells the small っ and the extra units of the exact keys.
  void Start(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling, bool flexible,
             const OtherUnitKeys* otherUnits = nullptr);
  // With an imported table: the item is typed as an input method with that table would
  // take the keys (a rule may type several kana, or leave keys pending), the key line
  // shows the table's shortest spelling, and the rules' text of a kana the table cannot
  // type stands in for it. An item the table cannot type at all is typed as without it.
  void Start(const WordEntry& word, const KeyRules& rules);

  // true: the key fits a spelling and is taken. false: a miss, and nothing changes.
  // Once the item is complete every key is a miss.
  // A key that leaves the spelling the key line shows is taken on trial: when a later
  // key fits only the shown spelling, that key was a slip, it is taken out of the keys
  // typed and the typing goes on along the shown spelling (SlipUndone() says so).
  bool Type(char key);
  // The key just taken took a slip out: a key taken earlier was a slip, to be counted
  // as a miss rather than a hit.
  bool SlipUndone() const { return slipUndone_; }

  bool Complete() const { return complete_; }
  // The keys typed so far followed by the keys still to type (no leading space).
  std::string_view KeyLine() const { return line_; }
  int TypedCount() const { return typedCount_; }
  // The next key of the key line; '\0' once the item is complete.
  char NextKey() const;

  // Where the typing is: the reading code (an index into the word's reading) of the kana
  // unit being typed and that unit's keys in KeyLine(); once complete, the code after the
  // last and no keys. A doubled っ's key belongs to the っ until it is typed, a lone n's
  // to the ん; from then on the unit after them is the one being typed.
  struct Place {
    int code = 0;
    int keysAt = 0;
    int keysLength = 0;
    bool operator==(const Place&) const = default;
  };
  Place TypingPlace() const;

 private:
  enum class Kind : std::uint8_t {
    kText,     // pool_[offset, offset + length)
    kSingleN,  // ん as a lone n: the next key must be a consonant other than n and y
    kDoubled,  // っ as the letter the next unit's spelling starts with
  };
  struct Spelling {
    int offset;
    int length;
    Kind kind;
  };
  struct Unit {
    int firstSpelling;
    int spellingCount;
    KeySet firstKeys;      // the keys any of its spellings can start with
    KeySet doubledKeys;    // っ: the letters it can be doubled as
    bool literal = false;  // a literal key: typed as itself, never after a lone n
  };
  enum class Need : std::uint8_t { kAny, kConsonant, kLetter };
  // One way of reading the keys typed so far: pos keys into a spelling of unit, or, with
  // pos 0, at the start of unit, whose first key must then be what need says. With an
  // imported table: state `spelling` of the item's key states, in unit; pos 0 only at the end.
  struct Path {
    std::uint8_t unit;
    Need need;
    char letter;
    std::uint16_t spelling;
    std::uint16_t pos;
    bool operator==(const Path&) const = default;
  };
  // Ambiguity lasts a key or two (n of ん, x of xtu), so few paths live at once.
  static constexpr int kMaxPaths = 64;
  struct PathSet {
    std::array<Path, kMaxPaths> items;
    int count = 0;
    void Add(const Path& path);
  };

  bool StartImported(const WordEntry& word, const KeyRules& rules);
  void BeginImported();
  Path ImportedPath(int state) const;
  void AdvanceImported(const Path& path, char key, PathSet& out) const;
  void StartExact(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling,
                  const OtherUnitKeys* otherUnits);
  void StartFlexible(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling);
  void BuildUnit(int unit, int entry, const KanaKeyTable& romaji, NSpelling nSpelling, char nextShown);
  void AddEntrySpellings(int entry, const KanaKeyTable& romaji);
  void AddExtraSpellings(int extra, const KanaKeyTable& romaji);
  void AddNSpellings(int unit, const KanaKeyTable& romaji, NSpelling nSpelling, char nextShown);
  void AddSmallTsuSpellings(int unit, char nextShown);
  void AddText(std::string_view text, std::string_view more = {});
  void AddSpecial(Kind kind);
  void FinishUnit(int unit);
  char ShownFirstKey(int unit, char nextShown) const;
  void Reset();
  void Begin();
  void BeginAt(const Path& first);
  void KeepCodeStarts(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling,
                      const OtherUnitKeys* otherUnits);
  Place ExactPlace() const;
  Place ImportedPlace() const;
  int UnitKeysLength(const Path& path) const;

  static bool NeedAllows(const Path& path, char key);
  static KeySet NeedKeys(const Path& path);
  void Advance(const Path& path, char key, PathSet& out) const;
  void AdvanceAll(const PathSet& from, char key, PathSet& out) const;
  bool TakeFrom(const PathSet& from, char key);
  bool TypeOnTrial(char key);
  void Take(char key);
  void StartUnit(int unit, char key, PathSet& out) const;
  const Spelling* FirstFitting(int unit, const KeySet& need) const;
  void AppendCompletion();
  void AppendFrom(int unit, KeySet need);
  const PathSet& Paths() const { return paths_[current_]; }

  std::string pool_;                 // the texts of all spellings
  std::vector<Spelling> spellings_;  // each unit's, in the order the key line prefers them
  std::vector<Unit> units_;
  int unitFirst_ = 0;            // the first spelling of the unit being built
  std::string shownLine_;        // the key line before any key
  std::vector<int> shownStart_;  // where each unit starts in it
  std::array<PathSet, 2> paths_;
  int current_ = 0;
  PathSet shadow_;   // the shown spelling's paths, as if the key on trial had not been typed
  int slipAt_ = -1;  // where the key on trial is among the keys typed; -1: none
  bool slipUndone_ = false;
  bool imported_ = false;
  ImportedKeyStates keyStates_;          // with an imported table: every way of typing the item
  std::vector<std::uint8_t> stateUnit_;  // the unit each state is in
  std::string line_;
  int typedCount_ = 0;
  int codeCount_ = 0;            // the word's reading codes
  std::vector<int> unitCodes_;   // flexible: each unit's reading code
  std::vector<int> codeStarts_;  // exact: where each code's keys start in the line, then its end
  bool complete_ = true;
};

// The keys the key line shows for an item before any is typed: with an imported table
// the table's shortest spelling.
std::string ShownKeysOf(const WordEntry& word, const KeyRules& rules);

}  // namespace vroomtap
