// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own texts from the windows: a pasted paragraph read, a reading corrected,
// the set saved, chosen from PLAYモード → 自分の文章 and typed to the end of a run, which
// rank.dat and the history keep; bad input told in the window; a set with nothing to
// type told at START.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>

#include "core/shift_jis_text.h"
#include "history/history_store.h"
#include "session/history_keeper.h"
#include "own_text/set_order.h"
#include "own_text/text_set.h"
#include "platform/modal_runner.h"
#include "session/session.h"
#include "tests/support/play_directory.h"
#include "windows/mode_choice_dialog.h"
#include "windows/own_text_window.h"
#include "windows/practice_window.h"
#include "windows/result_notice.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Four sentences by their end marks, while the first test asks for at least five items, so the
// long third one has to be broken up. The last sentence holds 哀個, which the dictionary cannot
// read; the tests find that item as the last row, so it must stay at the end.
const std::string kParagraph =
    "今日は三百円の牛丼を食べた。\n庭に百合の花が咲いている！洗濯物を干してから、駅前の本屋で新しい料理の本を買い、"
    "友達と公園を散歩して、夜は家族と映画を見ました。箱が哀個ある。";

// Binary mode keeps the bytes as written, so tabs, newlines and UTF-8 compare exactly. A file that
// cannot be opened gives an empty string, which then fails the caller's match.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the windows without a user or a real clock: Answer stands in for the user at each modal
// dialog, and now_ moves only when a test moves it. Members are destroyed in reverse order, so the
// answerer and the directory outlive the session and the window.
class OwnTextWindowTest : public ::testing::Test {
 protected:
  // The window goes while the session and the answerer are still there, whatever state the test
  // ended in. Resetting an empty pointer does nothing, so tests without a practice window need no
  // case of their own.
  void TearDown() override { form_.reset(); }
  // Resolved against the current directory at the time of the call, so it is to be used while the
  // test's directory is the current one.
  static std::string File(const char* name) { return (fs::current_path() / name).string(); }

  // The number returned is the dialog's result, as if the user had closed it. What a test wants
  // from a dialog is set beforehand in boxAnswer_ or inWindow_; what happened is read afterwards
  // from notices_ and messages_.
  int Answer(QDialog& dialog) {
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
    // The comma counts the notice first and then returns 1. The typing loops below end on this
    // count.
    if (qobject_cast<ResultNotice*>(&dialog)) return ++notices_, 1;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages_.push_back(box->text().toStdString());
      return boxAnswer_;
    }
    if (auto* window = qobject_cast<OwnTextWindow*>(&dialog)) {
      // Calling an empty std::function would throw, so a test that opens the window without steps
      // of its own just gets it closed.
      if (inWindow_) inWindow_(*window);
      return 0;
    }
    // An unplanned dialog fails the test but still gets an answer, so the test goes on to its end
    // instead of hanging.
    ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
    return 0;
  }

  PracticeWindow& Start() {
    // The old window must go before the assignment below destroys the session it refers to.
    form_.reset();
    // The clock reads now_ through this, so a change to now_ is seen at the session's next look.
    // The calendar time is fixed, which keeps stored runs the same from one test run to the next.
    session_ = std::make_unique<Session>(
        Session::Options{[this] { return now_; },
                         [] { return std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::June / 11 / 2024}}; },
                         {},
                         {}});
    form_ = std::make_unique<PracticeWindow>(*session_);
    form_->askPlayMode();
    return *form_;
  }
  // The clock moves before the driver runs, so the driver finds one tick's time gone by.
  void Tick() {
    now_ += kTickMs;
    form_->driver().Tick();
  }
  // The 1000 steps are a bound: an import that never finishes fails here instead of looping for
  // ever. The ASSERT leaves only this helper, and the calling test goes on.
  static void ReadAllSentences(OwnTextWindow& window) {
    for (int step = 0; step < 1000 && window.importing(); ++step) window.importStep();
    ASSERT_FALSE(window.importing());
  }

  testing::PlayDirectory dir_{testing::PlayDirectory::Contents::ShippedWordLists};
  // Set before the session and the window exist and removed after both are gone, so a dialog
  // opened while either is made or destroyed is answered too.
  ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& d) { return Answer(d); });
  std::unique_ptr<Session> session_;
  std::unique_ptr<PracticeWindow> form_;  // goes before its session
  std::function<void(OwnTextWindow&)> inWindow_;
  std::int64_t now_ = 5'000'000;
  int notices_ = 0;
  std::vector<std::string> messages_;
  int boxAnswer_ = QMessageBox::Ok;
};

TEST_F(OwnTextWindowTest, APastedParagraphBecomesASetThatARunIsTypedFrom) {
  PracticeWindow& form = Start();
  session_->SetNSpelling(NSpelling::TableEntryBeforeVowel);  // the keys shown follow it
  // Only stored here. openOwnTextWindow below opens the dialog, Answer runs these steps on it and
  // closes it, so the file is saved by the time that call returns. A failed ASSERT inside leaves
  // the lambda, not the test.
  inWindow_ = [](OwnTextWindow& window) {
    window.findChild<QPlainTextEdit*>("textEdit")->setPlainText(QString::fromStdString(kParagraph));
    window.readText();
    // isVisibleTo asks whether the bar would show if the window did, so it holds for a window that
    // is not on the screen.
    EXPECT_TRUE(window.findChild<QProgressBar*>("progressBar")->isVisibleTo(&window));
    ReadAllSentences(window);
    auto* table = window.findChild<QTableWidget*>("itemTable");
    ASSERT_EQ(table->rowCount(), static_cast<int>(window.items().size()));
    ASSERT_GE(table->rowCount(), 5);
    EXPECT_EQ(table->item(0, 1)->text().toStdString(), "きょうはさんびゃくえんのぎゅうどんをたべた。");
    EXPECT_EQ(table->item(0, 2)->text().toStdString(), "kyouhasanbyakuennogyuudonwotabeta.");
    // The dictionary cannot read 哀個: marked, left out, counted above the table.
    const QString counts = window.findChild<QLabel*>("countLabel")->text();
    EXPECT_THAT(counts.toStdString(), HasSubstr("うち保存しないもの 1 項目"));
    const int last = table->rowCount() - 1;
    EXPECT_THAT(table->item(last, 3)->text().toStdString(), HasSubstr("保存しません"));

    // A corrected reading: the keys follow at once, and the item is kept.
    table->item(last, 1)->setText(QStringLiteral("はこがさんこある。"));
    EXPECT_EQ(table->item(last, 2)->text().toStdString(), "hakogasankoaru.");
    EXPECT_TRUE(window.items()[static_cast<size_t>(last)].Kept());
    EXPECT_THAT(window.findChild<QLabel*>("countLabel")->text().toStdString(), HasSubstr("うち保存しないもの 0 項目"));

    window.findChild<QLineEdit*>("nameEdit")->setText(QStringLiteral("日記"));
    window.save();
    EXPECT_THAT(window.findChild<QLabel*>("messageLabel")->text().toStdString(), HasSubstr("保存しました"));
  };
  form.openOwnTextWindow();
  const std::string saved = ReadAll(File("texts/日記.tsv"));
  // Matching from the first byte also shows that no byte order mark or heading stands before the
  // first item.
  EXPECT_THAT(saved,
              ::testing::StartsWith("今日は三百円の牛丼を食べた。\tきょうはさんびゃくえんのぎゅうどんをたべた。\n"));
  EXPECT_THAT(saved, HasSubstr("箱が哀個ある。\tはこがさんこある。\n"));

  // The set is offered in PLAYモード → 自分の文章, and choosing it says the level does not apply.
  auto* menu = form.findChild<QMenu*>("ownTextMenu");
  ASSERT_NE(menu, nullptr);
  // The menu is never popped up here, so the signal that brings its entries up to date is sent by
  // hand. It is sent again after each change, and the actions are then fetched anew instead of
  // kept from before.
  emit menu->aboutToShow();
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "日記");
  menu->actions()[0]->trigger();
  EXPECT_THAT(form.windowTitle().toStdString(), HasSubstr("レベル設定は使いません"));
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions()[0]->isChecked());
  // Below the sets, the chosen one can be typed in the text's order; the choice is kept with it.
  QAction* inOrder = menu->actions().back();
  ASSERT_TRUE(inOrder->isCheckable());
  EXPECT_FALSE(inOrder->isChecked());
  inOrder->trigger();
  EXPECT_TRUE(LoadSetOrder("日記").inOrder);
  emit menu->aboutToShow();
  EXPECT_TRUE(menu->actions().back()->isChecked());

  // A whole run typed with the right keys: every item comes from the set.
  std::set<std::string> setTexts;
  // Each line is text, tab, reading, newline. Only the text is kept, turned into Shift-JIS because
  // the run's display text is compared in that encoding. The last line must end in a newline too:
  // that brings start to the size and ends the loop.
  for (size_t start = 0; start < saved.size();) {
    const size_t tab = saved.find('\t', start), end = saved.find('\n', start);
    std::string display, bad;
    ASSERT_TRUE(Utf8ToShiftJis(saved.substr(start, tab - start), display, bad));
    setTexts.insert(display);
    start = end + 1;
  }
  form.startRun();
  while (form.driver().run().chase.countingDown) Tick();
  int items = 0;
  std::string countLine;
  // Ends when the result notice is counted; 40000 is only a bound. Each turn adds 20 ms for the
  // key, and turns 0, 3, 6 and so on add a driver tick as well, so the chase moves on while the
  // keys are typed.
  for (int tick = 0; tick < 40000 && notices_ == 0; ++tick) {
    const TypingState& t = form.driver().run().typing;
    EXPECT_TRUE(setTexts.count(t.word.display)) << t.word.display;
    // A copy, since t refers to the live state and its count changes with the key typed next.
    const int before = t.hitCount;
    form.onTypedKey(static_cast<unsigned char>(t.NextKey()));
    // A hit that leaves the key position at 0 was an item's last key, with the next item now on
    // show. The hit count is compared because a miss on a first key would leave the position at 0
    // as well.
    if (form.driver().run().typing.KeyPos() == 0 && form.driver().run().typing.hitCount > before) ++items;
    if (items == 2 && countLine.empty()) countLine = form.findChild<QLabel*>("messageLabel")->text().toStdString();
    now_ += 20;
    if (tick % 3 == 0) Tick();
  }
  ASSERT_EQ(notices_, 1);
  EXPECT_GT(items, 3);
  EXPECT_EQ(form.driver().run().typing.missCount, 0);
  EXPECT_THAT(countLine, ::testing::StartsWith("3 / "));      // in order, the third item is on show
  EXPECT_GT(session_->records().At(kPointsColumn, 9), 0.0f);  // rank.dat's latest run

  form_.reset();
  session_.reset();  // the history is written as the session goes
  HistoryStore store;
  ASSERT_TRUE(store.Open(File(kHistoryFile), std::chrono::sys_seconds{}).ok);
  std::vector<HistoryRun> runs;
  // Asked for by the own-text mode, though the start-up choice was answered with Comprehensive:
  // choosing a set decides the mode the run is kept under.
  ASSERT_TRUE(store.LoadRuns(TimeRange::Everything(), RunMode::OwnText, runs).ok);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].setName, "日記");
}

TEST_F(OwnTextWindowTest, ALearnersParagraphWithLettersAndDigitsKeepsEveryItemAndIsTypedToTheEnd) {
  PracticeWindow& form = Start();
  const std::string paragraph =
      "今日は30度まで上がった。友達と3人で1000円のランチを食べた。NHKのニュースによると、"
      "駅のWi-Fiが新しくなった。";
  inWindow_ = [&](OwnTextWindow& window) {
    window.findChild<QPlainTextEdit*>("textEdit")->setPlainText(QString::fromStdString(paragraph));
    window.readText();
    ReadAllSentences(window);
    ASSERT_GE(window.items().size(), 3u);
    for (const OwnTextItem& item : window.items())
      EXPECT_EQ(item.mark, ItemMark::None) << item.text << ": " << item.note;
    window.findChild<QLineEdit*>("nameEdit")->setText(QStringLiteral("ニュース"));
    window.save();
  };
  form.openOwnTextWindow();
  // Digits stay digits in the reading, 3人 as 3にん and 1000円 as 1000えん, so they are typed as they
  // stand.
  EXPECT_THAT(ReadAll(File("texts/ニュース.tsv")),
              HasSubstr("友達と3人で1000円のランチを食べた。\tともだちと3にんで1000えんのらんちをたべた。\n"));

  form.chooseOwnText("ニュース");
  form.startRun();
  while (form.driver().run().chase.countingDown) Tick();
  std::set<std::string> keysTyped;
  // The key comes from the run itself, so the test does not depend on which romaji spelling is in
  // force.
  for (int tick = 0; tick < 40000 && notices_ == 0; ++tick) {
    const char key = form.driver().run().typing.NextKey();
    keysTyped.insert(std::string(1, key));
    form.onTypedKey(static_cast<unsigned char>(key));
    now_ += 20;
    if (tick % 3 == 0) Tick();
  }
  ASSERT_EQ(notices_, 1);
  EXPECT_EQ(form.driver().run().typing.missCount, 0);
  // 30度 brings 3 and 0, NHK brings N, and Wi-Fi brings W and the hyphen. The capitals are looked
  // for as capitals, so a reading that lowered them would fail.
  for (const char* key : {"3", "0", "N", "W", "-"}) EXPECT_TRUE(keysTyped.count(key)) << key;
}

TEST_F(OwnTextWindowTest, TheUsersWorkIsKeptThroughARereadAndAskedAboutOnClosing) {
  OwnTextWindow window(DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  bool closed = false;
  // The window is not run as a modal dialog here, so its rejected signal is what shows that it
  // closed.
  QObject::connect(&window, &QDialog::rejected, [&] { closed = true; });
  auto* table = window.findChild<QTableWidget*>("itemTable");
  window.findChild<QPlainTextEdit*>("textEdit")->setPlainText(QStringLiteral("箱が哀個ある。猫がいる。"));
  window.readText();
  ReadAllSentences(window);
  ASSERT_EQ(window.items().size(), 2u);
  table->item(0, 1)->setText(QStringLiteral("hakogasankoaru."));  // in romaji, without an input method
  EXPECT_EQ(window.items()[0].reading, "はこがさんこある。");

  // Read again: the correction is given to the same item again.
  window.readText();
  ReadAllSentences(window);
  // Without the kept correction the second reading would meet 哀個 again and leave the item unread.
  EXPECT_EQ(window.items()[0].reading, "はこがさんこある。");
  EXPECT_TRUE(window.items()[0].Kept());

  // Closing asks; Cancel keeps the window, Save without a name says so and keeps it too.
  boxAnswer_ = QMessageBox::Cancel;
  window.findChild<QPushButton*>("closeButton")->click();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_THAT(messages_[0], HasSubstr("保存していない"));
  EXPECT_FALSE(closed);
  boxAnswer_ = QMessageBox::Save;
  window.findChild<QPushButton*>("closeButton")->click();
  EXPECT_FALSE(closed);
  window.findChild<QLineEdit*>("nameEdit")->setText(QStringLiteral("箱"));
  window.findChild<QPushButton*>("closeButton")->click();
  EXPECT_TRUE(closed);
  EXPECT_THAT(ReadAll(File("texts/箱.tsv")), HasSubstr("箱が哀個ある。\tはこがさんこある。\n"));

  // Saved, it closes without a question.
  closed = false;
  window.findChild<QPushButton*>("closeButton")->click();
  EXPECT_TRUE(closed);
  // Three closings asked: one cancelled, one with Save but no name, one with Save and a name. The
  // fourth added nothing, and neither did the missing name, which is therefore not told in a
  // message box.
  EXPECT_EQ(messages_.size(), 3u);
}

TEST_F(OwnTextWindowTest, ASetFileOpensAsTheSetItIs) {
  fs::create_directory(File("texts"));
  // Three lines but two items: the note is passed over. The temporary stream closes at the end of
  // the statement, so the file is complete before the window reads it.
  std::ofstream(File("texts/日記.tsv"), std::ios::binary) << "猫が好き。\tねこがすき。\n# a note\n版\tv2.0\n";
  OwnTextWindow window(DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  window.askFileToOpen = [] { return QString::fromStdString(File("texts/日記.tsv")); };
  window.openFile();
  // The lines bring their own readings, so there is nothing to work out step by step and the items
  // are there at once.
  EXPECT_FALSE(window.importing());
  ASSERT_EQ(window.items().size(), 2u);
  EXPECT_EQ(window.items()[0].text, "猫が好き。");
  EXPECT_EQ(window.items()[0].reading, "ねこがすき。");
  EXPECT_EQ(window.items()[1].keys, "v2.0");
  EXPECT_EQ(window.findChild<QLineEdit*>("nameEdit")->text(), QStringLiteral("日記"));
}

TEST_F(OwnTextWindowTest, SavedSetsAreListedToOpenRenameAndDelete) {
  fs::create_directory(File("texts"));
  std::ofstream(File("texts/a.tsv"), std::ios::binary) << "猫\tねこ\n";
  std::ofstream(File("texts/b.tsv"), std::ios::binary) << "犬\tいぬ\n";
  OwnTextWindow window(DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  auto* list = window.findChild<QComboBox*>("savedSetCombo");
  ASSERT_EQ(list->count(), 2);
  list->setCurrentText(QStringLiteral("b"));
  window.openSavedSet();
  ASSERT_EQ(window.items().size(), 1u);
  EXPECT_EQ(window.items()[0].reading, "いぬ");
  EXPECT_EQ(window.findChild<QLineEdit*>("nameEdit")->text(), QStringLiteral("b"));

  QString newName = QStringLiteral("c");
  // newName is captured by reference, so changing it below changes the answer to the next rename.
  window.askNewSetName = [&](const QString&) { return newName; };
  window.renameSavedSet();
  EXPECT_TRUE(fs::exists(File("texts/c.tsv")));
  EXPECT_FALSE(fs::exists(File("texts/b.tsv")));
  EXPECT_EQ(list->currentText(), QStringLiteral("c"));
  EXPECT_EQ(window.findChild<QLineEdit*>("nameEdit")->text(), QStringLiteral("c"));
  newName = QStringLiteral("a");  // never over another set
  window.renameSavedSet();
  EXPECT_THAT(window.findChild<QLabel*>("messageLabel")->text().toStdString(), HasSubstr("もうあります"));
  EXPECT_EQ(ReadAll(File("texts/a.tsv")), "猫\tねこ\n");

  // No comes first because it must leave the file for the Yes that follows.
  boxAnswer_ = QMessageBox::No;
  window.deleteSavedSet();
  EXPECT_TRUE(fs::exists(File("texts/c.tsv")));
  boxAnswer_ = QMessageBox::Yes;
  window.deleteSavedSet();
  EXPECT_FALSE(fs::exists(File("texts/c.tsv")));
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->itemText(0), QStringLiteral("a"));
}

TEST_F(OwnTextWindowTest, AnItemTooLongAfterACorrectionIsSplitWhereTheUserSays) {
  OwnTextWindow window(DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  // A tab in the pasted text gives the reading with it, so the item is there straight after
  // readText, without import steps.
  window.findChild<QPlainTextEdit*>("textEdit")
      ->setPlainText(QStringLiteral("駅前の本屋で料理の本を買い、公園を散歩した。\tえきまえのほんやでりょうりのほんをか"
                                    "い、こうえんをさんぽした。\n"));
  window.readText();
  ASSERT_EQ(window.items().size(), 1u);
  EXPECT_EQ(window.items()[0].mark, ItemMark::BadReading);  // 39 kana at most

  // 駅前の本で parts from the text at its fifth character, where the text has 屋, so the item stays
  // whole. The second answer is a true beginning, and the reading is divided along with the text,
  // after かい、.
  window.askSplitText = [](const QString&) { return QStringLiteral("駅前の本で"); };  // not the text's start
  window.splitItem(0);
  EXPECT_EQ(window.items().size(), 1u);
  window.askSplitText = [](const QString&) { return QStringLiteral("駅前の本屋で料理の本を買い、"); };
  window.splitItem(0);
  ASSERT_EQ(window.items().size(), 2u);
  EXPECT_EQ(window.items()[0].reading, "えきまえのほんやでりょうりのほんをかい、");
  EXPECT_EQ(window.items()[1].text, "公園を散歩した。");
  EXPECT_TRUE(window.items()[1].Kept());
  EXPECT_EQ(window.findChild<QTableWidget*>("itemTable")->rowCount(), 2);
  EXPECT_THAT(window.findChild<QLabel*>("countLabel")->text().toStdString(), HasSubstr("要確認 0 項目"));
}

TEST_F(OwnTextWindowTest, BadInputIsToldAndAFileIsReadInEitherEncoding) {
  OwnTextWindow window(DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  auto* message = window.findChild<QLabel*>("messageLabel");
  auto* text = window.findChild<QPlainTextEdit*>("textEdit");
  // Each input is paired with a word its message must hold. Neither may start an import, or the
  // next reading would begin in the middle of one.
  for (const auto& [input, says] : {std::pair<const char*, const char*>{"", "空"}, {"English only.", "日本語"}}) {
    text->setPlainText(QString::fromUtf8(input));
    window.readText();
    EXPECT_THAT(message->text().toStdString(), HasSubstr(says));
    EXPECT_FALSE(window.importing());
  }

  std::string shiftJis, bad;
  // The carriage return is there on purpose: the second item's reading must come out without a
  // trace of it.
  ASSERT_TRUE(Utf8ToShiftJis("猫が好きだ。\r\n犬も好きだ。", shiftJis, bad));
  std::ofstream(File("ペット.txt"), std::ios::binary) << shiftJis;
  // The length is given because a plain C string would end at the first zero byte and leave the
  // file empty.
  std::ofstream(File("binary.dat"), std::ios::binary) << std::string("\0\1\2\3", 4);
  window.askFileToOpen = [] { return QString::fromStdString(File("binary.dat")); };
  window.openFile();
  EXPECT_THAT(message->text().toStdString(), HasSubstr("バイナリ"));
  window.askFileToOpen = [] { return QString::fromStdString(File("ペット.txt")); };
  window.openFile();
  ReadAllSentences(window);
  ASSERT_EQ(window.items().size(), 2u);
  EXPECT_EQ(window.items()[1].reading, "いぬもすきだ。");
  EXPECT_EQ(window.findChild<QLineEdit*>("nameEdit")->text().toStdString(), "ペット");

  // A name that would leave texts/ is refused, and nothing is written.
  window.findChild<QLineEdit*>("nameEdit")->setText(QStringLiteral("../ペット"));
  window.save();
  EXPECT_THAT(message->text().toStdString(), HasSubstr("/"));
  // The directory itself must not appear either, so the name has to be refused before anything is
  // created.
  EXPECT_FALSE(fs::exists(File("texts")));
}

TEST_F(OwnTextWindowTest, ASetWithNothingToTypeIsToldAtStartAndNoRunBegins) {
  fs::create_directory(File("texts"));
  // Neither line makes an item: the first has no tab, and the second has a kanji left in its
  // reading.
  std::ofstream(File("texts/壊れた.tsv")) << "no tab\n漢字\tかん字\n";
  PracticeWindow& form = Start();
  form.chooseOwnText("壊れた");
  form.startRun();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_THAT(messages_[0], HasSubstr("練習できる項目がありません"));
  EXPECT_FALSE(form.driver().run().InRun());
  EXPECT_EQ(form.driver().run().Phase(), RunPhase::Idle);
}

// Good items past the limit are told as such, not as lines that do not read as items.
TEST_F(OwnTextWindowTest, ASetBeyondTheLimitIsToldApartFromItsUnreadableLines) {
  fs::create_directory(File("texts"));
  std::string lines = "no tab\n";
  // One unreadable line, then three good ones more than the limit, so the message must say 1
  // unreadable, 3 unused and 10000 practised. The lines are all alike, which shows that repeated
  // items are counted one by one.
  for (int i = 0; i < kMaxSetItems + 3; ++i) lines += "猫\tねこ\n";
  std::ofstream(File("texts/長い.tsv")) << lines;
  // Cuts off the first line, "no tab", so this set goes past the limit with no unreadable line.
  std::ofstream(File("texts/多い.tsv")) << lines.substr(lines.find('\n') + 1);
  PracticeWindow& form = Start();
  form.chooseOwnText("長い");
  form.startRun();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_THAT(messages_[0], HasSubstr("「長い」の 1 行は項目として読めないため"));
  EXPECT_THAT(messages_[0], HasSubstr("10000 個までしか使えないため、その先の 3 項目は使いません"));
  EXPECT_THAT(messages_[0], HasSubstr("10000 項目で練習します"));
  EXPECT_TRUE(form.driver().run().InRun());

  // The first set did start a run, which has to end before another set is chosen and started.
  form.driver().Abort();
  form.chooseOwnText("多い");
  form.startRun();
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_THAT(messages_[1], ::testing::Not(HasSubstr("読めない")));
  EXPECT_THAT(messages_[1], HasSubstr("その先の 3 項目"));
}

}  // namespace
}  // namespace vroomtap
