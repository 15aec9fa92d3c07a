// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/text_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shift_jis_text.h"

namespace vroomtap {
namespace {

using ::testing::HasSubstr;

// Feeds DecodeTextInput raw bytes and checks that it either returns UTF-8 text with the name of
// the encoding found, or refuses with a Japanese message that gives the place or the reason.
// Encoded makes the samples from UTF-8 literals through IconvConverter and reports a failure if
// the converter stops before the end of the string. Refusals are matched by a piece of the
// message, not the whole of it.
std::string Encoded(const char* encoding, const std::string& utf8) {
  IconvConverter converter(encoding, "UTF-8");
  std::string bytes;
  EXPECT_EQ(converter.Convert(utf8, bytes), utf8.size()) << encoding;
  return bytes;
}

TEST(TextInput, TellsTheEncodingsJapaneseFilesComeIn) {
  // A short kana-only text is where EUC-JP and Shift-JIS are hardest to tell apart: EUC-JP
  // hiragana are valid Shift-JIS half-width katakana.
  const std::string texts[] = {"今日は晴れ。\nカタカナも①、ｶﾀｶﾅも。", "あいう。"};
  for (const std::string& text : texts) {
    // clang-format off
    const struct {
      std::string bytes;
      const char* encoding;
    } cases[] = {
        {text, "UTF-8"},
        {"\xEF\xBB\xBF" + text, "UTF-8"},
        {Encoded("CP932", text), "Shift-JIS"},
        {Encoded("EUC-JP-MS", text), "EUC-JP"},
        {Encoded("ISO-2022-JP-3", text), "ISO-2022-JP"},
        {"\xFF\xFE" + Encoded("UTF-16LE", text), "UTF-16"},
        {"\xFE\xFF" + Encoded("UTF-16BE", text), "UTF-16"},
    };
    // clang-format on
    for (const auto& c : cases) {
      const DecodedText decoded = DecodeTextInput(c.bytes);
      ASSERT_TRUE(decoded.ok) << c.encoding << ": " << decoded.problem;
      // The byte order mark must be gone: the marked cases are compared with the same unmarked
      // text.
      EXPECT_EQ(decoded.text, text) << c.encoding;
      EXPECT_EQ(decoded.encoding, c.encoding) << text;
    }
  }
}

TEST(TextInput, NamesTheLineAndColumnOfOneBadByte) {
  const std::string lines = "一行目です。\n二行目です。\r\n三行目の";
  // clang-format off
  const struct {
    // The UTF-16 case inserts D800, low byte first: half of a surrogate pair without its second
    // half. The length 2 is spelled out because the first byte is NUL and would end a C string.
    std::string bytes;
    const char* says;
  } cases[] = {
      {lines + "\xFF" + "ここ。", "3 行目の 5 文字目に UTF-8"},
      // Past U+10FFFF: four bytes none of which reads.
      {lines + "\xF4\xBF\xBF\xBF" + "ここ。",
       "3 行目の 5 文字目に UTF-8 として読めないバイトがあります（読めないところは全部で 4 か所）"},
      {Encoded("CP932", lines) + "\xFF" + Encoded("CP932", "ここ。"), "3 行目の 5 文字目に Shift-JIS"},
      {"\xFF\xFE" + Encoded("UTF-16LE", "あい\nう") + std::string("\x00\xD8", 2) + Encoded("UTF-16LE", "え"),
       "2 行目の 2 文字目に UTF-16"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const DecodedText decoded = DecodeTextInput(c.bytes);
    EXPECT_FALSE(decoded.ok) << c.says;
    EXPECT_THAT(decoded.problem, HasSubstr(c.says));
    if (std::string_view(c.says).find("全部で") == std::string_view::npos) {
      EXPECT_THAT(decoded.problem, HasSubstr("全部で 1 か所"));
    }
  }
}

std::string LongLine(int characters) {
  std::string line;
  for (int i = 0; i < characters; ++i) line += "あ";
  return line;
}

TEST(TextInput, RefusesWhatCannotBeAText) {
  // clang-format off
  const struct {
    // The length 12 keeps the NUL in the binary sample: nine bytes of kanji and three control
    // bytes.
    std::string bytes;
    const char* says;
  } cases[] = {
      {"", "空"},
      {" \n　\r\n\t", "空"},
      {std::string("日本語\0\x01\x02", 12), "バイナリ"},
      {std::string(kMaxTextBytes + 1, 'a'), "大きすぎ"},
      {"Plain English text only.\n1234", "日本語"},
      {"\x80\xFD\xFF\xA0", "読めない"},
      {"\x1B[31m赤い字\x1B[0m", "バイナリ"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const DecodedText decoded = DecodeTextInput(c.bytes);
    EXPECT_FALSE(decoded.ok) << c.says;
    EXPECT_THAT(decoded.problem, HasSubstr(c.says));
  }
}

TEST(TextInput, TakesLongLinesAndTellsAFileItsRealSize) {
  const DecodedText longLine = DecodeTextInput("短い行\n" + LongLine(5000));
  EXPECT_TRUE(longLine.ok) << longLine.problem;
  // The caller read only the first bytes of a 25 MB file.
  const DecodedText large = DecodeTextInput(std::string(kMaxTextBytes + 1, 'a'), 25 * 1024 * 1024 + 1);
  // One byte over 25 MB reads as 25.1, so the size is rounded up to the next tenth.
  EXPECT_THAT(large.problem, HasSubstr("25.1 MB"));
  EXPECT_THAT(DecodeTextInput(std::string(kMaxTextBytes + 1, 'a')).problem, HasSubstr("10.1 MB"));
}

TEST(TextInput, Utf8IsCheckedStrictly) {
  EXPECT_TRUE(IsValidUtf8("あa\xF0\x9F\x98\x80"));
  // In order: an overlong slash, a sequence cut short, an encoded surrogate, a value past U+10FFFF
  // and a lone continuation byte.
  for (const char* bad : {"\xC0\xAF", "\xE3\x81", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\x80"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace vroomtap
