// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/aozora_text.h"

#include "core/kana_units.h"

namespace vroomtap {

namespace {

constexpr std::string_view kMarksKey = "【テキスト中に現れる記号について】";
constexpr std::string_view kColophon = "底本：";
constexpr std::string_view kRubyOpen = "《", kRubyClose = "》", kBaseMark = "｜";
constexpr std::string_view kNoteOpen = "［＃", kBracketOpen = "［", kBracketClose = "］";

bool IsRule(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line.size() >= 10 && line.find_first_not_of('-') == std::string_view::npos;
}

// The offset of the line that starts with prefix, searching from the end; npos if none.
size_t LastLineStarting(std::string_view text, std::string_view prefix) {
  for (size_t at = text.rfind(prefix); at != std::string_view::npos;
       at = at == 0 ? std::string_view::npos : text.rfind(prefix, at - 1)) {
    if (at == 0 || text[at - 1] == '\n') return at;
  }
  return std::string_view::npos;
}

// Where the story starts: after the second rule of the header's key to the marks, or,
// without one, after the title and author lines that end at the first blank line.
size_t StoryStart(std::string_view text) {
  const size_t key = text.find(kMarksKey);
  if (key != std::string_view::npos) {
    size_t at = text.find('\n', key);
    while (at != std::string_view::npos) {
      const size_t next = text.find('\n', at + 1);
      const std::string_view line =
          text.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
      if (IsRule(line)) return next == std::string_view::npos ? text.size() : next + 1;
      at = next;
    }
  }
  size_t at = 0;
  for (int lines = 0; lines < 4 && at < text.size(); ++lines) {
    const size_t next = text.find('\n', at);
    if (next == std::string_view::npos) break;
    std::string_view line = text.substr(at, next - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line == "　") return lines > 0 ? next + 1 : 0;
    at = next + 1;
  }
  return 0;
}

// text without its ［＃…］ notes (a note may hold brackets of its own).
std::string WithoutNotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  for (size_t note = text.find(kNoteOpen); note != std::string_view::npos; note = text.find(kNoteOpen, at)) {
    out.append(text.substr(at, note - at));
    int depth = 0;
    size_t end = note;
    while (end < text.size()) {
      if (text.compare(end, kBracketOpen.size(), kBracketOpen) == 0) {
        ++depth;
        end += kBracketOpen.size();
      } else if (text.compare(end, kBracketClose.size(), kBracketClose) == 0) {
        end += kBracketClose.size();
        if (--depth == 0) break;
      } else if (text[end] == '\n') {
        break;  // an unclosed note ends with its line
      } else {
        ++end;
      }
    }
    at = end;
  }
  out.append(text.substr(at));
  return out;
}

bool IsKanjiLike(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々' ||
         c == U'〆' || c == U'ヶ' || c == U'〇' || c == U'※';
}

// What kind of character a ruby's base is made of, when no ｜ says where it starts.
int BaseKind(char32_t c) {
  if (IsKanjiLike(c)) return 1;
  if ((c >= U'ぁ' && c <= U'ゖ') || c == U'ゝ' || c == U'ゞ') return 2;
  if ((c >= U'ァ' && c <= U'ヺ') || c == U'ー' || c == U'ヽ' || c == U'ヾ') return 3;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ'))
    return 4;
  return 0;
}

// The start of the run of one kind that ends at end in text; end when there is none.
size_t BaseStart(std::string_view text, size_t end) {
  std::u32string chars;
  std::vector<size_t> starts;
  for (size_t at = 0; at < end;) {
    size_t length = 0;
    chars.push_back(DecodeUtf8Char(text, at, length));
    starts.push_back(at);
    at += length;
  }
  if (chars.empty()) return end;
  const int kind = BaseKind(chars.back());
  if (kind == 0) return end;
  size_t i = chars.size();
  while (i > 0 && BaseKind(chars[i - 1]) == kind) --i;
  return starts[i];
}

}  // namespace

bool LooksLikeAozora(std::string_view text) {
  return text.find(kMarksKey) != std::string_view::npos || LastLineStarting(text, kColophon) != std::string_view::npos;
}

std::string AozoraStory(std::string_view text) {
  const size_t colophon = LastLineStarting(text, kColophon);
  if (colophon != std::string_view::npos) text = text.substr(0, colophon);
  text.remove_prefix(StoryStart(text));
  return WithoutNotes(text);
}

std::vector<RubySegment> RubySegments(std::string_view text) {
  std::vector<RubySegment> segments;
  std::string plain;
  size_t at = 0;
  for (size_t open = text.find(kRubyOpen); open != std::string_view::npos; open = text.find(kRubyOpen, at)) {
    const size_t close = text.find(kRubyClose, open);
    if (close == std::string_view::npos) break;
    const std::string_view before = text.substr(at, open - at);
    const size_t mark = before.rfind(kBaseMark);
    const size_t baseStart =
        mark != std::string_view::npos ? mark + kBaseMark.size() : BaseStart(before, before.size());
    const std::string_view ruby = text.substr(open + kRubyOpen.size(), close - open - kRubyOpen.size());
    if (baseStart == before.size() || ruby.empty()) {
      plain.append(text.substr(at, close + kRubyClose.size() - at));
    } else {
      plain.append(before.substr(0, mark != std::string_view::npos ? mark : baseStart));
      if (!plain.empty()) segments.push_back({std::move(plain), {}});
      plain.clear();
      segments.push_back({std::string(before.substr(baseStart)), std::string(ruby)});
    }
    at = close + kRubyClose.size();
  }
  plain.append(text.substr(at));
  if (!plain.empty()) segments.push_back({std::move(plain), {}});
  return segments;
}

}  // namespace vroomtap
