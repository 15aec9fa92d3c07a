// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include "core/kana_keys.h"
#include "platform/keys.h"
#include "platform/shift_jis.h"

namespace vroomtap {
namespace {

TEST(ShiftJis, RoundTripsKanaKanjiHalfWidthAndAscii) {
  const struct {
    const char* bytes;
    const char16_t* text;
  } cases[] = {
      {"abc XYZ 019 ~!?", u"abc XYZ 019 ~!?"},
      {"\x82\xA0\x82\xA2\x82\xA4", u"あいう"},
      {"\x83\x4A\x83\x5E\x83\x4A\x83\x69", u"カタカナ"},
      {"\x8A\xBF\x8E\x9A", u"漢字"},
      {"\xB6\xC0\xB6\xC5\xDE", u"ｶﾀｶﾅﾞ"},
      {"\x81\x40\x81\x69\x82\x52\x81\x6A", u"　（３）"},
      {"", u""},
  };
  // Each row is decoded and the same text encoded back, so a row must have one spelling only. The
  // five bytes B6 C0 B6 C5 DE stay five characters: the voicing mark DE is not merged into the
  // kana before it.
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(FromShiftJis(c.bytes), text) << c.bytes;
    std::string bytes;
    ASSERT_TRUE(ToShiftJis(text, bytes)) << c.bytes;
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(ShiftJis, EveryHalfWidthKatakanaByteIsOneCharacterBothWays) {
  // Counted in int, since 0xA1 and above do not fit a signed char.
  for (int b = 0xA1; b <= 0xDF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const QString text = FromShiftJis(byte);
    ASSERT_EQ(text.size(), 1) << b;
    // The block maps in a straight line: 0xB1 is 0x10 past 0xA1, so it becomes U+FF71.
    EXPECT_EQ(text.at(0).unicode(), 0xFF61 + (b - 0xA1)) << b;
    std::string back;
    ASSERT_TRUE(ToShiftJis(text, back));
    EXPECT_EQ(back, byte);
  }
}

TEST(ShiftJis, UnencodableTextIsReported) {
  for (const char16_t* text : {u"한국", u"abc€", u"ａ\U0001F697"}) {
    // The old content shows that a failure empties the output. For "abc€" the first three letters
    // can be encoded, and even they must not be left behind.
    std::string out = "stale";
    EXPECT_FALSE(ToShiftJis(QString::fromUtf16(text), out));
    EXPECT_TRUE(out.empty());
  }
}

TEST(ShiftJis, BrokenBytesDecodeAroundTheDamage) {
  const QChar bad(0xFFFD);
  // clang-format off
  const struct {
    // A std::string and not a pointer, so that the row with a zero byte keeps its length of 3.
    std::string bytes;
    QString text;
  } cases[] = {
      {"ab\x82", QStringLiteral("ab") + bad},                 // lead byte at the end
      {"\x82\x20" "x", QString(bad) + QStringLiteral(" x")},  // lead byte without a trail byte
      {std::string("\xFF\x82\xA0", 3), QString(bad) + QStringLiteral("あ")},
      {std::string("a\0b", 3), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(FromShiftJis(c.bytes), c.text);
}

TEST(Keys, EachKeyIsItsShiftJisByteOrAForeignKeyWithItsText) {
  constexpr int kNothing = -1, kForeign = -2;
  // clang-format off
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
    int expected;       // the byte, or kNothing, or kForeign
    const char* shown;  // the key's text for the MISS line (UTF-8)
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, u"\r", 13, "\r"},
      {Qt::Key_Enter, Qt::KeypadModifier, u"", 13, "\r"},
      {Qt::Key_Backspace, Qt::NoModifier, u"\b", 8, "\b"},
      {Qt::Key_Escape, Qt::NoModifier, u"", 27, "\x1B"},
      {Qt::Key_Tab, Qt::NoModifier, u"\t", 9, "\t"},
      {Qt::Key_A, Qt::NoModifier, u"a", 'a', "a"},
      {Qt::Key_A, Qt::ShiftModifier, u"A", 'A', "A"},
      {Qt::Key_Minus, Qt::NoModifier, u"-", '-', "-"},
      {Qt::Key_Space, Qt::NoModifier, u" ", ' ', " "},
      {Qt::Key_A, Qt::ControlModifier, u"\x01", 1, "\x01"},
      // Kana lock: half-width katakana are the bytes a roma.dat may spell with.
      {Qt::Key_unknown, Qt::NoModifier, u"\uFF61", 0xA1, "｡"},
      {Qt::Key_unknown, Qt::NoModifier, u"ｱ", 0xB1, "ｱ"},
      {Qt::Key_unknown, Qt::NoModifier, u"\uFF9F", 0xDF, "ﾟ"},
      // Anything else printable fits no spelling, and shows as typed.
      {Qt::Key_ssharp, Qt::NoModifier, u"ß", kForeign, "ß"},
      {Qt::Key_Adiaeresis, Qt::ShiftModifier, u"Ä", kForeign, "Ä"},
      {Qt::Key_degree, Qt::NoModifier, u"°", kForeign, "°"},
      {Qt::Key_Eacute, Qt::NoModifier, u"é", kForeign, "é"},
      {Qt::Key_unknown, Qt::NoModifier, u"あ", kForeign, "あ"},
      {Qt::Key_unknown, Qt::NoModifier, u"\uFF60", kForeign, "｠"},  // just before the half-width kana
      {Qt::Key_unknown, Qt::NoModifier, u"\uFFA0", kForeign, "\uFFA0"},  // just after them
      {Qt::Key_unknown, Qt::NoModifier, u"ka", kForeign, "ka"},
      {Qt::Key_unknown, Qt::NoModifier, u"😀", kForeign, "😀"},
      // Nothing typed, or nothing to see.
      {Qt::Key_Shift, Qt::ShiftModifier, u"", kNothing, ""},
      {Qt::Key_Left, Qt::NoModifier, u"", kNothing, ""},
      {Qt::Key_unknown, Qt::NoModifier, u"\u0085", kNothing, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
    const std::optional<TypedKey> key = TypedKeyOf(event);
    const std::string what = QString::fromUtf16(c.text).toStdString();
    ASSERT_EQ(key.has_value(), c.expected != kNothing) << what;
    if (!key) continue;
    EXPECT_EQ(key->foreign, c.expected == kForeign) << what;
    if (c.expected >= 0) {
      EXPECT_EQ(static_cast<unsigned char>(key->byte), c.expected) << what;
    }
    EXPECT_EQ(key->text, c.shown) << what;
  }
}

// Every key says where it sits, as X11 and Wayland number the keys: a French a is where a
// US q is (24), a German y where a US z is (52); Enter and the control keys too.
TEST(Keys, AKeySaysWhereItSitsAsWellAsWhatItTyped) {
  // clang-format off
  const struct {
    Qt::Key key;
    quint32 scanCode;
    const char16_t* text;
    char byte;
  } cases[] = {
      {Qt::Key_A, 24, u"a", 'a'},           {Qt::Key_Y, 52, u"y", 'y'},        {Qt::Key_Return, 36, u"\r", '\r'},
      {Qt::Key_Backspace, 22, u"\b", '\b'}, {Qt::Key_unknown, 20, u"ß", '\0'},
  };
  // clang-format on
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.scanCode, 0, 0, QString::fromUtf16(c.text));
    const std::optional<TypedKey> key = TypedKeyOf(event);
    ASSERT_TRUE(key.has_value()) << c.scanCode;
    EXPECT_EQ(key->position, c.scanCode);
    if (!key->foreign) EXPECT_EQ(key->byte, c.byte) << c.scanCode;
  }
  // Text an input method committed comes from no key.
  for (const TypedKey& key : TypedKeysOfCommit(QStringLiteral("ka"))) EXPECT_EQ(key.position, kUnknownKeyPosition);
}

// A dead key (German ^ left of 1, ´ left of Backspace) types nothing by itself, yet in kana
// input it is a kana key by where it sits: ー on the key left of 1 of a keyboard without
// JIS's own keys, へ on the key left of Backspace.
TEST(Keys, ADeadKeyIsStillAKanaKeyByItsPlace) {
  const struct {
    Qt::Key key;
    quint32 scanCode;
    const char* kana;
  } cases[] = {{Qt::Key_Dead_Circumflex, 49, "ｰ"}, {Qt::Key_Dead_Acute, 21, "ﾍ"}};
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.scanCode, 0, 0, QString());
    const std::optional<TypedKey> key = TypedKeyOf(event);
    ASSERT_TRUE(key.has_value()) << c.scanCode;
    EXPECT_TRUE(key->silent);
    EXPECT_EQ(AsKanaKey(*key, '\0', false).text, c.kana) << c.scanCode;
  }
}

// The key codes are X11's and Wayland's: the number row is 10 (1) to 19 (0), the keypad's
// 1 is 87, the letter Q (A on a French keyboard) 24.
TEST(Keys, AChoiceDigitIsTypedOrTakenFromTheNumberRowsPlace) {
  constexpr int kNone = -1;
  // clang-format off
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
    quint32 scanCode;
    int digit;
  } cases[] = {
      {Qt::Key_1, Qt::NoModifier, u"1", 10, 1},          // US and Japanese
      {Qt::Key_1, Qt::KeypadModifier, u"1", 87, 1},      // the keypad
      {Qt::Key_Ampersand, Qt::NoModifier, u"&", 10, 1},  // French, the 1 key alone
      {Qt::Key_1, Qt::ShiftModifier, u"1", 10, 1},       // French, with Shift
      {Qt::Key_Eacute, Qt::NoModifier, u"é", 11, 2},
      {Qt::Key_QuoteDbl, Qt::NoModifier, u"\"", 12, 3},
      {Qt::Key_Apostrophe, Qt::NoModifier, u"'", 13, 4},
      {Qt::Key_Agrave, Qt::NoModifier, u"à", 19, 0},
      {Qt::Key_Exclam, Qt::ShiftModifier, u"!", 10, 1},     // US Shift+1
      {Qt::Key_5, Qt::NoModifier, u"5", 0, 5},              // a key made by a program
      {Qt::Key_Ampersand, Qt::NoModifier, u"&", 0, kNone},  // ... has no place
      {Qt::Key_1, Qt::ControlModifier, u"1", 10, kNone},
      {Qt::Key_Ampersand, Qt::AltModifier, u"&", 10, kNone},
      {Qt::Key_A, Qt::NoModifier, u"a", 24, kNone},
      {Qt::Key_Minus, Qt::NoModifier, u"-", 20, kNone},  // beside the row
      {Qt::Key_Escape, Qt::NoModifier, u"", 9, kNone},   // before it
  };
  // clang-format on
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0, QString::fromUtf16(c.text));
    const std::optional<int> digit = ChoiceDigitOf(event);
    EXPECT_EQ(digit.value_or(kNone), c.digit) << QString::fromUtf16(c.text).toStdString() << " " << c.scanCode;
  }
}

TEST(Keys, TypingWindowsTurnTheInputMethodOff) {
  QWidget window;
  // Switched on first, so that the false below can only come from the call.
  window.setAttribute(Qt::WA_InputMethodEnabled, true);
  DisableInputMethod(&window);
  EXPECT_FALSE(window.testAttribute(Qt::WA_InputMethodEnabled));
  DisableInputMethod(nullptr);
}

}  // namespace
}  // namespace vroomtap
