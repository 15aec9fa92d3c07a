// The key preview both typing windows install: which key presses it takes for typing and
// which it leaves to the control, the menu bar or another window.

#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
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

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    ++pressed;
    event->accept();
  }
};

TEST(KeyPreview, TakesTheWindowsTypedKeysAndLeavesAltCombinationsToTheMenus) {
  QWidget window, other;
  auto* control = new KeyCatcher(&window);
  auto* otherControl = new KeyCatcher(&other);
  bool taking = true;
  std::vector<int> typed;
  const KeyPreview preview(window, [&] { return taking; }, [&](int key) { typed.push_back(key); });

  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool taking;
    KeyCatcher* target;
    int typed;  // -1: left to the control
  } cases[] = {
      {"a letter", Qt::Key_A, Qt::NoModifier, "a", true, control, 'a'},
      {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", true, control, 13},
      {"Shift and a letter", Qt::Key_A, Qt::ShiftModifier, "A", true, control, 'A'},
      {"Alt and a letter: the menu bar's", Qt::Key_P, Qt::AltModifier, "p", true, control, -1},
      {"Alt with Shift", Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier, "P", true, control, -1},
      {"Shift alone types nothing", Qt::Key_Shift, Qt::ShiftModifier, "", true, control, -1},
      {"keys not taken", Qt::Key_A, Qt::NoModifier, "a", false, control, -1},
      {"another window's key", Qt::Key_A, Qt::NoModifier, "a", true, otherControl, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    taking = c.taking;
    typed.clear();
    c.target->pressed = 0;
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
    QApplication::sendEvent(c.target, &press);
    if (c.typed >= 0) {
      EXPECT_EQ(typed, std::vector<int>{c.typed});
      EXPECT_EQ(c.target->pressed, 0);  // taken before the control saw it
    } else {
      EXPECT_TRUE(typed.empty());
      EXPECT_EQ(c.target->pressed, 1);
    }
  }
}

TEST(KeyPreview, StopsWatchingWhenItGoes) {
  QWidget window;
  auto* control = new KeyCatcher(&window);
  int typed = 0;
  {
    const KeyPreview preview(window, [] { return true; }, [&](int) { ++typed; });
  }
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(control, &press);
  EXPECT_EQ(typed, 0);
  EXPECT_EQ(control->pressed, 1);
}

}  // namespace
}  // namespace vroomtap
