// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: every window and dialog with its longest English texts shows
// them whole, as the Japanese ones are checked in the other tests. Run at 1x and, through
// ui_tests_at_2x, at 2x.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLocale>
#include <QMenu>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>

#include "core/text_lookup.h"
#include "game/game_run.h"
#include "history/history_store.h"
#include "platform/modal_runner.h"
#include "session/session.h"
#include "session/sound_player.h"
#include "session/translations.h"
#include "practice/practice_run.h"
#include "records/record_table.h"
#include "tests/support/play_directory.h"
#include "tests/ui/figure_room.h"
#include "tests/ui/mode_choice_answer.h"
#include "windows/about_dialog.h"
#include "windows/clear_records_dialog.h"
#include "windows/game_window.h"
#include "windows/kana_chart_window.h"
#include "windows/key_figures_window.h"
#include "windows/lesson_choice_dialog.h"
#include "windows/mode_choice_dialog.h"
#include "windows/n_input_dialog.h"
#include "windows/own_text_window.h"
#include "windows/past_results_window.h"
#include "windows/practice_window.h"
#include "windows/progress_window.h"
#include "windows/ranking_dialog.h"
#include "windows/result_notice.h"
#include "windows/romaji_table_editor.h"
#include "windows/sound_dialog.h"

namespace vroomtap {
namespace {

using namespace std::chrono;
using testing::PlayDirectory;

// Builds the real windows with the English translation loaded and measures their texts as laid
// out. The fixture applies the translation before each test body and holds it until the windows
// made there are gone. A test opens a window, brings it into the state with the text in question,
// and passes it to ExpectShownWhole, or to the measuring helpers directly once it is on screen. En
// looks up a Japanese source text under its context. Tests that need files first make a
// PlayDirectory, so that it outlives the stores and sessions using it.
QString En(const char* context, const char* source) { return QString::fromUtf8(Tr(context, source)); }

// Laid out as on screen, then checked.
void ExpectShownWhole(QWidget& window, const QStringList& exempt = {}) {
  // Widths and positions are only final once the window is shown and its pending layout events
  // have run; measured earlier, they could be provisional. The exempt list holds object names, not
  // texts.
  window.show();
  QCoreApplication::processEvents();
  ExpectNothingCut(window, exempt);
}

class English : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so Japanese texts are never measured in
  // place of the English ones.
  void SetUp() override { ASSERT_EQ(translations_.Apply(DisplayLanguage::English), DisplayLanguage::English); }

  ProgramTranslations translations_;
};

TEST_F(English, TheSmallDialogsShowTheirTextsWhole) {
  ModeChoiceDialog mode;
  // The title needs its own check, because ExpectNothingCut looks only at child widgets.
  EXPECT_EQ(mode.windowTitle(), QStringLiteral("Choose a mode"));
  ExpectShownWhole(mode, {"titlePicture"});
  LessonChoiceDialog lesson;
  ExpectShownWhole(lesson);
  AboutDialog about;
  ExpectShownWhole(about, {"programIcon"});
  NInputDialog n;
  ExpectShownWhole(n);
  SoundDialog sound(SoundSettings{});
  ExpectShownWhole(sound);
  for (const char* what : {"過去成績をクリアします", "ランキングをクリアします"}) {
    ClearRecordsDialog clear;
    // The context must be the one the text is translated under: translate() hands back the source
    // text when it finds no match, and the Japanese line would be measured instead.
    clear.SetFirstLine(QCoreApplication::translate("vroomtap::PracticeWindow", what));
    ExpectShownWhole(clear);
  }
}

TEST_F(English, TheResultNoticeShowsTheLongestMessageAndEveryPlace) {
  for (const RunOutcome outcome : {RunOutcome::Arrest, RunOutcome::Escape, RunOutcome::LessonTimeOver}) {
    ResultNotice notice;
    // The placings for points, speed and accuracy are joined into one string, so the notice has to
    // hold all three at once.
    notice.SetRunEnd(
        QString::fromUtf8(EndMessage(outcome, PlayMode::Comprehensive)), true,
        En("Recording", "　ﾎﾟｲﾝﾄ:1位") + En("Recording", "　ﾀｲﾋﾟﾝｸﾞ速度:1位") + En("Recording", "　正解率:1位"));
    ExpectShownWhole(notice);
  }
}

TEST_F(English, TheRecordWindowsShowTheirTextsWhole) {
  RecordTable records;
  RankingDialog ranking(records);
  ExpectShownWhole(ranking);
  PastResultsWindow chart(records);
  // Each view has its own texts, so the same window is measured again after every switch.
  for (void (PastResultsWindow::*show)() :
       {&PastResultsWindow::showPoints, &PastResultsWindow::showSpeed, &PastResultsWindow::showAccuracy}) {
    (chart.*show)();
    ExpectShownWhole(chart);
  }
}

TEST_F(English, TheHistoryWindowsShowTheirTextsWhole) {
  PlayDirectory dir(PlayDirectory::Contents::Empty);
  HistoryStore store;
  // A fixed moment, 09:00 UTC on 11 June 2024, keeps the result independent of the day the test
  // runs.
  const sys_seconds now = sys_days{2024y / June / 11} + hours{9};
  ASSERT_TRUE(store.Open("history.db", now).ok);
  ProgressWindow progress(store, now, hours{9}, ProgressChoices{});
  for (int i = 0; i < progress.findChild<QComboBox*>(QStringLiteral("modeBox"))->count(); ++i) {
    progress.chooseMode(i);
    ExpectShownWhole(progress);
  }
  // The dates under the charts in English.
  QChart* chart = progress.findChild<QChartView*>(QStringLiteral("figureChartView"))->chart();
  auto* dates = chart->findChild<QDateTimeAxis*>(QStringLiteral("dateAxis"));
  ASSERT_NE(dates, nullptr);
  // The format gives the order and the short month, the locale gives the month's name: 11 June
  // reads "Jun 11". Hence both are checked.
  EXPECT_EQ(dates->format(), QStringLiteral("MMM d"));
  EXPECT_EQ(chart->locale().language(), QLocale::English);
  KeyFiguresWindow keys(store, now, ProgressPeriod::LastSixMonths, std::nullopt, KeyboardKind::Us);
  ExpectShownWhole(keys);
}

TEST_F(English, TheRomajiEditorAndTheOwnTextWindowShowTheirTextsWhole) {
  PlayDirectory dir(PlayDirectory::Contents::Empty);
  Session session;
  RomajiTableEditor editor(session);
  ExpectShownWhole(editor);
  OwnTextWindow own(session.romajiTexts(), NSpelling::Unset);
  ExpectShownWhole(own);
}

// The main windows between runs, with every fleeing car and every message they show.
TEST_F(English, TheMainWindowsShowTheirTextsWhole) {
  PlayDirectory dir(PlayDirectory::Contents::ShippedWordLists);
  // Must be in place before askPlayMode, whose modal dialog would otherwise wait for a user.
  const ModalAnswererGuard answerer = testing::AnswerModeChoice(PlayMode::Comprehensive);
  Session session;
  PracticeWindow form(session);
  ASSERT_TRUE(form.askPlayMode());
  // The countdown digit and the fleeing car (checked as a figure below) are no sentences.
  ExpectShownWhole(form, {"bigCountdownLabel", "fleeingCarLabel"});
  for (void (PracticeWindow::*level)() : {&PracticeWindow::chooseWordLevel, &PracticeWindow::chooseShortSentenceLevel,
                                          &PracticeWindow::chooseSentenceLevel}) {
    (form.*level)();
    // Measures the text against its label, and the label against the next control on its line.
    ExpectFigureFits(*form.findChild<QLabel*>(QStringLiteral("fleeingCarLabel")));
  }
  auto* message = form.findChild<QLabel*>(QStringLiteral("messageLabel"));
  for (const char* text : {kStartPrompt, kInitialStartPrompt, kDirectInputNotice}) {
    message->setText(En("PracticeView", text));
    // The parent is passed because ExpectNothingCut checks only what lies inside its argument;
    // given the label itself, it would find nothing to measure.
    ExpectNothingCut(*message->parentWidget());
  }
  // The placeholder is filled after translation, since the lookup needs the source text with its
  // %1 intact.
  message->setText(QString::fromStdString(Fill(Tr("PracticeRun", "苦手キー：%1"), {"j f ; k d"})));
  ExpectNothingCut(*message->parentWidget());
  message->setText(QString::fromStdString(Tr("PracticeRun", "ゴーストはまだいません")));
  ExpectNothingCut(*message->parentWidget());
  message->setText(QString::fromStdString(Fill(Tr("PracticeRun", "MISS!  %1  Caps Lock がオンです"), {"W"})));
  // The exact text shows that the translation was found and the key put in, before its width is
  // judged.
  EXPECT_EQ(message->text(), QStringLiteral("MISS!  W  Caps Lock is on"));
  ExpectNothingCut(*message->parentWidget());
  form.showKanaChart();
  auto* chart = form.findChild<KanaChartWindow*>();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->windowTitle(), QStringLiteral("Kana chart"));
  EXPECT_TRUE(chart->chartHtml().contains(QStringLiteral("Rules for typing")));
  chart->close();

  form.chooseGame();
  auto* game = form.findChild<QMainWindow*>(QStringLiteral("GameWindow"));
  ASSERT_NE(game, nullptr);
  EXPECT_NE(game->findChild<QMenu*>(QStringLiteral("languageMenu")), nullptr);  // 表示 → 言語 there too
  // In English too no two items of a menu share a mnemonic, in either window.
  for (QMainWindow* window : {static_cast<QMainWindow*>(&form), game}) {
    // The search also reaches submenus. Each menu gets its own set, as the same letter may serve
    // in two different menus.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
      std::set<QChar> mnemonics;
      for (const QAction* item : menu->actions()) {
        // In "&File" the ampersand is at 0 and the mnemonic is F. Items without one, or with it as
        // the last character, are passed over. Upper case makes "&a" and "&A" collide, and
        // insert() reports the second as a duplicate.
        const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < item->text().size()) {
          EXPECT_TRUE(mnemonics.insert(item->text().at(amp + 1).toUpper()).second) << item->text().toStdString();
        }
      }
    }
  }
  // The crashes left fit their place under the right-hand word.
  auto* crashes = game->findChild<QLabel*>(QStringLiteral("crashesLeftLabel"));
  ASSERT_NE(crashes, nullptr);
  EXPECT_EQ(crashes->text(), QStringLiteral("Crashes left: 6"));
  EXPECT_LE(crashes->sizeHint().width(), crashes->width()) << crashes->text().toStdString();
  // Its figures and captions half-width: LEVEL: 1, SCORE: 0, the countdown digit.
  for (const QLabel* label : game->findChildren<QLabel*>()) {
    // Strings rather than chars, as each full-width mark takes several bytes in UTF-8.
    for (const char* mark : {"：", "．", "０", "１", "２", "３", "４", "５", "６", "７", "８", "９"}) {
      EXPECT_FALSE(label->text().contains(QString::fromUtf8(mark)))
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
  }
  // The game's face has no words of a language (LEVEL, SCORE, km/h) but its message lines.
  auto* line = game->findChild<QLabel*>(QStringLiteral("message1Label"));
  // The %1 stays unfilled here, so two characters stand where a run puts the level.
  for (const char* text : {"敵に逃げ切られた････", "LEVEL:%1  クリア!!", "車が大破しました！"}) {
    line->setText(En("GameRoad", text));
    // Without this the label would keep its earlier width, and the comparison would say nothing
    // about the new text.
    line->adjustSize();
    EXPECT_LE(line->width(), line->parentWidget()->width()) << line->text().toStdString();
  }
  game->close();
}

}  // namespace
}  // namespace vroomtap
