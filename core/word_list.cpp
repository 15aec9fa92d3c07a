// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word_list.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/kana_units.h"
#include "core/shift_jis_text.h"

namespace vroomtap {

namespace {

bool ParseInt(const std::string& token, long long& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;  // "%d" takes a plus sign too
  auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last;
}

// One "%d %s %s" record from three tokens; false when it does not fit a WordEntry.
bool MakeWordEntry(const std::string& number, const std::string& display, const std::string& reading, WordEntry& word) {
  long long length = 0;
  if (!ParseInt(number, length)) return false;
  if (display.size() >= sizeof word.display || reading.size() >= sizeof word.reading) {
    return false;
  }
  word = WordEntry{};
  std::memcpy(word.display, display.data(), display.size());
  std::memcpy(word.reading, reading.data(), reading.size());
  // A NUL byte read from the file ends the text; count no code beyond it.
  const long long stored = static_cast<long long>(strnlen(word.reading, sizeof word.reading));
  word.readingLength = static_cast<std::int32_t>(length < 0 ? 0 : (length > stored ? stored : length));
  return true;
}

// The "%s" tokens of a word file: runs of bytes between white space as the C locale
// knows it, so Shift-JIS bytes (the full-width space among them) stay inside a token.
class Tokens {
 public:
  explicit Tokens(std::string_view bytes) : bytes_(bytes) {}

  bool Next(std::string& token) {
    while (pos_ < bytes_.size() && IsSpace(bytes_[pos_])) ++pos_;
    if (pos_ == bytes_.size()) return false;
    const size_t start = pos_;
    while (pos_ < bytes_.size() && !IsSpace(bytes_[pos_])) ++pos_;
    token.assign(bytes_.substr(start, pos_ - start));
    return true;
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace

WordEntry FallbackWord() {
  WordEntry word{};
  std::strcpy(word.display, "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8");  // あいうえお
  std::strcpy(word.reading, "\xB1\xB2\xB3\xB4\xB5");                      // ｱｲｳｴｵ
  word.readingLength = 5;
  return word;
}

int ReadWordFile(const std::string& path, WordList& list) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadWordEntries(bytes, list);
}

int ReadWordEntries(std::string_view bytes, WordList& list) {
  Tokens tokens(bytes);
  std::vector<bool> good(kWordCount, false);
  WordList read{};
  int goodCount = 0;
  std::string number, display, reading;
  for (int i = 0; i < kWordCount && tokens.Next(number) && tokens.Next(display) && tokens.Next(reading); ++i) {
    if (MakeWordEntry(number, display, reading, read[i])) {
      good[i] = true;
      ++goodCount;
    }
  }
  if (goodCount == 0) return 0;
  // Fill every hole with the good records in turn, so any index a run draws is playable.
  std::vector<int> goodIndex;
  for (int i = 0; i < kWordCount; ++i) {
    if (good[i]) goodIndex.push_back(i);
  }
  for (int i = 0, next = 0; i < kWordCount; ++i) {
    list[i] = good[i] ? read[i] : read[goodIndex[next++ % goodIndex.size()]];
  }
  return goodCount;
}

std::string ReadingToShow(const WordEntry& word) {
  const auto length = std::clamp<std::int32_t>(word.readingLength, 0, kReadingFieldSize - 1);
  std::string reading =
      DecodeReading(std::string_view(word.reading, strnlen(word.reading, length)), word.ownCodes != 0);
  const std::string written = ShiftJisToUtf8(std::string_view(word.display, strnlen(word.display, kDisplayFieldSize)));
  if (KatakanaToHiragana(written) == reading) return {};
  return reading;
}

}  // namespace vroomtap
