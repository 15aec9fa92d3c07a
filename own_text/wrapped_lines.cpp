// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/wrapped_lines.h"

#include <algorithm>
#include <vector>

#include "core/kana_units.h"

namespace vroomtap {

namespace {

constexpr int kShortestWrappedLine = 30;  // columns: shorter lines say nothing of the width
constexpr int kSlack = 3;                 // a wrapped line may end this much short of the width

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == 0xA0 || c == U'　'; }

// Display columns: one for the alphabets (ASCII, Latin, the no-break space) and half-width
// katakana, two for the rest.
int Columns(std::string_view line) {
  int columns = 0;
  for (size_t at = 0; at < line.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(line, at, length);
    at += length;
    columns += c < 0x1100 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
  }
  return columns;
}

std::string_view TrimEnd(std::string_view line) {
  while (!line.empty()) {
    size_t start = line.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) --start;
    size_t length = 0;
    if (!IsBlank(DecodeUtf8Char(line, start, length))) break;
    line = line.substr(0, start);
  }
  return line;
}

std::string_view TrimStart(std::string_view line) {
  while (!line.empty()) {
    size_t length = 0;
    if (!IsBlank(DecodeUtf8Char(line, 0, length))) break;
    line.remove_prefix(length);
  }
  return line;
}

char32_t LastChar(std::string_view line) {
  size_t start = line.size() - 1, length = 0;
  while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) --start;
  return DecodeUtf8Char(line, start, length);
}

bool EndsSentence(char32_t c) {
  return std::u32string_view(U"。．！？!?」』）):：").find(c) != std::u32string_view::npos;
}

bool StartsListItem(std::string_view line) {
  for (std::string_view bullet : {"* ", "+ ", "- ", "・", "•", "o ", "○", "●", "■", "□"}) {
    if (line.starts_with(bullet)) return true;
  }
  size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  return digits > 0 && digits < line.size() && (line[digits] == '.' || line[digits] == ')');
}

bool IsLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The width most long lines end at, or 0 when the text does not look wrapped.
int WrapWidth(const std::vector<int>& columns) {
  constexpr int kWidest = 400;
  std::vector<int> lines(kWidest + 1, 0);
  int longLines = 0;
  for (int c : columns) {
    if (c < kShortestWrappedLine || c > kWidest) continue;
    ++lines[static_cast<size_t>(c)];
    ++longLines;
  }
  // The width with the most lines ending within the slack below it.
  int best = 0, bestCount = 0;
  for (int width = kShortestWrappedLine; width <= kWidest; ++width) {
    int near = 0;
    for (int w = width - kSlack; w <= width; ++w) near += lines[static_cast<size_t>(w)];
    if (near > bestCount) {
      best = width;
      bestCount = near;
    }
  }
  return bestCount >= 5 && bestCount * 3 >= longLines ? best : 0;
}

}  // namespace

std::string JoinWrappedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<int> columns;  // each line's, with its indent, as it was wrapped
  columns.reserve(lines.size());
  for (std::string_view line : lines) columns.push_back(Columns(TrimEnd(line)));
  const int width = WrapWidth(columns);
  if (width == 0) return std::string(text);
  std::string joined;
  joined.reserve(text.size());
  bool runningOn = false;  // the line goes on from the one before: its indent is dropped
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = TrimEnd(lines[i]);
    joined.append(runningOn ? TrimStart(line) : line);
    runningOn = false;
    if (i + 1 == lines.size()) break;
    const std::string_view next = TrimStart(lines[i + 1]);
    const bool runsOn = columns[i] >= width - kSlack && columns[i] <= width && !line.empty() &&
                        !EndsSentence(LastChar(line)) && !next.empty() && !StartsListItem(next);
    if (!runsOn) {
      joined += '\n';
      continue;
    }
    size_t length = 0;
    if (IsLatin(LastChar(line)) && IsLatin(DecodeUtf8Char(next, 0, length))) joined += ' ';
    runningOn = true;
  }
  return joined;
}

}  // namespace vroomtap
