/*
 * Checks the step that turns raw bytes into UTF-8 text before anything is imported.
 * DecodeTextInput either returns the text with the name of its encoding, or a problem worded for
 * the user, and IsValidUtf8 is tested separately on malformed sequences.
 */
#include "own_text/text_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shift_jis_text.h"

namespace vroomtap {
namespace {

using ::testing::HasSubstr;

TEST(TextInput, TellsUtf8FromShiftJis) {
  const std::string text = "今日は晴れ。\nカタカナも。";
  std::string shiftJis, bad;
  ASSERT_TRUE(Utf8ToShiftJis(text, shiftJis, bad));
  const struct {
    std::string bytes;
    const char* encoding;
  } cases[] = {{text, "UTF-8"}, {"\xEF\xBB\xBF" + text, "UTF-8"}, {shiftJis, "Shift-JIS"}};
  // All three inputs must decode to the same text, so the byte order mark is removed and the line
  // break survives.
  for (const auto& c : cases) {
    const DecodedText decoded = DecodeTextInput(c.bytes);
    ASSERT_TRUE(decoded.ok) << decoded.problem;
    EXPECT_EQ(decoded.text, text);
    EXPECT_EQ(decoded.encoding, c.encoding);
  }
}

std::string LongLine(int characters) {
  std::string line;
  for (int i = 0; i < characters; ++i) line += "あ";
  return line;
}

TEST(TextInput, RefusesWhatCannotBeAText) {
  // Explicit lengths keep the NUL in the binary case. The oversized input also has no Japanese,
  // yet must be reported as too big, so the size is judged first.
  const struct {
    std::string bytes;
    const char* says;
  } cases[] = {
      {"", "空"},
      {" \n　\r\n\t", "空"},
      {std::string("日本語\0\x01\x02", 12), "バイナリ"},
      {std::string(kMaxTextBytes + 1, 'a'), "大きすぎ"},
      {"Plain English text only.\n1234", "日本語"},
      {"\xFF\xFE\x80\xFD", "UTF-8 でも Shift-JIS でも"},
      {"短い行\n" + LongLine(5000), "2 行目が長すぎ"},
  };
  for (const auto& c : cases) {
    const DecodedText decoded = DecodeTextInput(c.bytes);
    EXPECT_FALSE(decoded.ok) << c.says;
    EXPECT_THAT(decoded.problem, HasSubstr(c.says));
  }
}

TEST(TextInput, Utf8IsCheckedStrictly) {
  EXPECT_TRUE(IsValidUtf8("あa\xF0\x9F\x98\x80"));
  // In order: an overlong form, a cut-off sequence, a surrogate, a value above U+10FFFF and a lone
  // continuation byte.
  for (const char* bad : {"\xC0\xAF", "\xE3\x81", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\x80"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace vroomtap
