// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "platform/application.h"
#include "platform/error_box.h"
#include "platform/help_viewer.h"
#include "platform/modal_runner.h"

namespace vroomtap {
namespace {

TEST(ModalRunner, AnAnswererAnswersWithoutShowingTheDialog) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("レッスン選択"));
  QString seen;
  {
    // The answerer holds only while the guard lives, so the guard must be kept in a variable; a
    // discarded one would be gone before RunModal is called.
    auto guard = SetModalAnswerer([&](QDialog& d) {
      seen = d.windowTitle();
      EXPECT_FALSE(d.isVisible());
      return 3;
    });
    EXPECT_EQ(RunModal(dialog), 3);
  }
  EXPECT_EQ(seen, QStringLiteral("レッスン選択"));
  // The answer goes into the dialog as well as to the caller, so code that asks result()
  // afterwards sees the same 3.
  EXPECT_EQ(dialog.result(), 3);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalRunner, GuardsNestAndRestoreTheOuterAnswerer) {
  QDialog dialog;
  auto outer = SetModalAnswerer([](QDialog&) { return 1; });
  {
    // Guards have to end in the reverse order of their making, which the inner block ensures; the
    // outer answerer counts again as soon as this one goes.
    auto inner = SetModalAnswerer([](QDialog&) { return 2; });
    EXPECT_EQ(RunModal(dialog), 2);
  }
  EXPECT_EQ(RunModal(dialog), 1);
}

TEST(ModalRunner, WithoutAnAnswererTheDialogRunsItsOwnLoop) {
  QDialog dialog;
  // Queued before RunModal is entered, this can run only once the dialog's own loop turns. Without
  // it the call below would wait for a user, as done(7) is what ends the loop and sets the result.
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isModal());
    dialog.done(7);
  });
  EXPECT_EQ(RunModal(dialog), 7);
  EXPECT_FALSE(dialog.isVisible());
}

// The window activated as the system does it on a click, and what follows from it done.
void Activate(QWidget& window) {
  window.activateWindow();
  // Two passes, so that an activation asked for while the first one is handled has also taken
  // effect before the caller looks.
  QApplication::processEvents();
  QApplication::processEvents();
}

// A click on the window a modal dialog blocks, where the desktop lets that window rise,
// hands the activation to the dialog; a window the dialog does not block keeps it.
TEST(ModalRunner, ActivatingABlockedWindowBringsTheDialogToTheFront) {
  QWidget window, other;
  window.show();
  other.show();
  for (const Qt::WindowModality modality : {Qt::ApplicationModal, Qt::WindowModal}) {
    SCOPED_TRACE(modality == Qt::ApplicationModal ? "application-modal" : "window-modal");
    // The parent decides what a window-modal dialog blocks: window is blocked, while other, which
    // has no tie to the dialog, is not.
    QDialog dialog(&window);
    // Set before show(), because Qt does not apply a changed modality to a window that is already
    // visible.
    dialog.setWindowModality(modality);
    dialog.show();
    // Declared after the dialog it refers to, so it is destroyed first at the end of each round.
    const ModalDialogInFront inFront(dialog);
    Activate(dialog);
    Activate(window);
    EXPECT_EQ(QApplication::activeWindow(), &dialog);

    // A window-modal dialog leaves the other windows to themselves.
    Activate(other);
    // An application-modal dialog blocks other too and takes the activation back from it; a
    // window-modal one must let it go.
    EXPECT_EQ(QApplication::activeWindow(), modality == Qt::ApplicationModal ? &dialog : &other);
    dialog.hide();
  }
}

// RunModal keeps its dialog in front, the inner one of two nested dialogs.
TEST(ModalRunner, TheInnerOfNestedDialogsIsBroughtToTheFront) {
  QWidget window;
  window.show();
  // The inner dialog is a child of the outer one but lives on the stack. Being declared later it
  // is destroyed first and leaves its parent's list, so the outer dialog does not try to delete
  // it.
  QDialog outer(&window), inner(&outer);
  QWidget* activeAfterClick = nullptr;
  QTimer::singleShot(0, &outer, [&] {
    // Queued from inside the outer loop and run by the inner one, which RunModal(inner) starts
    // below. The sequence is: outer loop, inner loop, click on window, inner.done(2), back here,
    // outer.done(1).
    QTimer::singleShot(0, &inner, [&] {
      Activate(window);
      // Read while the inner dialog is still open; after done() it is hidden and could not be the
      // active window.
      activeAfterClick = QApplication::activeWindow();
      inner.done(2);
    });
    RunModal(inner);
    outer.done(1);
  });
  EXPECT_EQ(RunModal(outer), 1);
  EXPECT_EQ(activeAfterClick, &inner);
}

// An object whose handler throws on the first events it gets.
class Faulty : public QObject {
 public:
  // Event types of its own above QEvent::User let a test choose the failure: a std::exception with
  // a text, or a thrown int that has no text to show.
  static QEvent::Type Throw() { return static_cast<QEvent::Type>(QEvent::User + 1); }
  static QEvent::Type ThrowOther() { return static_cast<QEvent::Type>(QEvent::User + 2); }
  int handled = 0;
  bool event(QEvent* e) override {
    if (e->type() == Throw()) throw std::runtime_error("ファイルが壊れています");
    if (e->type() == ThrowOther()) throw 42;
    // The throwing types are tested first, so only events that were handled to the end are
    // counted. Types below User go to QObject as usual.
    if (e->type() >= QEvent::User) {
      ++handled;
      return true;
    }
    return QObject::event(e);
  }
};

TEST(ErrorBox, AnErrorEscapingAHandlerIsShownAndTheLoopGoesOn) {
  // The handlers below throw through the application's event delivery, so the test stops here
  // unless the running application object is the one that catches them.
  ASSERT_NE(qobject_cast<VroomtapApplication*>(QCoreApplication::instance()), nullptr);
  QStringList messages;
  auto guard = SetErrorReporter([&](const QString& m) { messages << m; });
  Faulty target;
  QEvent direct(Faulty::Throw());
  // sendEvent delivers at once and leaves the event with the caller, hence one on the stack. An
  // event whose handler threw counts as not handled.
  EXPECT_FALSE(QCoreApplication::sendEvent(&target, &direct));
  // postEvent takes ownership, so these are made with new. Failing and plain events alternate,
  // which shows that each failure leaves the ones queued after it to be delivered: two plain
  // events handled, three messages in order.
  QCoreApplication::postEvent(&target, new QEvent(Faulty::ThrowOther()));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&target, new QEvent(Faulty::Throw()));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::sendPostedEvents(&target);
  EXPECT_EQ(target.handled, 2);
  EXPECT_EQ(messages,
            (QStringList{QStringLiteral("ファイルが壊れています"), QStringLiteral("不明なエラーが発生しました。"),
                         QStringLiteral("ファイルが壊れています")}));
}

TEST(ErrorBox, TimerHandlersAreCoveredToo) {
  QStringList messages;
  auto guard = SetErrorReporter([&](const QString& m) { messages << m; });
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Counted before the throw, so only the first tick fails. The loop below ends only if the
    // timer goes on firing after the error.
    if (++ticks == 1) throw std::logic_error("tick");
  });
  timer.start(0);
  while (ticks < 2) QCoreApplication::processEvents();
  EXPECT_EQ(messages, QStringList{QStringLiteral("tick")});
}

TEST(ErrorBox, TheBoxIsACriticalMessageTitledWithTheApplicationName) {
  // The display name belongs to the application object that all tests share, so it is kept here
  // and put back at the end.
  const QString previousName = QGuiApplication::applicationDisplayName();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Vroomtap"));
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  auto answer = SetModalAnswerer([&](QDialog& d) {
    // A cast to a reference throws if the dialog is of another kind, so the lines below cannot
    // read from a wrong object.
    auto& box = dynamic_cast<QMessageBox&>(d);
    title = box.windowTitle();
    text = box.text();
    icon = box.icon();
    return int(QMessageBox::Ok);
  });
  ShowErrorBox(QStringLiteral("書き込めません"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(text, QStringLiteral("書き込めません"));
  EXPECT_EQ(title, QStringLiteral("Vroomtap"));
  QGuiApplication::setApplicationDisplayName(previousName);
}

// Runs each help test in a directory of its own, as the program's working directory.
class Help : public ::testing::Test {
 protected:
  // The working directory is that of the whole process, so the old one is remembered before it is
  // changed.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  // Runs before dir_ is destroyed, so the temporary directory is no longer the working directory
  // when it is removed.
  void TearDown() override { QDir::setCurrent(previous_); }
  void Write(const QString& name, const QByteArray& content) {
    QFile file(dir_.filePath(name));
    // A failed ASSERT here leaves only this function, not the test that called it; the test is
    // still marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QTemporaryDir dir_;
  QString previous_;
};

TEST_F(Help, AMissingFileIsSaidInTheWindow) {
  QWidget owner;
  QTextBrowser* viewer = ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("ヘルプファイル Roadguide.hlp が見つかりません。"));
  // In English it names the English help, the file English reads, not the Japanese one.
  ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0, DisplayLanguage::English);
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("ヘルプファイル Roadguide.en.hlp が見つかりません。"));
}

TEST_F(Help, OpensAtTopicZeroAndReusesItsWindow) {
  QByteArray page = "<html><head><meta charset=\"utf-8\"></head><body><h1>目次の前</h1>";
  // The text before the anchor puts it well below the first screen, so that reaching it needs
  // scrolling. The text after it keeps the page long enough for the anchor to be scrolled up to
  // the top.
  for (int i = 0; i < 200; ++i) page += "<p>前書き</p>";
  page += "<a name=\"topic0\"></a><h2>目次</h2>";
  for (int i = 0; i < 200; ++i) page += "<p>本文</p>";
  page += "</body></html>";
  Write(QStringLiteral("Roadguide.hlp"), page);

  QWidget owner;
  QTextBrowser* viewer = ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0);
  EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("目次")));
  EXPECT_GT(viewer->verticalScrollBar()->value(), 0) << "scrolled to the anchor";
  const int topicPosition = viewer->verticalScrollBar()->value();

  // Scrolled away first, so that the same position afterwards can come only from ShowHelp going to
  // the topic again.
  viewer->verticalScrollBar()->setValue(0);
  EXPECT_EQ(ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0), viewer);
  EXPECT_EQ(viewer->verticalScrollBar()->value(), topicPosition);

  // A context without an anchor opens at the top.
  ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 5);
  EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
}

TEST_F(Help, EscapeOrCtrlWClosesTheWindow) {
  QWidget owner;
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
    // No help file is written, as the window with the missing-file message must close in the same
    // way. The second round also needs ShowHelp to bring back the window the first one closed.
    QTextBrowser* viewer = ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0);
    QApplication::setActiveWindow(viewer);
    QTest::keyClick(viewer, keys.key(), keys.keyboardModifiers());
    EXPECT_FALSE(viewer->isVisible()) << QKeySequence(keys).toString().toStdString();
  }
}

// F1 with the help open behind its window brings the help to the front.
TEST_F(Help, ShowingAnOpenHelpBringsItToTheFront) {
  QWidget owner;
  owner.show();
  QTextBrowser* viewer = ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0);
  Activate(owner);
  // Without the owner really in front, the last check would pass even if ShowHelp raised nothing.
  ASSERT_EQ(QApplication::activeWindow(), &owner);
  EXPECT_EQ(ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0), viewer);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), viewer);
}

TEST_F(Help, OnlyTheBareNameIsReadFromTheWorkingDirectory) {
  Write(QStringLiteral("Roadguide.hlp"), "<html><body><p>ここにあるヘルプ</p></body></html>");
  // Made before the file is written, because opening a QFile does not create missing directories.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("elsewhere")));
  Write(QStringLiteral("elsewhere/Roadguide.hlp"), "<html><body><p>別の場所</p></body></html>");
  QWidget owner;
  // The full path names an existing file with another text, so the text shown tells which of the
  // two was read: the directory part is dropped.
  QTextBrowser* viewer = ShowHelp(&owner, dir_.filePath(QStringLiteral("elsewhere/Roadguide.hlp")), 0);
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("ここにあるヘルプ"));
}

// In English the English help where it is there, the help itself where it is not.
TEST_F(Help, EnglishReadsTheEnglishHelpWhereThereIsOne) {
  // HelpFileIn only forms the name: the directory is still empty here, and the English name comes
  // back all the same. Falling back to the plain file is left to ShowHelp. Without an extension,
  // ".en" goes at the end.
  EXPECT_EQ(HelpFileIn(QStringLiteral("Roadguide.hlp"), DisplayLanguage::English), QStringLiteral("Roadguide.en.hlp"));
  EXPECT_EQ(HelpFileIn(QStringLiteral("Roadguide.hlp"), DisplayLanguage::Japanese), QStringLiteral("Roadguide.hlp"));
  EXPECT_EQ(HelpFileIn(QStringLiteral("help"), DisplayLanguage::English), QStringLiteral("help.en"));
  Write(QStringLiteral("Roadguide.hlp"), "<html><body><p>ヘルプ</p></body></html>");
  QWidget owner;
  QTextBrowser* viewer = ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0, DisplayLanguage::English);
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("ヘルプ"));  // no English help: the Japanese one
  Write(QStringLiteral("Roadguide.en.hlp"), "<html><body><p>Help</p></body></html>");
  ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0, DisplayLanguage::English);
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("Help"));
  ShowHelp(&owner, QStringLiteral("Roadguide.hlp"), 0, DisplayLanguage::Japanese);
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("ヘルプ"));

  // A change of language reads an open help again; a closed one stays closed.
  ReloadOpenHelp(&owner, QStringLiteral("Roadguide.hlp"), DisplayLanguage::English);
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("Help"));
  viewer->close();
  ReloadOpenHelp(&owner, QStringLiteral("Roadguide.hlp"), DisplayLanguage::Japanese);
  EXPECT_FALSE(viewer->isVisible());
  // The old text proves that the closed window was not read again; Japanese would have given the
  // other text. The pointer stays usable because closing only hides the window.
  EXPECT_EQ(viewer->toPlainText(), QStringLiteral("Help"));
}

}  // namespace
}  // namespace vroomtap
