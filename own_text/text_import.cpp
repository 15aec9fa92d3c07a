// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/text_import.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/kana_units.h"
#include "core/reading_expansion.h"
#include "core/shift_jis_text.h"
#include "core/text_lookup.h"
#include "core/word_list.h"
#include "own_text/aozora_text.h"
#include "own_text/mecab_analyzer.h"
#include "own_text/numerals.h"
#include "own_text/reading_rules.h"
#include "own_text/romaji_kana.h"
#include "own_text/wrapped_lines.h"

namespace vroomtap {

// The unit that packing keeps whole; only a kana word too long for an item is cut further.
struct TextImporter::Piece {
  std::string surface;  // as shown
  std::string reading;  // hiragana; empty for what is not typed
  ItemMark mark = ItemMark::None;
  std::string note;
  bool clauseEnd = false;  // 、: a good place to cut a long sentence
  // This and the two counts below are what Fits adds up. Pieces fills them last, once surface and
  // reading are final.
  int displayBytes = 0;
  int codes = 0;
  // An estimate when the reading cannot be encoded.
  int keys = 0;
};

namespace {

bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
bool IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; }
bool IsKana(char32_t c) { return IsHiragana(c) || IsKatakana(c); }
bool IsKanji(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々' ||
         c == U'〆' || c == U'ヶ';
}
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A full-width letter, digit or mark as its ASCII character; others unchanged.
char32_t Narrowed(char32_t c) { return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFF01 + 0x21 : c; }

// The key a character is typed with as it stands: printable ASCII as itself, a full-width
// letter, digit or sign as its ASCII key, and the marks an input method takes from a key
// (「」 from [ and ], ・ from /, 〜 from ~); '\0' for the others. The full-width comma and
// stop are 、 and 。, as the table types them.
char LiteralKeyOf(char32_t c) {
  if (c == U'，' || c == U'．') return '\0';
  c = Narrowed(c);
  if (c > ' ' && c <= '~') return static_cast<char>(c);
  switch (c) {
    case U'「': return '[';
    case U'」': return ']';
    case U'・': return '/';
    case U'〜': return '~';
    default: return '\0';
  }
}

bool IsLiteral(char32_t c) { return LiteralKeyOf(c) != '\0'; }

bool AllLiteral(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    if (!IsLiteral(DecodeUtf8Char(text, at, length))) return false;
    at += length;
  }
  return !text.empty();
}

// text cut at the runs of spaces that stand between two ASCII characters (apt-get install
// perl): those are typed, as one space, and the pieces between them read on their own.
std::vector<std::string_view> CutAtTypedSpaces(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at)) {
    size_t end = at;
    while (end < text.size() && text[end] == ' ') ++end;
    const bool typed = at > start && end < text.size() && static_cast<unsigned char>(text[at - 1]) < 0x80 &&
                       static_cast<unsigned char>(text[end]) < 0x80 && text[at - 1] != '\t' && text[end] != '\t';
    if (typed) {
      parts.push_back(text.substr(start, at - start));
      parts.push_back(" ");
      start = end;
    }
    at = end;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Shift-JIS bytes of a character: one for ASCII and half-width katakana, two otherwise.
int DisplayBytes(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2; }

// Small kana and the long mark belong to the kana before them.
bool JoinsPrevious(char32_t c) {
  static constexpr std::u32string_view kSmall = U"ぁぃぅぇぉゃゅょゎっァィゥェォャュョヮッー";
  return kSmall.find(c) != std::u32string_view::npos;
}

// Ranks the marks, so that joined pieces keep the gravest one: an untyped bracket next to an
// unknown kanji leaves UnknownWord.
int Severity(ItemMark mark) {
  switch (mark) {
    case ItemMark::None: return 0;
    case ItemMark::MarksNotTyped: return 1;
    case ItemMark::BadReading: return 2;
    case ItemMark::CannotType: return 3;
    case ItemMark::UnknownWord: return 4;
    case ItemMark::CannotShow: return 5;
  }
  return 0;
}

void AddNote(std::string& notes, const std::string& note) {
  // A note already contained in notes is not added again, so a bracket used three times is
  // reported once.
  if (note.empty() || notes.find(note) != std::string::npos) return;
  if (!notes.empty()) notes += " ";
  notes += note;
}

int KeyCount(const std::string& codes, const KanaKeyTable& romaji, NSpelling nSpelling, std::string* keys) {
  WordEntry word{};
  const size_t n = std::min(codes.size(), sizeof word.reading - 1);
  std::memcpy(word.reading, codes.data(), n);
  word.readingLength = static_cast<int>(n);
  word.ownCodes = 1;
  std::string out = " ";
  const int length = ExpandReading(word, out, romaji, nSpelling);
  if (keys) *keys = out.substr(1);
  return length - 1;
}

// 、 and 。 have codes of their own; the full-width comma and stop stand for them.
std::optional<std::string_view> PunctuationReading(std::string_view surface) {
  if (surface == "、" || surface == "，") return "、";
  if (surface == "。" || surface == "．") return "。";
  if (surface == "ー") return "ー";
  // Any other mark has no reading, which ReadPlainText takes as shown but not typed.
  return std::nullopt;
}

// Half-width katakana (and the marks among them) as the full-width characters they
// stand for, a voiced or semi-voiced mark joined to the kana before it; the no-break and
// typographic spaces as plain ones, the hyphens, the en dash and the minus as -, © and ®
// as (C) and (R).
std::string NormalisedCharacters(std::string_view text) {
  static constexpr std::u32string_view kWide =
      U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラ"
      U"リルレロワン゛゜";
  static constexpr std::u32string_view kVoiceable = U"カキクケコサシスセソタチツテトハヒフヘホウ";
  static constexpr std::u32string_view kHalfVoiceable = U"ハヒフヘホ";
  std::u32string wide;
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(text, at, length);
    at += length;
    if (c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F) {
      wide.push_back(' ');  // a no-break or typographic space is a space
      continue;
    }
    // Signs Shift-JIS cannot show, as the keys they are written with.
    if (c == 0x2010 || c == 0x2011 || c == 0x2013 || c == 0x2212) {
      wide.push_back('-');
      continue;
    }
    if (c == U'©' || c == U'®') {
      wide.append(c == U'©' ? U"(C)" : U"(R)");
      continue;
    }
    if (c < 0xFF61 || c > 0xFF9F) {
      wide.push_back(c);
      continue;
    }
    const char32_t w = kWide[c - 0xFF61];
    const char32_t before = wide.empty() ? 0 : wide.back();
    if (w == U'゛' && kVoiceable.find(before) != std::u32string_view::npos) {
      wide.back() = before == U'ウ' ? U'ヴ' : before + 1;
    } else if (w == U'゜' && kHalfVoiceable.find(before) != std::u32string_view::npos) {
      wide.back() = before + 2;
    } else {
      wide.push_back(w);
    }
  }
  std::string out;
  for (char32_t c : wide) AppendUtf8Char(out, c);
  return out;
}

bool NeedsNormalising(std::string_view text) {
  for (std::string_view lead : {"\xC2\xA0", "\xC2\xA9", "\xC2\xAE", "\xE2\x80", "\xE2\x88\x92"}) {
    if (text.find(lead) != std::string_view::npos) return true;
  }
  return false;
}

bool HasHalfWidthKatakana(std::string_view text) {
  // U+FF61..U+FF9F are EF BD A1..EF BE 9F in UTF-8.
  for (size_t at = text.find("\xEF"); at != std::string_view::npos && at + 2 < text.size();
       at = text.find("\xEF", at + 1)) {
    const auto second = static_cast<unsigned char>(text[at + 1]), third = static_cast<unsigned char>(text[at + 2]);
    if ((second == 0xBD && third >= 0xA1) || (second == 0xBE && third <= 0x9F)) return true;
  }
  return false;
}

}  // namespace

bool KeysOfReading(std::string_view reading, const KanaKeyTable& romaji, NSpelling nSpelling, std::string& keys,
                   std::string& note) {
  std::string codes, error;
  if (reading.empty()) {
    note = Tr("OwnText", "読みがありません。");
    return false;
  }
  if (!EncodeOwnReading(reading, codes, error)) {
    const size_t open = error.find('\''), close = error.rfind('\'');
    std::string bad = open < close ? error.substr(open + 1, close - open - 1) : error;
    // A small kana is named with the kana it belongs to: てぃ, not ぃ.
    size_t length = 0;
    const size_t at = reading.find(bad);
    if (at != std::string_view::npos && at >= 3 && JoinsPrevious(DecodeUtf8Char(bad, 0, length))) {
      bad = std::string(reading.substr(at - 3, 3)) + bad;
    }
    note = Fill(Tr("OwnText", "読みの「%1」はローマ字表で打てません。"), {bad});
    return false;
  }
  if (codes.size() > static_cast<size_t>(kMaxReadingCodes)) {
    note = Fill(Tr("OwnText", "読みが長すぎます（%1音、%2音まで）。"),
                {std::to_string(codes.size()), std::to_string(kMaxReadingCodes)});
    return false;
  }
  int most = 0;
  for (NSpelling n : {NSpelling::AlwaysTableEntry, NSpelling::TableEntryBeforeVowel}) {
    most = std::max(most, KeyCount(codes, romaji, n, nullptr));
  }
  if (most > kMaxItemKeys) {
    note = Fill(Tr("OwnText", "キーが多すぎます（%1打、%2打まで）。"),
                {std::to_string(most), std::to_string(kMaxItemKeys)});
    return false;
  }
  if (KeyCount(codes, romaji, nSpelling, &keys) == 0) {
    note = Tr("OwnText", "打つキーがありません。");
    return false;
  }
  return true;
}

std::vector<std::string> SplitSentences(std::string_view wrapped) {
  constexpr size_t kLongSentenceBytes = 1500;
  const std::string unwrapped = JoinWrappedLines(wrapped);
  const std::string_view text = unwrapped;
  static constexpr std::u32string_view kEnds = U"。！？!?．";
  static constexpr std::u32string_view kClosers = U"」』）)】〕\"'”’";
  std::vector<std::string> sentences;
  std::string current;
  auto flush = [&] {
    // White space at either end goes; full-width spaces too.
    size_t begin = 0, end = current.size();
    while (true) {
      if (begin < end && IsSpace(static_cast<unsigned char>(current[begin]))) {
        ++begin;
        continue;
      }
      if (current.compare(begin, 3, "　") == 0 && begin + 3 <= end) {
        begin += 3;
        continue;
      }
      break;
    }
    while (true) {
      if (end > begin && IsSpace(static_cast<unsigned char>(current[end - 1]))) {
        --end;
        continue;
      }
      if (end >= begin + 3 && current.compare(end - 3, 3, "　") == 0) {
        end -= 3;
        continue;
      }
      break;
    }
    if (end > begin) sentences.push_back(current.substr(begin, end - begin));
    current.clear();
  };
  bool ended = false;  // a sentence end seen; closers and further ends still belong to it
  bool inRuby = false;
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(text, at, length);
    if (c == '\n' || c == '\r') {
      flush();
      ended = false;
      at += length;
      continue;
    }
    const bool end = kEnds.find(c) != std::u32string_view::npos;
    const bool closer = kClosers.find(c) != std::u32string_view::npos;
    if (ended && !end && !closer) {
      flush();
      ended = false;
    }
    current.append(text.substr(at, length));
    ended = ended || end;
    at += length;
    // A paragraph with no sentence end (pasted web text) is cut after a comma or space
    // once it is long, and anywhere once it is very long, but never inside a ruby: the
    // window reads a sentence at a time.
    if (c == U'《') inRuby = true;
    if (c == U'》') inRuby = false;
    const bool pause = c == U'、' || c == U'，' || c == ' ' || c == U'　';
    if (!inRuby && ((pause && current.size() >= kLongSentenceBytes) || current.size() >= 4 * kLongSentenceBytes)) {
      flush();
      ended = false;
    }
  }
  flush();
  return sentences;
}

TextImporter::TextImporter(MecabAnalyzer* analyzer, const KanaKeyTable& romaji, NSpelling nSpelling)
    : analyzer_(analyzer), romaji_(romaji), nSpelling_(nSpelling) {}

// Letters, digits and signs typed as the keys they are: the reading holds the keys.
TextImporter::Piece TextImporter::KeyedPiece(std::string_view surface) const {
  Piece piece;
  piece.surface = surface;
  for (size_t at = 0; at < surface.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(surface, at, length);
    piece.reading += c == ' ' ? ' ' : LiteralKeyOf(c);
    at += length;
  }
  return piece;
}

// Text without a dictionary's help: kana as it is read, letters and digits as keys,
// marks shown only, kanji marked.
void TextImporter::ReadPlainText(std::string_view text, std::vector<Piece>& pieces) const {
  enum class Kind { Kana, Kanji, Keyed, Other, Space };
  auto kindOf = [](char32_t c) {
    if (IsKana(c)) return Kind::Kana;
    if (IsKanji(c)) return Kind::Kanji;
    if (IsLiteral(c)) return Kind::Keyed;
    if (IsSpace(c)) return Kind::Space;
    return Kind::Other;
  };
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const Kind kind = kindOf(DecodeUtf8Char(text, at, length));
    size_t end = at + length;
    if (kind != Kind::Other) {
      while (end < text.size()) {
        size_t next = 0;
        if (kindOf(DecodeUtf8Char(text, end, next)) != kind) break;
        end += next;
      }
    }
    const std::string_view run = text.substr(at, end - at);
    at = end;
    if (kind == Kind::Space) continue;
    Piece piece;
    switch (kind) {
      case Kind::Kana:
        piece.surface = run;
        piece.reading = KatakanaToHiragana(run);
        break;
      case Kind::Kanji:
        piece.surface = run;
        piece.mark = ItemMark::UnknownWord;
        piece.note = Fill(analyzer_ ? Tr("OwnText", "「%1」の読みが分かりません。")
                                    : Tr("OwnText", "辞書がないため「%1」の読みが分かりません。"),
                          {run});
        break;
      case Kind::Keyed: piece = KeyedPiece(run); break;
      default:
        piece.surface = run;
        if (const auto mark = PunctuationReading(run)) {
          piece.reading = *mark;
          piece.clauseEnd = *mark == "、";
        } else if (run != "　") {
          piece.mark = ItemMark::MarksNotTyped;
          piece.note = Fill(Tr("OwnText", "「%1」は打ちません。"), {run});
        }
        break;
    }
    pieces.push_back(std::move(piece));
  }
}

std::vector<TextImporter::Piece> TextImporter::Pieces(std::string_view sentence) const {
  std::vector<Piece> pieces;
  const std::string widened =
      HasHalfWidthKatakana(sentence) || NeedsNormalising(sentence) ? NormalisedCharacters(sentence) : std::string();
  if (!widened.empty()) sentence = widened;
  for (const RubySegment& segment : RubySegments(sentence)) {
    // A ruby is the text's own reading, taken as a reader's correction; one that is not
    // kana (a gloss) leaves the word to the dictionary.
    if (!segment.ruby.empty() && IsKanaOnly(segment.ruby)) {
      Piece piece;
      piece.surface = segment.text;
      piece.reading = KatakanaToHiragana(segment.ruby);
      pieces.push_back(std::move(piece));
    } else {
      for (std::string_view part : CutAtTypedSpaces(segment.text)) {
        if (part == " ") {
          pieces.push_back(KeyedPiece(" "));
        } else {
          ReadPieces(part, pieces);
        }
      }
    }
  }
  FinishPieces(pieces);
  return pieces;
}

void TextImporter::ReadPieces(std::string_view text, std::vector<Piece>& pieces) const {
  if (!analyzer_) {
    ReadPlainText(text, pieces);
  } else {
    std::vector<Morpheme> words = analyzer_->Analyze(text);
    MendHomographReadings(words);
    for (size_t i = 0; i < words.size(); ++i) {
      const Morpheme& m = words[i];
      // A number in kanji, and the counter after it, read by our own rules.
      if (m.number && IsKanjiNumeral(m.surface)) {
        std::string numeral = m.surface;
        size_t j = i + 1;
        while (j < words.size() && words[j].number && IsKanjiNumeral(words[j].surface)) numeral += words[j++].surface;
        if (const auto value = KanjiNumberValue(numeral)) {
          Piece piece;
          piece.surface = numeral;
          if (j < words.size() && words[j].counter && !words[j].reading.empty()) {
            piece.surface += words[j].surface;
            piece.reading = CountedReading(*value, words[j].surface, KatakanaToHiragana(words[j].reading));
            ++j;
          } else {
            piece.reading = NumberReading(*value);
          }
          pieces.push_back(std::move(piece));
          i = j - 1;
          continue;
        }
      }
      if (AllLiteral(m.surface)) {
        pieces.push_back(KeyedPiece(m.surface));
      } else if (m.known && !m.reading.empty() && !m.symbol) {
        Piece piece;
        piece.surface = m.surface;
        piece.reading = KatakanaToHiragana(m.reading);
        pieces.push_back(std::move(piece));
      } else {
        ReadPlainText(m.surface, pieces);
      }
    }
  }
}

void TextImporter::FinishPieces(std::vector<Piece>& pieces) const {
  // A word may start with a small kana (a dictionary's cut through しゃしゃ); it belongs
  // to the word before it, so no item starts with one.
  for (size_t i = 1; i < pieces.size();) {
    size_t length = 0;
    if (pieces[i].surface.empty() || !JoinsPrevious(DecodeUtf8Char(pieces[i].surface, 0, length))) {
      ++i;
      continue;
    }
    Piece& previous = pieces[i - 1];
    previous.surface += pieces[i].surface;
    previous.reading += pieces[i].reading;
    if (Severity(pieces[i].mark) > Severity(previous.mark)) previous.mark = pieces[i].mark;
    AddNote(previous.note, pieces[i].note);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (Piece& piece : pieces) {
    for (size_t at = 0; at < piece.surface.size();) {
      size_t length = 0;
      piece.displayBytes += DisplayBytes(DecodeUtf8Char(piece.surface, at, length));
      at += length;
    }
    std::string codes, error;
    if (EncodeOwnReading(piece.reading, codes, error)) {
      piece.codes = static_cast<int>(codes.size());
      // A っ that ends a piece types nothing alone but doubles the next piece's letter.
      piece.keys = KeyCount(codes, romaji_, NSpelling::AlwaysTableEntry, nullptr) +
                   (!codes.empty() && codes.back() == kSmallTsuCode);
    } else {
      piece.codes = static_cast<int>(piece.reading.size() / 3 + 1);
      piece.keys = piece.codes * 3;
    }
  }
}

// Tells whether pieces first up to, but not including, last stay within all three limits; a sum
// equal to its limit still fits.
bool TextImporter::Fits(const std::vector<Piece>& pieces, size_t first, size_t last) const {
  int bytes = 0, codes = 0, keys = 0;
  for (size_t i = first; i < last; ++i) {
    bytes += pieces[i].displayBytes;
    codes += pieces[i].codes;
    keys += pieces[i].keys;
  }
  return bytes <= kMaxDisplayBytes && codes <= kMaxReadingCodes && keys <= kMaxItemKeys;
}

OwnTextItem TextImporter::ItemOf(const std::vector<Piece>& pieces, size_t first, size_t last) const {
  OwnTextItem item;
  for (size_t i = first; i < last; ++i) {
    const Piece& p = pieces[i];
    item.text += p.surface;
    item.reading += p.reading;
    if (Severity(p.mark) > Severity(item.mark)) item.mark = p.mark;
    AddNote(item.note, p.note);
  }
  std::string shiftJis, bad;
  if (!Utf8ToShiftJis(item.text, shiftJis, bad)) {
    // Set without comparing, as CannotShow ranks above every other mark.
    item.mark = ItemMark::CannotShow;
    AddNote(item.note, Fill(Tr("OwnText", "「%1」は表示できません。"), {bad}));
  } else if (shiftJis.size() > static_cast<size_t>(kMaxDisplayBytes)) {
    item.mark = ItemMark::CannotShow;
    AddNote(item.note, Tr("OwnText", "一行に収まりません。"));
  }
  // The sizes used for packing were summed piece by piece and may be estimates, so the joined
  // reading is checked in full here. This is also where keys is filled.
  if (item.Kept()) {
    std::string note;
    if (!KeysOfReading(item.reading, romaji_, nSpelling_, item.keys, note)) {
      item.mark = ItemMark::CannotType;
      AddNote(item.note, note);
    }
  }
  return item;
}

std::vector<OwnTextItem> TextImporter::ImportSentence(std::string_view sentence) const {
  std::vector<Piece> pieces = Pieces(sentence);
  std::vector<OwnTextItem> items;
  size_t start = 0;
  while (start < pieces.size()) {
    size_t end = start;
    size_t lastClause = 0;
    while (end < pieces.size() && Fits(pieces, start, end + 1)) {
      if (pieces[end].clauseEnd) lastClause = end + 1;
      ++end;
    }
    if (end < pieces.size()) {
      if (lastClause > start) {
        end = lastClause;
      } else if (end == start) {
        // One word longer than an item: kana is cut between its characters, in two.
        const Piece& big = pieces[start];
        if (IsKanaOnly(big.surface) && big.surface.size() > 3) {
          size_t cut = big.surface.size() / 2 / 3 * 3;
          size_t length = 0;
          while (cut > 3 && JoinsPrevious(DecodeUtf8Char(big.surface, cut, length))) cut -= 3;
          Piece head = big, tail = big;
          head.surface = big.surface.substr(0, cut);
          tail.surface = big.surface.substr(cut);
          head.reading = KatakanaToHiragana(head.surface);
          tail.reading = KatakanaToHiragana(tail.surface);
          for (Piece* p : {&head, &tail}) {
            p->displayBytes =
                big.displayBytes * static_cast<int>(p->surface.size()) / static_cast<int>(big.surface.size()) + 1;
            p->codes = big.codes * static_cast<int>(p->surface.size()) / static_cast<int>(big.surface.size()) + 1;
            p->keys = big.keys * static_cast<int>(p->surface.size()) / static_cast<int>(big.surface.size()) + 1;
          }
          pieces[start] = std::move(tail);
          pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(start), std::move(head));
          continue;
        }
        end = start + 1;  // shown marked: too long for the item line
      }
    }
    items.push_back(ItemOf(pieces, start, end));
    start = end;
  }
  return items;
}

std::vector<OwnTextItem> TextImporter::ImportText(std::string_view text) const {
  std::vector<OwnTextItem> items;
  for (const std::string& sentence : SplitSentences(text)) {
    // Sentences are not merged, so a short one becomes an item of its own.
    std::vector<OwnTextItem> made = ImportSentence(sentence);
    std::move(made.begin(), made.end(), std::back_inserter(items));
  }
  return items;
}

OwnTextItem TextImporter::WithReading(std::string text, std::string reading, bool typed) const {
  OwnTextItem item;
  item.text = std::move(text);
  std::string notKana;
  item.reading = KatakanaToHiragana(typed ? ReadingFromTyped(reading, item.text, romaji_, notKana) : reading);
  std::string shiftJis, bad;
  if (!Utf8ToShiftJis(item.text, shiftJis, bad)) {
    item.mark = ItemMark::CannotShow;
    item.note = Fill(Tr("OwnText", "「%1」は表示できません。"), {bad});
  } else if (shiftJis.size() > static_cast<size_t>(kMaxDisplayBytes)) {
    item.mark = ItemMark::CannotShow;
    item.note = Tr("OwnText", "一行に収まりません。");
  } else if (!notKana.empty()) {
    item.mark = ItemMark::BadReading;
    item.note = Fill(Tr("OwnText", "「%1」をかなにできません。"), {notKana});
  } else if (!KeysOfReading(item.reading, romaji_, nSpelling_, item.keys, item.note)) {
    item.mark = ItemMark::BadReading;
  }
  return item;
}

}  // namespace vroomtap
