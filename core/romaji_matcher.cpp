// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/romaji_matcher.h"

#include <algorithm>

#include "core/ime_spellings.h"
#include "core/kana_units.h"
#include "core/reading_expansion.h"

namespace vroomtap {

namespace {

constexpr int kSmallTsuEntry = -1;  // the unit of a small っ: it has no entry
// Units beyond the table's entries: an extra unit of ExtraUnits(), a literal key.
constexpr int kExtraEntry = 1000;
constexpr int kLiteralEntry = 2000;
constexpr char kDoubledPlaceholder = '\0';  // a doubled っ until the letter after it is known
// An input method takes a lone n as ん only before these: a consonant, but not n or y.
constexpr KeySet kAfterLoneN = KeySet::Of("bcdfghjklmpqrstvwxz");
constexpr KeySet kDoubled = KeySet::Of(kDoubledLetters);

using Entries = std::array<int, kReadingFieldSize>;

// Each ASCII key as a text of its own, for a literal key's spelling.
constexpr std::array<char, 128> kAsciiKeys = [] {
  std::array<char, 128> keys{};
  for (int i = 0; i < 128; ++i) keys[static_cast<size_t>(i)] = static_cast<char>(i);
  return keys;
}();

// The entries of the word's units, kSmallTsuEntry for a っ, and the reading code of each.
// Codes without an entry type nothing, and a っ with nothing after it to double is left
// out, as ExpandReading does.
int CollectEntries(const WordEntry& word, const KanaKeyTable& romaji, Entries& entries, Entries& codes) {
  const int length = std::clamp(static_cast<int>(word.readingLength), 0, kReadingFieldSize - 1);
  int count = 0;
  for (int i = 0; i < length; ++i) {
    const auto code = static_cast<unsigned char>(word.reading[i]);
    codes[count] = i;
    if (code == kSmallTsuCode) {
      entries[count++] = kSmallTsuEntry;
      continue;
    }
    const int entry = RomajiEntryForCode(code);
    if (entry >= 0) {
      if (!(romaji[entry].empty() && ImeSpellings(entry).empty())) entries[count++] = entry;
    } else if (const char key = LiteralKeyOfCode(code); word.ownCodes && key != '\0') {
      entries[count++] = kLiteralEntry + static_cast<unsigned char>(key);
    } else if (const int unit = ExtraUnitOfCode(code); word.ownCodes && unit >= 0) {
      entries[count++] = kExtraEntry + unit;
    }
  }
  while (count > 0 && entries[count - 1] == kSmallTsuEntry) --count;
  return count;
}

// Each doubled っ takes the letter after it; walking back lets っっ double through.
void PatchDoubled(std::string& line, size_t from) {
  for (size_t i = line.size(); i-- > from;) {
    if (line[i] == kDoubledPlaceholder && i + 1 < line.size()) line[i] = line[i + 1];
  }
}

}  // namespace

void RomajiMatcher::PathSet::Add(const Path& path) {
  for (int i = 0; i < count; ++i) {
    if (items[i] == path) return;
  }
  if (count < kMaxPaths) items[count++] = path;
}

void RomajiMatcher::Start(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling, bool flexible,
                          const OtherUnitKeys* otherUnits) {
  Reset();
  codeCount_ = std::clamp(static_cast<int>(word.readingLength), 0, kReadingFieldSize - 1);
  if (flexible) {
    StartFlexible(word, romaji, nSpelling);
  } else {
    StartExact(word, romaji, nSpelling, otherUnits);
    if (!units_.empty()) KeepCodeStarts(word, romaji, nSpelling, otherUnits);
  }
  Begin();
}

void RomajiMatcher::Start(const WordEntry& word, const KeyRules& rules) {
  if (rules.imported != nullptr && StartImported(word, rules)) return;
  Start(word, rules.romaji, rules.nSpelling, rules.flexibleRomaji, rules.otherUnits);
}

std::string ShownKeysOf(const WordEntry& word, const KeyRules& rules) {
  RomajiMatcher matcher;
  matcher.Start(word, rules);
  return std::string(matcher.KeyLine());
}

// The item's kana, literal keys as themselves; the key states over them, each state with
// the unit its typed kana reach into.
bool RomajiMatcher::StartImported(const WordEntry& word, const KeyRules& rules) {
  Reset();
  codeCount_ = std::clamp(static_cast<int>(word.readingLength), 0, kReadingFieldSize - 1);
  Entries entries, codes;
  const int count = CollectEntries(word, rules.romaji, entries, codes);
  std::string text;
  std::array<int, kReadingFieldSize + 1> unitStart{};
  std::vector<UsualSpelling> usual;
  for (int u = 0; u < count; ++u) {
    unitStart[u] = static_cast<int>(text.size());
    const int entry = entries[u];
    const int at = static_cast<int>(text.size());
    if (entry == kSmallTsuEntry) {
      text += "っ";
    } else if (entry >= kLiteralEntry) {
      const char key = static_cast<char>(entry - kLiteralEntry);
      text += key;
      usual.push_back({at, std::string_view(&kAsciiKeys[static_cast<unsigned char>(key) & 0x7F], 1)});
    } else if (entry >= kExtraEntry) {
      const ExtraUnit& extra = ExtraUnits()[static_cast<size_t>(entry - kExtraEntry)];
      text += extra.kana;
      usual.push_back({at, extra.spellings[0]});
    } else {
      text += KanaOfEntry(entry);
      usual.push_back({at, rules.romaji[entry]});
    }
  }
  if (!BuildImportedKeyStates(*rules.imported, text, keyStates_, usual) || keyStates_.states.size() > 0xFFFF) {
    return false;
  }
  imported_ = true;
  units_.assign(count, Unit{0, 0, {}, {}, false});
  unitCodes_.assign(codes.begin(), codes.begin() + count);
  stateUnit_.clear();
  for (const ImportedKeyStates::State& s : keyStates_.states) {
    int unit = 0;
    while (unit + 1 < count && unitStart[unit + 1] <= s.at) ++unit;
    stateUnit_.push_back(static_cast<std::uint8_t>(unit));
  }
  BeginImported();
  return true;
}

// Every key takes the item to a state it has not been in, so the key line never holds
// more keys than there are states.
void RomajiMatcher::BeginImported() {
  shownLine_ = keyStates_.ShortestFrom(0);
  line_.reserve(keyStates_.states.size() + 1);
  BeginAt(ImportedPath(0));
}

RomajiMatcher::Path RomajiMatcher::ImportedPath(int state) const {
  if (state == keyStates_.end) return {static_cast<std::uint8_t>(units_.size()), Need::kAny, 0, 0, 0};
  return {stateUnit_[state], Need::kAny, 0, static_cast<std::uint16_t>(state), 1};
}

void RomajiMatcher::AdvanceImported(const Path& path, char key, PathSet& out) const {
  const ImportedKeyStates::State& s = keyStates_.states[path.spelling];
  for (int e = s.firstEdge; e < s.firstEdge + s.edgeCount; ++e) {
    if (keyStates_.edges[e].key == key) out.Add(ImportedPath(keyStates_.edges[e].to));
  }
}

void RomajiMatcher::Reset() {
  imported_ = false;
  pool_.clear();
  spellings_.clear();
  units_.clear();
  shownLine_.clear();
  shownStart_.clear();
  unitCodes_.clear();
  codeStarts_.clear();
}

void RomajiMatcher::StartExact(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling,
                               const OtherUnitKeys* otherUnits) {
  std::string keys = " ";
  ExpandReading(word, keys, romaji, nSpelling, otherUnits);
  if (keys.size() == 1) return;
  units_.resize(1);
  unitFirst_ = 0;
  AddText(std::string_view(keys).substr(1));
  FinishUnit(0);
}

// Units are built from the last: how ん and っ are typed and shown depends on what follows.
void RomajiMatcher::StartFlexible(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling) {
  Entries entries, codes;
  const int count = CollectEntries(word, romaji, entries, codes);
  units_.resize(count);
  unitCodes_.assign(codes.begin(), codes.begin() + count);
  char nextShown = '\0';
  for (int u = count - 1; u >= 0; --u) {
    BuildUnit(u, entries[u], romaji, nSpelling, nextShown);
    nextShown = ShownFirstKey(u, nextShown);
  }
}

void RomajiMatcher::BuildUnit(int unit, int entry, const KanaKeyTable& romaji, NSpelling nSpelling, char nextShown) {
  unitFirst_ = static_cast<int>(spellings_.size());
  if (entry == kSmallTsuEntry) {
    AddSmallTsuSpellings(unit, nextShown);
  } else if (entry >= kLiteralEntry) {
    const char key = static_cast<char>(entry - kLiteralEntry);
    AddText(std::string_view(&key, 1));
    units_[unit].literal = true;
  } else if (entry >= kExtraEntry) {
    AddExtraSpellings(entry - kExtraEntry, romaji);
  } else if (entry == kEntryN) {
    AddNSpellings(unit, romaji, nSpelling, nextShown);
  } else {
    AddEntrySpellings(entry, romaji);
  }
  FinishUnit(unit);
}

// The table's text first: it is what is shown and preferred.
void RomajiMatcher::AddEntrySpellings(int entry, const KanaKeyTable& romaji) {
  AddText(romaji[entry]);
  for (std::string_view s : ImeSpellings(entry)) AddText(s);
  const int base = BaseEntryOf(entry);
  if (base < 0) return;
  for (std::string_view first : ImeSpellings(base)) {
    for (std::string_view small : SmallKanaSpellings(entry)) AddText(first, small);
  }
}

// An extra unit of two kana may also be typed as the first kana and then the small one.
void RomajiMatcher::AddExtraSpellings(int extra, const KanaKeyTable& romaji) {
  const ExtraUnit& unit = ExtraUnits()[static_cast<size_t>(extra)];
  for (std::string_view s : unit.spellings) AddText(s);
  std::string codes, error;
  if (!EncodeOwnReading(unit.kana.substr(0, 3), codes, error) || unit.kana.size() != 6) return;
  const int base = RomajiEntryForCode(static_cast<unsigned char>(codes[0]));
  const int small =
      ExtraUnitOfCode(static_cast<unsigned char>(EncodeOwnReading(unit.kana.substr(3), codes, error) ? codes[0] : 0));
  if (base < 0 || small < 0) return;
  for (std::string_view last : ExtraUnits()[static_cast<size_t>(small)].spellings) {
    if (last.empty()) continue;
    if (!romaji[base].empty()) AddText(romaji[base], last);
    for (std::string_view first : ImeSpellings(base)) AddText(first, last);
  }
}

// A lone n is accepted wherever an input method takes it, but shown only where nSpelling
// asks for it; elsewhere the table's text is shown, so what is shown is always accepted.
void RomajiMatcher::AddNSpellings(int unit, const KanaKeyTable& romaji, NSpelling nSpelling, char nextShown) {
  const bool loneFits = unit + 1 < static_cast<int>(units_.size()) && !units_[unit + 1].literal &&
                        !(kAfterLoneN & units_[unit + 1].firstKeys).Empty();
  const bool showLone = nSpelling != NSpelling::AlwaysTableEntry && loneFits && kAfterLoneN.Has(nextShown);
  if (showLone) AddSpecial(Kind::kSingleN);
  AddText(romaji[kEntryN]);
  for (std::string_view s : ImeSpellings(kEntryN)) AddText(s);
  if (loneFits && !showLone) AddSpecial(Kind::kSingleN);
}

// A っ is never last (CollectEntries drops it), so there is always a unit to double;
// a literal key is never doubled.
void RomajiMatcher::AddSmallTsuSpellings(int unit, char nextShown) {
  units_[unit].doubledKeys = units_[unit + 1].literal ? KeySet() : kDoubled & units_[unit + 1].firstKeys;
  const bool showDoubled = units_[unit].doubledKeys.Has(nextShown);
  if (showDoubled) AddSpecial(Kind::kDoubled);
  for (std::string_view s : SmallTsuSpellings()) AddText(s);
  if (!showDoubled && !units_[unit].doubledKeys.Empty()) AddSpecial(Kind::kDoubled);
}

void RomajiMatcher::AddText(std::string_view text, std::string_view more) {
  const int length = static_cast<int>(text.size() + more.size());
  if (length == 0) return;
  for (int i = unitFirst_; i < static_cast<int>(spellings_.size()); ++i) {
    const Spelling& s = spellings_[i];
    if (s.kind == Kind::kText && s.length == length && pool_.compare(s.offset, text.size(), text) == 0 &&
        pool_.compare(s.offset + text.size(), more.size(), more) == 0) {
      return;
    }
  }
  spellings_.push_back({static_cast<int>(pool_.size()), length, Kind::kText});
  pool_.append(text);
  pool_.append(more);
}

void RomajiMatcher::AddSpecial(Kind kind) { spellings_.push_back({0, 1, kind}); }

void RomajiMatcher::FinishUnit(int unit) {
  Unit& u = units_[unit];
  u.firstSpelling = unitFirst_;
  u.spellingCount = static_cast<int>(spellings_.size()) - unitFirst_;
  for (int i = unitFirst_; i < static_cast<int>(spellings_.size()); ++i) {
    const Spelling& s = spellings_[i];
    if (s.kind == Kind::kText) u.firstKeys.Add(pool_[s.offset]);
    if (s.kind == Kind::kSingleN) u.firstKeys.Add('n');
    if (s.kind == Kind::kDoubled) u.firstKeys |= u.doubledKeys;
  }
}

char RomajiMatcher::ShownFirstKey(int unit, char nextShown) const {
  const Spelling& s = spellings_[units_[unit].firstSpelling];
  if (s.kind == Kind::kText) return pool_[s.offset];
  return s.kind == Kind::kSingleN ? 'n' : nextShown;
}

// The shown line is each unit's first spelling; the key line starts as it, with room
// for the longest spelling of every unit, so Type never has to grow it.
void RomajiMatcher::Begin() {
  size_t room = 1;
  for (const Unit& u : units_) {
    shownStart_.push_back(static_cast<int>(shownLine_.size()));
    const Spelling& s = spellings_[u.firstSpelling];
    if (s.kind == Kind::kText) shownLine_.append(pool_, s.offset, s.length);
    if (s.kind == Kind::kSingleN) shownLine_ += 'n';
    if (s.kind == Kind::kDoubled) shownLine_ += kDoubledPlaceholder;
    int longest = 0;
    for (int i = u.firstSpelling; i < u.firstSpelling + u.spellingCount; ++i) {
      longest = std::max(longest, spellings_[i].length);
    }
    room += longest;
  }
  PatchDoubled(shownLine_, 0);
  line_.reserve(room);
  BeginAt({0, Need::kAny, 0, 0, 0});
}

// Nothing typed yet: the key line as shown, one way of reading it, from first.
void RomajiMatcher::BeginAt(const Path& first) {
  line_ = shownLine_;
  typedCount_ = 0;
  current_ = 0;
  slipAt_ = -1;
  slipUndone_ = false;
  paths_[0].count = 0;
  paths_[0].Add(first);
  complete_ = units_.empty();
}

bool RomajiMatcher::Type(char key) {
  slipUndone_ = false;
  if (complete_) return false;
  if (slipAt_ >= 0) return TypeOnTrial(key);
  const bool leavesShown = key != NextKey();
  if (!TakeFrom(Paths(), key)) return false;
  if (leavesShown) {
    shadow_ = Paths();
    slipAt_ = typedCount_;
  }
  Take(key);
  return true;
}

// After a key that left the shown spelling, the shown spelling is followed alongside as
// if that key had not been typed. While both take the keys, the other spelling leads;
// once only the shown one does, the key that left it was a slip and is taken out.
bool RomajiMatcher::TypeOnTrial(char key) {
  PathSet shown;
  AdvanceAll(shadow_, key, shown);
  if (TakeFrom(Paths(), key)) {
    if (shown.count == 0) {
      slipAt_ = -1;  // the typist is going the other way: it was meant
    } else {
      shadow_ = shown;
    }
    Take(key);
    return true;
  }
  if (shown.count == 0) return false;
  paths_[1 - current_] = shown;
  line_.erase(static_cast<size_t>(slipAt_), 1);
  --typedCount_;
  slipAt_ = -1;
  slipUndone_ = true;
  Take(key);
  return true;
}

// The key is taken along the spare path set, which becomes the current one.
void RomajiMatcher::Take(char key) {
  current_ = 1 - current_;
  line_.resize(typedCount_);
  line_ += key;
  ++typedCount_;
  const PathSet& now = Paths();
  const int end = static_cast<int>(units_.size());
  complete_ = std::any_of(now.items.begin(), now.items.begin() + now.count,
                          [end](const Path& p) { return p.pos == 0 && p.unit == end; });
  if (!complete_) AppendCompletion();
}

// The paths after key into the spare set; true when the key fits any of them.
bool RomajiMatcher::TakeFrom(const PathSet& from, char key) {
  PathSet& next = paths_[1 - current_];
  next.count = 0;
  AdvanceAll(from, key, next);
  return next.count > 0;
}

void RomajiMatcher::AdvanceAll(const PathSet& from, char key, PathSet& out) const {
  for (int i = 0; i < from.count; ++i) Advance(from.items[i], key, out);
}

char RomajiMatcher::NextKey() const { return typedCount_ < static_cast<int>(line_.size()) ? line_[typedCount_] : '\0'; }

bool RomajiMatcher::NeedAllows(const Path& path, char key) {
  if (path.need == Need::kConsonant) return kAfterLoneN.Has(key);
  return path.need == Need::kAny || key == path.letter;
}

KeySet RomajiMatcher::NeedKeys(const Path& path) {
  if (path.need == Need::kConsonant) return kAfterLoneN;
  if (path.need == Need::kLetter) return KeySet::Of(std::string_view(&path.letter, 1));
  return KeySet::All();
}

void RomajiMatcher::Advance(const Path& path, char key, PathSet& out) const {
  if (imported_) {
    if (path.pos != 0) AdvanceImported(path, key, out);
    return;
  }
  if (path.pos == 0) {
    if (path.unit < units_.size() && NeedAllows(path, key)) StartUnit(path.unit, key, out);
    return;
  }
  const Spelling& s = spellings_[path.spelling];
  if (pool_[s.offset + path.pos] != key) return;
  if (path.pos + 1 < s.length) {
    out.Add({path.unit, Need::kAny, 0, path.spelling, static_cast<std::uint16_t>(path.pos + 1)});
  } else {
    out.Add({static_cast<std::uint8_t>(path.unit + 1), Need::kAny, 0, 0, 0});
  }
}

// Every spelling of the unit that starts with key, in the order the key line prefers.
void RomajiMatcher::StartUnit(int unit, char key, PathSet& out) const {
  const Unit& u = units_[unit];
  const auto here = static_cast<std::uint8_t>(unit);
  const auto after = static_cast<std::uint8_t>(unit + 1);
  for (int i = u.firstSpelling; i < u.firstSpelling + u.spellingCount; ++i) {
    const Spelling& s = spellings_[i];
    if (s.kind == Kind::kText && pool_[s.offset] == key) {
      if (s.length == 1) {
        out.Add({after, Need::kAny, 0, 0, 0});
      } else {
        out.Add({here, Need::kAny, 0, static_cast<std::uint16_t>(i), 1});
      }
    } else if (s.kind == Kind::kSingleN && key == 'n') {
      out.Add({after, Need::kConsonant, 0, 0, 0});
    } else if (s.kind == Kind::kDoubled && u.doubledKeys.Has(key)) {
      out.Add({after, Need::kLetter, key, 0, 0});
    }
  }
}

// The preferred path is the first: paths keep the order of the spellings they took.
void RomajiMatcher::AppendCompletion() {
  const Path& p = Paths().items[0];
  if (imported_) {
    for (int s = p.spelling; keyStates_.states[s].bestEdge >= 0;) {
      const ImportedKeyStates::Edge& e = keyStates_.edges[keyStates_.states[s].bestEdge];
      line_ += e.key;
      s = e.to;
    }
    return;
  }
  if (p.pos == 0) {
    AppendFrom(p.unit, NeedKeys(p));
    return;
  }
  const Spelling& s = spellings_[p.spelling];
  line_.append(pool_, s.offset + p.pos, s.length - p.pos);
  AppendFrom(p.unit + 1, KeySet::All());
}

// From unit on: while the keys before bind the next one (a lone n, a doubled っ), the
// first spelling that fits; once free, the shown line.
void RomajiMatcher::AppendFrom(int unit, KeySet need) {
  const size_t from = line_.size();
  const int end = static_cast<int>(units_.size());
  for (; unit < end && !(need == KeySet::All()); ++unit) {
    const Spelling* s = FirstFitting(unit, need);
    if (s == nullptr) break;  // a path only reaches a unit it can go on from
    if (s->kind == Kind::kText) {
      line_.append(pool_, s->offset, s->length);
      need = KeySet::All();
    } else if (s->kind == Kind::kSingleN) {
      line_ += 'n';
      need = kAfterLoneN;
    } else {
      line_ += kDoubledPlaceholder;
      need = need & units_[unit].doubledKeys;
    }
  }
  if (unit < end) line_.append(shownLine_, shownStart_[unit]);
  PatchDoubled(line_, from);
}

// Where each code's keys start in the exact line: after the keys of the codes before it.
// Those keys end in a っ's placeholder, which ExpandReading drops while nothing after it
// is there to double; each such っ types one key.
void RomajiMatcher::KeepCodeStarts(const WordEntry& word, const KanaKeyTable& romaji, NSpelling nSpelling,
                                   const OtherUnitKeys* otherUnits) {
  const int total = static_cast<int>(pool_.size());
  // A small っ with keys of its own is typed where it is, not with the letter after it.
  const bool tsuKeyed = otherUnits && !otherUnits->smallTsu.empty();
  WordEntry prefix = word;
  std::string keys;
  int trailingTsu = 0;
  for (int code = 0; code <= codeCount_; ++code) {
    prefix.readingLength = code;
    keys.assign(1, ' ');
    const int length = ExpandReading(prefix, keys, romaji, nSpelling, otherUnits) - 1;
    codeStarts_.push_back(std::min(length + trailingTsu, total));
    trailingTsu = !tsuKeyed && code < codeCount_ && word.reading[code] == kSmallTsuCode ? trailingTsu + 1 : 0;
  }
}

RomajiMatcher::Place RomajiMatcher::TypingPlace() const {
  if (complete_) return {codeCount_, typedCount_, 0};
  if (!codeStarts_.empty()) return ExactPlace();
  if (imported_) return ImportedPlace();
  const Path& p = Paths().items[0];
  return {unitCodes_[p.unit], typedCount_ - p.pos, UnitKeysLength(p)};
}

// With an imported table the keys of the unit being typed are those held and those the
// shown spelling goes on with until a rule types kana: the keys of a rule that types
// several units belong to the first.
RomajiMatcher::Place RomajiMatcher::ImportedPlace() const {
  const Path& p = Paths().items[0];
  const ImportedKeyStates::State& now = keyStates_.states[p.spelling];
  int length = now.held;
  for (int s = p.spelling; keyStates_.states[s].bestEdge >= 0;) {
    ++length;
    s = keyStates_.edges[keyStates_.states[s].bestEdge].to;
    if (keyStates_.states[s].at != now.at) break;
  }
  return {unitCodes_[p.unit], typedCount_ - now.held, length};
}

// The code whose keys hold the next key (codes that type nothing are passed over).
RomajiMatcher::Place RomajiMatcher::ExactPlace() const {
  for (int code = 0; code < codeCount_; ++code) {
    const int from = codeStarts_[code], to = codeStarts_[code + 1];
    if (from <= typedCount_ && typedCount_ < to) return {code, from, to - from};
  }
  return {codeCount_, typedCount_, 0};
}

// The keys of the path's unit in the key line, as AppendCompletion put them there.
int RomajiMatcher::UnitKeysLength(const Path& path) const {
  if (path.pos > 0) return spellings_[path.spelling].length;
  const KeySet need = NeedKeys(path);
  if (need == KeySet::All()) {
    const int end = path.unit + 1 < static_cast<int>(units_.size()) ? shownStart_[path.unit + 1]
                                                                    : static_cast<int>(shownLine_.size());
    return end - shownStart_[path.unit];
  }
  const Spelling* s = FirstFitting(path.unit, need);
  return s != nullptr ? s->length : 0;
}

const RomajiMatcher::Spelling* RomajiMatcher::FirstFitting(int unit, const KeySet& need) const {
  const Unit& u = units_[unit];
  for (int i = u.firstSpelling; i < u.firstSpelling + u.spellingCount; ++i) {
    const Spelling& s = spellings_[i];
    const bool fits = s.kind == Kind::kText      ? need.Has(pool_[s.offset])
                      : s.kind == Kind::kSingleN ? need.Has('n')
                                                 : !(need & u.doubledKeys).Empty();
    if (fits) return &s;
  }
  return nullptr;
}

}  // namespace vroomtap
