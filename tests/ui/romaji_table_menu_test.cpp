// SPDX-License-Identifier: GPL-3.0-or-later
// 設定 → 入力方式 with romaji tables: AZIK always there, an imported table joining it and
// chosen, a table that does not read told by its line and left out, one that cannot
// type some kana told which.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <QAction>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>

#include "core/romaji_table_folder.h"
#include "platform/modal_runner.h"
#include "practice/practice_settings.h"
#include "session/session.h"
#include "windows/input_method_menu.h"
#include "windows/kana_chart_window.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"
#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

// Drives the input method menu of a real PracticeWindow and Session from inside a temporary
// directory. Tests trigger rows by object name, then compare the session's choice, the rows' check
// marks and the message boxes' texts. Dialogs are answered by a callback and the file picker is
// replaced by a function, so nothing waits for a user.
class RomajiTableMenuTest : public ::testing::Test {
 protected:
  // The directory changes before the session is built, so relative paths resolve in the temporary
  // one. askPlayMode() relies on answerer_, already installed as a member, to pick the mode.
  void SetUp() override {
    previousDir_ = fs::current_path();
    fs::current_path(dir_.path());
    session_ = std::make_unique<Session>();
    form_ = std::make_unique<PracticeWindow>(*session_);
    form_->askPlayMode();
    menu_ = form_->findChild<InputMethodMenu*>(QStringLiteral("inputMethodMenu"));
  }
  // The window holds a reference to the session, so it goes first. The old directory is restored
  // before dir_ is destroyed.
  void TearDown() override {
    form_.reset();
    session_.reset();
    fs::current_path(previousDir_);
  }

  // Gives nullptr when no row has that name, which is how a test sees that a table was left out.
  QAction* Row(const QString& name) { return menu_->findChild<QAction*>(name); }
  // The path is captured by value because the menu keeps the function after this returns.
  void Import(const std::string& file) {
    menu_->askTableFile = [file] { return QString::fromStdString(file); };
    Row(QStringLiteral("importRomajiTableAction"))->trigger();
  }

  testing::TempDir dir_;
  fs::path previousDir_;
  // Never cleared within a test, so the expected sizes are running totals.
  std::vector<QString> messages_;
  // Declared after messages_, which the callback fills, so the guard is destroyed first.
  const ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages_.push_back(box->text());
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
    return 0;
  });
  std::unique_ptr<Session> session_;
  std::unique_ptr<PracticeWindow> form_;
  // Owned by form_ and dangling once that is reset.
  InputMethodMenu* menu_ = nullptr;
};

TEST_F(RomajiTableMenuTest, AzikIsARowOfItsOwnAndTypesWhenChosen) {
  ASSERT_NE(menu_, nullptr);
  QAction* azik = Row(QStringLiteral("romajiTableAction:AZIK"));
  ASSERT_NE(azik, nullptr);
  EXPECT_FALSE(azik->isChecked());
  azik->trigger();
  EXPECT_TRUE(azik->isChecked());
  EXPECT_EQ(session_->inputMethodChoice(), (InputMethodChoice{InputMethod::ImportedTable, "AZIK"}));
  EXPECT_EQ(session_->inputMethod(), InputMethod::ImportedTable);
  const KeyRules rules = session_->KeyRulesFor(InputMethod::ImportedTable, NSpelling::TableEntryBeforeVowel, true);
  ASSERT_NE(rules.imported, nullptr);
  EXPECT_NE(rules.imported->Find("kz").exact, nullptr);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(RomajiTableMenuTest, AnImportThatReadsIsChosenAndSaysWhatItCannotType) {
  ASSERT_NE(menu_, nullptr);
  Import(dir_.Write("broken.tsv", "ka\tか\nki\n"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_.back().contains(QStringLiteral("2 行目"))) << messages_.back().toStdString();
  EXPECT_EQ(Row(QStringLiteral("romajiTableAction:broken")), nullptr);
  EXPECT_EQ(session_->inputMethod(), InputMethod::Romaji);

  // Both lines read, but they cover few kana. The message names the first ones missing, and the
  // table is chosen all the same.
  Import(dir_.Write("mine.tsv", "ka\tか\nkz\tかん\n"));
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_TRUE(messages_.back().contains(QStringLiteral("あ、い、う"))) << messages_.back().toStdString();
  QAction* mine = Row(QStringLiteral("romajiTableAction:mine"));
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->isChecked());
  EXPECT_TRUE(fs::exists(KeptRomajiTablePath(kRomajiTableFolder, "mine")));
  EXPECT_EQ(session_->inputMethodChoice(), (InputMethodChoice{InputMethod::ImportedTable, "mine"}));
  EXPECT_EQ(session_->inputMethod(), InputMethod::ImportedTable);

  // Spoilt after its import: choosing it tells why, and the choice stays as it was.
  Row(QStringLiteral("romajiInputAction"))->trigger();
  std::ofstream(KeptRomajiTablePath(kRomajiTableFolder, "mine")) << "\tか\n";
  Row(QStringLiteral("romajiTableAction:mine"))->trigger();
  ASSERT_EQ(messages_.size(), 3u);
  EXPECT_TRUE(messages_.back().contains(QStringLiteral("1 行目"))) << messages_.back().toStdString();
  EXPECT_EQ(session_->inputMethodChoice().method, InputMethod::Romaji);
  // Triggering a checkable row moves the mark by itself, so a refused choice has to put it back.
  EXPECT_TRUE(Row(QStringLiteral("romajiInputAction"))->isChecked());
}

// The open kana chart follows the input method and the keyboard as they are chosen:
// romaji, the kana keys (ろ beside 1 on a US keyboard), AZIK's own spellings.
TEST_F(RomajiTableMenuTest, TheOpenKanaChartFollowsTheInputMethod) {
  ASSERT_NE(menu_, nullptr);
  session_->settings().keyboardLayout = KeyboardKind::Jis;
  session_->SaveSettings();
  form_->showKanaChart();
  auto* chart = form_->findChild<KanaChartWindow*>();
  ASSERT_NE(chart, nullptr);
  // Reads the text afresh at each call, from the same window throughout: the chart must update in
  // place.
  const auto text = [chart] { return chart->findChild<QTextBrowser*>()->toPlainText(); };
  EXPECT_TRUE(text().contains(QStringLiteral("shi")));
  EXPECT_FALSE(text().contains(QStringLiteral("Shift+")));

  Row(QStringLiteral("kanaInputAction"))->trigger();
  EXPECT_TRUE(text().contains(QStringLiteral("［カ］ ［゛］"))) << "が";
  EXPECT_TRUE(text().contains(QStringLiteral("Shift+［ツ］"))) << "っ";
  EXPECT_FALSE(text().contains(QStringLiteral("shi")));
  EXPECT_FALSE(text().contains(QStringLiteral("Shift+［ー］"))) << "ろ has its own key on JIS";

  session_->settings().keyboardLayout = KeyboardKind::Us;
  session_->SaveSettings();
  EXPECT_TRUE(text().contains(QStringLiteral("Shift+［ー］"))) << "ろ beside 1";

  Row(QStringLiteral("romajiTableAction:AZIK"))->trigger();
  EXPECT_TRUE(text().contains(QStringLiteral("かん → kz")));
  EXPECT_FALSE(text().contains(QStringLiteral("Shift+")));
}

// The menu is filled as it opens; the import, its last row, still answers the keys.
TEST_F(RomajiTableMenuTest, TheImportRowIsChosenFromTheOpenMenu) {
  ASSERT_NE(menu_, nullptr);
  bool asked = false;
  // An empty name stands for a cancelled picker, which must import nothing and show no message;
  // only the flag tells that it was asked.
  menu_->askTableFile = [&asked] {
    asked = true;
    return QString();
  };
  // popup() returns at once, unlike exec(), so the test can go on to send keys.
  menu_->popup(QPoint(0, 0));
  QTest::qWait(50);
  // With no row highlighted, Up wraps round to the last one.
  QTest::keyClick(menu_, Qt::Key_Up);
  QTest::keyClick(menu_, Qt::Key_Return);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace vroomtap
