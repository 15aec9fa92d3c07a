// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/furigana.h"

#include <algorithm>

#include "core/kana_units.h"

namespace vroomtap {

namespace {

// Splits a text into runs of one character kind and matches them against its hiragana reading by
// backtracking, both decoded to code points so that positions count characters, not bytes.
// LayFurigana builds the runs, has Lay fill one reading for each and encodes the result; the other
// two public functions work on such pieces. An empty piece reading can mean kana or a mark, so
// ReadingCharsOf compares the piece with the reading again to tell how far it reaches.
enum class Kind { Kana, Kanji, Other };

Kind KindOf(char32_t c) {
  if ((c >= U'ぁ' && c <= U'ゖ') || (c >= U'ァ' && c <= U'ヺ') || c == U'ー') return Kind::Kana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々' || c == U'〆' || c == U'ヶ') {
    return Kind::Kanji;
  }
  return Kind::Other;
}

struct Run {
  Kind kind;
  std::u32string text;
};

std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (size_t at = 0; at < text.size();) {
    size_t length = 1;
    out += DecodeUtf8Char(text, at, length);
    at += length;
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8Char(out, c);
  return out;
}

// The two blocks run in parallel, 0x60 apart: カ (U+30AB) becomes か (U+304B). ー lies outside the
// range and stays itself.
char32_t AsHiragana(char32_t c) { return c >= U'ァ' && c <= U'ヶ' ? c - (U'ァ' - U'ぁ') : c; }

// Lays runs[i..] over reading[at..]; pieces gets one reading a run.
bool Lay(const std::vector<Run>& runs, size_t i, std::u32string_view reading, size_t at,
         std::vector<std::u32string>& pieces) {
  if (i == runs.size()) return at == reading.size();
  const Run& run = runs[i];
  if (run.kind == Kind::Kana) {
    // Every caller keeps at within reading.size(), so this subtraction cannot wrap.
    if (reading.size() - at < run.text.size()) return false;
    for (size_t n = 0; n < run.text.size(); ++n) {
      if (AsHiragana(run.text[n]) != reading[at + n]) return false;
    }
    pieces[i].clear();
    return Lay(runs, i + 1, reading, at + run.text.size(), pieces);
  }
  if (run.kind == Kind::Other) {
    // A mark the reading holds (、。) is read as itself; one it lacks (！, a space) reads as nothing.
    pieces[i].clear();
    if (at + run.text.size() <= reading.size() && reading.substr(at, run.text.size()) == run.text) {
      return Lay(runs, i + 1, reading, at + run.text.size(), pieces);
    }
    // Failing here makes an earlier kanji run take more: in 雨、町 over あめ、まち, 雨 first tries あ, 、 is
    // found further on, and 雨 then takes あめ.
    if (reading.find(run.text, at) != std::u32string_view::npos) return false;  // it is further on
    return Lay(runs, i + 1, reading, at, pieces);
  }
  // Kanji: every length of reading, the shortest first, that lets the rest fit.
  for (size_t length = 1; at + length <= reading.size(); ++length) {
    // The piece is stored only once the rest fits. For 町 at the end of あめのまち, ま leaves ち over and
    // fails, so まち is kept.
    if (Lay(runs, i + 1, reading, at + length, pieces)) {
      pieces[i] = std::u32string(reading.substr(at, length));
      return true;
    }
  }
  return false;
}

// How many characters of reading, from at, the piece stands for.
size_t ReadingCharsOf(const FuriganaPiece& piece, std::u32string_view reading, size_t at) {
  if (!piece.reading.empty()) return Decode(piece.reading).size();
  std::u32string text = Decode(piece.text);
  for (char32_t& c : text) c = AsHiragana(c);
  // The min keeps substr from throwing when at is past the end; a mark the reading lacks counts 0.
  return reading.substr(std::min(at, reading.size()), text.size()) == text ? text.size() : 0;
}

}  // namespace

std::vector<FuriganaPiece> LayFurigana(std::string_view text, std::string_view reading) {
  std::vector<Run> runs;
  for (const char32_t c : Decode(text)) {
    const Kind kind = KindOf(c);
    if (runs.empty() || runs.back().kind != kind) runs.push_back({kind, {}});
    runs.back().text += c;
  }
  const std::u32string hiragana = Decode(reading);
  std::vector<std::u32string> pieces(runs.size());
  // An empty text gives no pieces, whatever the reading.
  if (runs.empty()) return {};
  if (!Lay(runs, 0, hiragana, 0, pieces)) return {{std::string(text), std::string(reading)}};
  std::vector<FuriganaPiece> laid;
  for (size_t i = 0; i < runs.size(); ++i) laid.push_back({Encode(runs[i].text), Encode(pieces[i])});
  return laid;
}

std::string ReadingAsWritten(std::string_view text, std::string_view reading) {
  std::string written;
  for (const FuriganaPiece& piece : LayFurigana(text, reading)) {
    written += piece.reading.empty() ? piece.text : piece.reading;
  }
  return written == text ? std::string() : written;
}

std::vector<PieceMark> MarkTypedKana(const std::vector<FuriganaPiece>& pieces, std::string_view reading, int typedKana,
                                     int currentKana) {
  const std::u32string kana = Decode(reading);
  std::vector<PieceMark> marks;
  size_t at = 0;
  for (const FuriganaPiece& piece : pieces) {
    const int start = static_cast<int>(at);
    const int length = static_cast<int>(ReadingCharsOf(piece, kana, at));
    // Clamping confines both counts to this piece. With 3 typed and 1 current over あめのまち, 雨 gets 2
    // and 0, の 1 and 0, 町 0 and 1.
    const int typed = std::clamp(typedKana - start, 0, length);
    const int reached = std::clamp(typedKana + currentKana - start, 0, length);
    marks.push_back({typed, reached - typed});
    at += static_cast<size_t>(length);
  }
  return marks;
}

}  // namespace vroomtap
