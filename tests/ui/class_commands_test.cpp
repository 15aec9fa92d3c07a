// SPDX-License-Identifier: GPL-3.0-or-later
// The class in the practice window: joined by a connection file (kept in settings.ini,
// the status bar shown at once, whether or not the server answers), a file that is not
// one told and refused, the class left; and the status bar's one line.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include "class/class_connection_file.h"
#include "platform/modal_runner.h"
#include "practice/practice_settings.h"
#include "session/session.h"
#include "windows/class_commands.h"
#include "windows/class_status_line.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"
#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

// Joins and leaves a class through a real practice window on its own session, inside a temporary
// directory that is also the working directory, so settings.ini and relative file names land
// there. Start builds the session and the window, and the class commands found in that window are
// then called directly. Modal dialogs are answered by answerer_, which notes the text of message
// boxes and picks the comprehensive mode, so nothing waits for a user. The status line's wording
// is checked apart, from a table of states, without a window.
class ClassCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = fs::current_path();
    fs::current_path(dir_.path());
  }
  void TearDown() override {
    // The window was built on a reference to the session, so it goes first.
    form_.reset();
    session_.reset();
    // dir_ is destroyed after TearDown, and some platforms will not remove a directory that is
    // still the current one.
    fs::current_path(previousDir_);
  }

  // Files the window should find must be written before this call. The returned reference is good
  // until TearDown.
  PracticeWindow& Start() {
    session_ = std::make_unique<Session>();
    form_ = std::make_unique<PracticeWindow>(*session_);
    form_->askPlayMode();
    return *form_;
  }

  // isHidden asks for the bar's own state; isVisible would also be false just because the window
  // has not been shown.
  bool StatusBarHidden() { return form_->findChild<QStatusBar*>(QStringLiteral("classStatusLine"))->isHidden(); }
  bool LeaveEnabled() { return form_->findChild<QAction*>(QStringLiteral("classLeaveAction"))->isEnabled(); }

  testing::TempDir dir_;
  fs::path previousDir_;
  std::vector<QString> messages_;
  // The answerer writes to messages_, so it is declared after it and is destroyed before it.
  // Anything but the mode dialog gets 0.
  const ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages_.push_back(box->text());
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
    return 0;
  });
  std::unique_ptr<Session> session_;
  std::unique_ptr<PracticeWindow> form_;
};

TEST_F(ClassCommandsTest, AClassIsJoinedByItsConnectionFileAndLeft) {
  // A server nobody listens on: joining does not wait for it.
  const std::string classFile = dir_.File("花子.vroomtap-class");
  ASSERT_EQ(WriteClassConnectionFile(
                classFile, {"127.0.0.1", "1", "typing", "vroomtap_s1", "disable", "", dir_.File("花子.pgpass")}),
            "");
  dir_.Write("notes.txt", "not a class\n");
  PracticeWindow& form = Start();
  auto* commands = form.findChild<ClassCommands*>();
  ASSERT_NE(commands, nullptr);
  EXPECT_TRUE(StatusBarHidden());
  EXPECT_FALSE(LeaveEnabled());

  // Replaces the question for a file, so joinClass runs on with this name.
  commands->askClassFile = [] { return QStringLiteral("notes.txt"); };
  commands->joinClass();
  // An assertion, because the next check reads the first message.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("クラスの接続ファイルとして読めません")))
      << messages_[0].toStdString();
  EXPECT_EQ(session_->classUploader(), nullptr);
  EXPECT_TRUE(StatusBarHidden());

  commands->askClassFile = [] { return QStringLiteral("花子.vroomtap-class"); };  // relative: kept absolute
  commands->joinClass();
  EXPECT_NE(session_->classUploader(), nullptr);
  // The whole file is compared: one line, with the path made absolute from the temporary
  // directory.
  EXPECT_EQ(testing::ReadAll("settings.ini"), "class_file=" + fs::absolute("花子.vroomtap-class").string() + "\n");
  EXPECT_FALSE(StatusBarHidden());
  EXPECT_TRUE(LeaveEnabled());
  EXPECT_EQ(form.findChild<QStatusBar*>(QStringLiteral("classStatusLine"))
                ->findChild<QLabel*>(QStringLiteral("classStatusText"))
                ->text(),
            QStringLiteral("クラス: 送信待ちなし・まだ送っていません"));

  commands->leaveClass();
  EXPECT_EQ(session_->classUploader(), nullptr);
  // Only the class's trace must be gone; whatever else the file holds is left open.
  EXPECT_EQ(testing::ReadAll("settings.ini").find("vroomtap-class"), std::string::npos);
  EXPECT_TRUE(StatusBarHidden());
  EXPECT_FALSE(LeaveEnabled());
  // Still the one message from the refused file: joining and leaving told nothing.
  EXPECT_EQ(messages_.size(), 1u);
}

TEST(ClassStatusLine, SaysHowManyWaitWhenTheLastWentAndWhetherTheServerIsAway) {
  using std::chrono::sys_days;
  // Noon UTC is still 9 March in zones from 12 hours behind to just under 12 hours ahead, so the
  // date can be checked.
  const auto longAgo = std::chrono::sys_seconds{sys_days{std::chrono::year{2020} / 3 / 9}} + std::chrono::hours{12};
  // clang-format off
  const struct {
    bool inClass;
    ClassUploadStatus status;
    QString shown;
  } cases[] = {
      {false, {3, std::nullopt, false, "refused"}, QString()},
      {true, {0, std::nullopt, false, ""}, QStringLiteral("クラス: 送信待ちなし・まだ送っていません")},
      {true,
       {3, std::nullopt, false, "Connection refused"},
       QStringLiteral("クラス: 送信待ち 3 件・まだ送っていません（サーバーにつながりません）")},
      // A run the server refused for good, the connection up: not away.
      {true, {0, longAgo, true, "value out of range"}, QStringLiteral("クラス: 送信待ちなし・最後の送信 2020/03/09 ")},
  };
  // clang-format on
  for (const auto& c : cases) {
    const QString text = ClassStatusText(c.inClass, c.status);
    // A trailing space marks an expected text that is only a beginning. The empty text of the
    // first case has none, so it is compared whole.
    if (c.shown.endsWith(QLatin1Char(' '))) {
      EXPECT_TRUE(text.startsWith(c.shown)) << text.toStdString();  // the hour is the local zone's
      EXPECT_FALSE(text.contains(QStringLiteral("つながりません"))) << text.toStdString();
    } else {
      EXPECT_EQ(text, c.shown);
    }
  }
}

}  // namespace
}  // namespace vroomtap
