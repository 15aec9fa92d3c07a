// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into the program's text boxes on a real X server, where the clipboard is another
// program's to own: with nothing on it, a paste does nothing (Qt 6.4's plain-text box would
// crash), and text on it still pastes.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "core/romaji_table.h"
#include "session/session.h"
#include "tests/support/x11_application.h"
#include "tests/support/play_directory.h"
#include "windows/own_text_window.h"
#include "windows/romaji_table_editor.h"

namespace vroomtap {
namespace {

enum class Clipboard { Empty, PictureOnly, Text };

void FillClipboard(Clipboard contents) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  if (contents == Clipboard::PictureOnly) {
    auto* data = new QMimeData;
    data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    clipboard->setMimeData(data);
  } else if (contents == Clipboard::Text) {
    clipboard->setText(QStringLiteral("かな"));
  }
  QCoreApplication::processEvents();
}

// The paste keys a text box takes, each tried on each clipboard.
struct PasteCase {
  Clipboard clipboard;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* expected;  // the box's text after the paste, starting from "x"
};

// clang-format off
constexpr PasteCase kPasteCases[] = {
    {Clipboard::Empty, Qt::Key_V, Qt::ControlModifier, "x"},
    {Clipboard::Empty, Qt::Key_Insert, Qt::ShiftModifier, "x"},
    {Clipboard::PictureOnly, Qt::Key_V, Qt::ControlModifier, "x"},
    {Clipboard::Text, Qt::Key_V, Qt::ControlModifier, "xかな"},
    {Clipboard::Text, Qt::Key_Insert, Qt::ShiftModifier, "xかな"},
};
// clang-format on

template <typename Box>
void PasteInto(Box* box, const PasteCase& paste) {
  ASSERT_NE(box, nullptr);
  box->window()->show();
  box->setFocus();
  if constexpr (std::is_same_v<Box, QPlainTextEdit>) {
    box->setPlainText(QStringLiteral("x"));
    box->moveCursor(QTextCursor::End);
  } else {
    box->setText(QStringLiteral("x"));
    box->end(false);
  }
  FillClipboard(paste.clipboard);
  QTest::keyClick(box, paste.key, paste.modifiers);
  const QString text =
      std::is_same_v<Box, QPlainTextEdit> ? box->property("plainText").toString() : box->property("text").toString();
  EXPECT_EQ(text.toStdString(), paste.expected)
      << "clipboard " << static_cast<int>(paste.clipboard) << ", key " << paste.key;
}

class Pasting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::X11ApplicationEnvironment::OnRealDisplay()) GTEST_SKIP() << "no Xvfb here";
  }
};

TEST_F(Pasting, ABareTextBoxPastesOnlyText) {
  QPlainTextEdit plain;
  QLineEdit line;
  for (const PasteCase& paste : kPasteCases) {
    PasteInto(&plain, paste);
    PasteInto(&line, paste);
    plain.hide();
    line.hide();
  }
}

// X11's middle click pastes the selection, which nobody holds here.
TEST_F(Pasting, AMiddleClickWithNothingSelectedAnywherePastesNothing) {
  QPlainTextEdit plain;
  plain.show();
  plain.setPlainText(QStringLiteral("x"));
  QGuiApplication::clipboard()->clear(QClipboard::Selection);
  QCoreApplication::processEvents();
  QTest::mouseClick(plain.viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
  EXPECT_EQ(plain.toPlainText().toStdString(), "x");
}

TEST_F(Pasting, TheOwnTextWindowsBoxesPasteOnlyText) {
  OwnTextWindow window(DefaultKanaKeyTable(), NSpelling::AlwaysTableEntry);
  for (const PasteCase& paste : kPasteCases) {
    PasteInto(window.findChild<QPlainTextEdit*>(QStringLiteral("textEdit")), paste);
    PasteInto(window.findChild<QLineEdit*>(QStringLiteral("nameEdit")), paste);
  }
}

TEST_F(Pasting, TheRomajiEditorsBoxesPasteOnlyText) {
  testing::PlayDirectory play(testing::PlayDirectory::Contents::Empty);
  Session session;
  RomajiTableEditor editor(session);
  QLineEdit* box = editor.findChild<QLineEdit*>(QStringLiteral("romajiBox_1"));
  for (const PasteCase& paste : kPasteCases) PasteInto(box, paste);
  box->setText(QStringLiteral("a"));
}

}  // namespace
}  // namespace vroomtap
