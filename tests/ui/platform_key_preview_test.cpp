// SPDX-License-Identifier: GPL-3.0-or-later
// The key preview both typing windows install: which key presses it takes for typing and
// which it leaves to the control, the menu bar or another window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/key_preview.h"

namespace vroomtap {
namespace {

// A control that remembers the keys that reached it.
class KeyCatcher : public QWidget {
 public:
  using QWidget::QWidget;
  int pressed = 0;
  int composed = 0;  // input method events

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    ++pressed;
    event->accept();
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    ++composed;
    event->accept();
  }
};

TEST(KeyPreview, TakesTheWindowsTypedKeysAndLeavesAltCombinationsToTheMenus) {
  QWidget window, other;
  auto* control = new KeyCatcher(&window);
  auto* otherControl = new KeyCatcher(&other);
  bool taking = true;
  std::vector<std::string> typed;  // as the user typed them
  const KeyPreview preview(
      window, [&] { return taking; }, [&](const TypedKey& key) { typed.push_back(key.text); });

  // clang-format off
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool taking;
    KeyCatcher* target;
    const char* typed;  // nullptr: left to the control
  } cases[] = {
      {"a letter", Qt::Key_A, Qt::NoModifier, "a", true, control, "a"},
      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", true, control, "\r"},
      {"Shift and a letter", Qt::Key_A, Qt::ShiftModifier, "A", true, control, "A"},
      {"a letter of another layout", Qt::Key_unknown, Qt::NoModifier, "\u00DF", true, control, "\u00DF"},
      {"Alt and a letter: the menu bar's", Qt::Key_P, Qt::AltModifier, "p", true, control, nullptr},
      {"Alt with Shift", Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier, "P", true, control, nullptr},
      {"Shift alone types nothing", Qt::Key_Shift, Qt::ShiftModifier, "", true, control, nullptr},
      {"keys not taken", Qt::Key_A, Qt::NoModifier, "a", false, control, nullptr},
      {"another window's key", Qt::Key_A, Qt::NoModifier, "a", true, otherControl, nullptr},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    taking = c.taking;
    typed.clear();
    c.target->pressed = 0;
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    QApplication::sendEvent(c.target, &press);
    if (c.typed) {
      EXPECT_EQ(typed, std::vector<std::string>{c.typed});
      EXPECT_EQ(c.target->pressed, 0);  // taken before the control saw it
    } else {
      EXPECT_TRUE(typed.empty());
      EXPECT_EQ(c.target->pressed, 1);
    }
  }
}

// Committed text is typed character by character, each as its key would be; text an
// input method composed is one composed key; pre-edit text types nothing.
TEST(KeyPreview, TakesCommittedTextKeyByKey) {
  QWidget window;
  auto* control = new KeyCatcher(&window);
  bool taking = true;
  std::vector<std::string> typed;  // a key's byte; composed and foreign keys as marked text
  const KeyPreview preview(
      window, [&] { return taking; },
      [&](const TypedKey& key) {
        typed.push_back(key.composed  ? "composed " + key.text
                        : key.foreign ? "foreign " + key.text
                                      : std::string(1, key.byte));
      });

  using Keys = std::vector<std::string>;
  // clang-format off
  const struct {
    const char* what;
    const char* commit;
    const char* preedit;
    bool taking;
    Keys typed;
  } cases[] = {
      {"letters", "ka", "", true, {"k", "a"}},
      {"half-width katakana", "ｶﾞ", "", true, {"\xB6", "\xDE"}},
      {"another layout's letter", "xß", "", true, {"x", "foreign ß"}},
      {"pre-edit only", "", "か", true, {}},
      {"kana", "か", "", true, {"composed か"}},
      {"kanji among letters", "ka漢", "", true, {"composed ka漢"}},
      {"full-width letters", "ｋａ", "", true, {"composed ｋａ"}},
      {"keys not taken", "ka", "", false, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    taking = c.taking;
    typed.clear();
    control->composed = 0;
    QInputMethodEvent event(QString::fromUtf8(c.preedit), {});
    event.setCommitString(QString::fromUtf8(c.commit));
    QApplication::sendEvent(control, &event);
    EXPECT_EQ(typed, c.typed);
    EXPECT_EQ(control->composed, c.taking ? 0 : 1) << "taken from the control while keys are taken";
  }
}

TEST(KeyPreview, StopsWatchingWhenItGoes) {
  QWidget window;
  auto* control = new KeyCatcher(&window);
  int typed = 0;
  {
    const KeyPreview preview(
        window, [] { return true; }, [&](const TypedKey&) { ++typed; });
  }
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(control, &press);
  EXPECT_EQ(typed, 0);
  EXPECT_EQ(control->pressed, 1);
}

}  // namespace
}  // namespace vroomtap
