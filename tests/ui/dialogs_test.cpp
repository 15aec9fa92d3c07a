// SPDX-License-Identifier: GPL-3.0-or-later
// The small dialogs: what each answers, the ways out it allows, and what it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "windows/n_input_dialog.h"
#include "core/n_setting.h"
#include "platform/bitmap_resources.h"
#include "platform/choice_dialog.h"
#include "platform/clickable_panel.h"
#include "platform/modal_runner.h"
#include "platform/program_version.h"
#include "windows/about_dialog.h"
#include "windows/mode_choice_dialog.h"
#include "windows/lesson_choice_dialog.h"
#include "windows/clear_records_dialog.h"
#include "windows/result_notice.h"
#include "windows/ranking_dialog.h"
#include "records/record_table.h"
#include "tests/ui/figure_room.h"
#include "tests/support/test_colours.h"

namespace vroomtap {
namespace {

using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::kYellow;

using Bevel = ClickablePanel::Bevel;

// Checks the small dialogs by building each one, sending it mouse and key events, and reading back
// its result, its visibility and the looks of its controls. Controls are found by object name
// through Child, which ExpectLooks and the event helpers build on. Events are delivered
// synchronously, so a test can check the outcome on the next line without an event loop. Where the
// code under test runs the dialog itself, a modal answerer takes the user's part and hands back
// the result. The ranking tests also pass their tables through record files in a temporary
// directory.
template <typename T = QWidget>
T* Child(const QWidget& dialog, const char* name) {
  T* child = dialog.findChild<T*>(QString::fromLatin1(name));
  // A misspelt or renamed control ends the test with its name in the message, instead of a crash
  // on a null pointer.
  if (!child) throw std::runtime_error(std::string("no control ") + name);
  return child;
}

// A clickable panel keeps its caption colour itself; for other widgets the colour comes from the
// palette, under the role the widget draws its text with.
QColor TextColourOf(const QWidget* w) {
  if (auto* panel = qobject_cast<const ClickablePanel*>(w)) return panel->captionColor();
  return w->palette().color(w->foregroundRole());
}

// What a control shows: its text, and the size, weight and colour of its letters.
struct Look {
  const char* name;
  const char* text;
  int pixelSize;
  bool bold;
  QRgb colour;
};

// The checks are EXPECTs tagged with the control's name, so one run reports every difference in
// the list and not just the first.
void ExpectLooks(const QWidget& dialog, std::initializer_list<Look> looks) {
  for (const Look& look : looks) {
    const QWidget* w = Child(dialog, look.name);
    EXPECT_EQ(TextOf(w), QString::fromUtf8(look.text)) << look.name;
    EXPECT_EQ(w->font().pixelSize(), look.pixelSize) << look.name;
    EXPECT_EQ(w->font().bold(), look.bold) << look.name;
    EXPECT_EQ(TextColourOf(w).rgb(), look.colour) << look.name;
  }
}

void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
  // The buttons argument is the state after the event: on a release the left button is no longer
  // down, so it is absent there.
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Press and release are both needed, since a Qt button counts as clicked only when it is released.
void ClickOn(QWidget& widget) {
  const QPoint middle(widget.width() / 2, widget.height() / 2);
  Mouse(widget, QEvent::MouseButtonPress, middle);
  Mouse(widget, QEvent::MouseButtonRelease, middle);
}

// The event goes straight to the target, whatever has the focus. A key the target ignores is
// passed on by Qt to its parent, which is how Escape sent to a focused panel can reach the dialog.
// The event has no text, so keys that type something are built by hand in the tests.
void Key(QWidget& target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&target, &press);
}

QRgb BackgroundOf(const QWidget& dialog) { return dialog.palette().color(QPalette::Window).rgb(); }

// ---- mode and lesson selection ------------------------------------------------------

using MakeDialog = std::function<std::unique_ptr<QDialog>()>;
// These hold functions and not dialogs, because they are set up before main, when there is no
// QApplication yet and no widget may be created. Each call gives a fresh dialog, so no pressed
// panel or result carries over between cases.
const MakeDialog kMakeModeDialog = [] { return std::make_unique<ModeChoiceDialog>(); };
const MakeDialog kMakeLessonDialog = [] { return std::make_unique<LessonChoiceDialog>(); };

// Each dialog's choice panels, in the order of the numbers they answer from 1.
// clang-format off
const struct {
  // Refers to one of the constants above, which live as long as the table. A lambda written
  // straight into the table would not be held by its element.
  const MakeDialog& make;
  std::vector<const char*> panels;
} kChoiceDialogs[] = {
    {kMakeModeDialog, {"lessonPanel", "practicePanel", "gamePanel"}},
    {kMakeLessonDialog,
     {"vowelLessonPanel", "indexFingerLessonPanel", "middleAndRingFingerLessonPanel",
      "littleFingerLessonPanel"}},
};
// clang-format on

TEST(ChoiceDialogs, AClickOnAPanelPressesItAndAnswersItsNumber) {
  for (const auto& kind : kChoiceDialogs) {
    // Answers count from 1 and the list from 0: gamePanel, at index 2, has to answer 3. A new
    // panel therefore goes at the place its number gives it.
    for (int number = 1; number <= static_cast<int>(kind.panels.size()); ++number) {
      const char* panel = kind.panels[number - 1];
      SCOPED_TRACE(panel);
      auto dialog = kind.make();
      dialog->show();
      auto* chosen = Child<ClickablePanel>(*dialog, panel);
      ClickOn(*chosen);
      EXPECT_EQ(dialog->result(), number);
      // The dialog is closed but not deleted, so the pressed look of its panel can still be read
      // below.
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(chosen->bevelOuter(), Bevel::Lowered);
      EXPECT_EQ(chosen->bevelInner(), Bevel::Lowered);
      // The other choices keep their raised look.
      for (const char* other : kind.panels) {
        if (std::string(other) != panel) {
          EXPECT_EQ(Child<ClickablePanel>(*dialog, other)->bevelOuter(), Bevel::Raised) << other;
        }
      }
    }
  }
}

// The close box and Escape close either dialog without a choice.
TEST(ChoiceDialogs, TheCloseBoxAndEscapeAnswerClosed) {
  for (const MakeDialog* make : {&kMakeModeDialog, &kMakeLessonDialog}) {
    for (const bool escape : {false, true}) {
      auto dialog = (*make)();
      SCOPED_TRACE(dialog->windowTitle().toStdString() + (escape ? ", Escape" : ", close box"));
      EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
      dialog->show();
      if (escape) {
        // Sent to the focused panel, as a real key press would be, so this also checks that the
        // panel lets Escape through to the dialog.
        Key(*dialog->focusWidget(), Qt::Key_Escape);
      } else {
        EXPECT_TRUE(dialog->close());
      }
      EXPECT_FALSE(dialog->isVisible());
      // The value has to differ from the panels' numbers, or closing would read as a choice.
      EXPECT_EQ(dialog->result(), ChoiceDialog::kClosed);
    }
  }
}

// From the keyboard: the first choice has the focus, and shows it; the arrows and Tab
// move it round the choices; Return, Enter or Space choose the one with the focus, and a
// choice's digit chooses it wherever the focus is.
TEST(ChoiceDialogs, TheKeyboardChoosesAsTheMouseDoes) {
  for (const auto& kind : kChoiceDialogs) {
    const int count = static_cast<int>(kind.panels.size());
    // Takes the number a panel answers, from 1. The dialog is a parameter because the same lambda
    // serves the further dialogs opened below.
    const auto panel = [&](const QDialog& dialog, int number) {
      return Child<ClickablePanel>(dialog, kind.panels[number - 1]);
    };
    auto dialog = kind.make();
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    dialog->show();
    // Focus in Qt goes with the active window, and show alone need not make the dialog active at
    // once in a test run.
    QApplication::setActiveWindow(dialog.get());
    ASSERT_EQ(dialog->focusWidget(), panel(*dialog, 1));
    // Taken while the first panel has the focus, to compare with the same panel once the focus has
    // moved on.
    const QImage focused = panel(*dialog, 1)->grab().toImage();
    Key(*dialog->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), panel(*dialog, 2));
    EXPECT_NE(panel(*dialog, 1)->grab().toImage(), focused) << "the focus shows";
    Key(*dialog->focusWidget(), Qt::Key_Up);
    // The second Up starts from the first panel and must wrap round to the last: 2, 1, then 3 in
    // the mode dialog or 4 in the lesson dialog.
    Key(*dialog->focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dialog->focusWidget(), panel(*dialog, count));
    // From the last panel Tab wraps forward to the first, so the Right that follows lands on 2,
    // which is the answer expected after Return.
    Key(*dialog->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), panel(*dialog, 1));
    Key(*dialog->focusWidget(), Qt::Key_Right);
    Key(*dialog->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 2);
    EXPECT_EQ(panel(*dialog, 2)->bevelOuter(), Bevel::Lowered);

    // Qt::Key_Enter is the keypad's key and Key_Return the main one, so each needs its own check.
    // No arrow is sent first, so the answer is that of the first panel.
    for (const Qt::Key key : {Qt::Key_Enter, Qt::Key_Space}) {
      auto again = kind.make();
      again->show();
      QApplication::setActiveWindow(again.get());
      Key(*again->focusWidget(), key);
      EXPECT_EQ(again->result(), 1) << key;
    }
    for (int number = 1; number <= count; ++number) {
      auto again = kind.make();
      again->show();
      QApplication::setActiveWindow(again.get());
      // Carries the typed character as well as the key code, as a real digit press does. It goes
      // to the first panel, which has the focus, so for numbers above 1 the digit must win over
      // the focus.
      QKeyEvent digit(QEvent::KeyPress, Qt::Key_0 + number, Qt::NoModifier, QString::number(number));
      QApplication::sendEvent(again->focusWidget(), &digit);
      EXPECT_FALSE(again->isVisible()) << number;
      EXPECT_EQ(again->result(), number);
      EXPECT_EQ(panel(*again, number)->bevelInner(), Bevel::Lowered) << number;
    }
    // On a French keyboard the number row types & é " ' without Shift: its place chooses.
    {
      auto french = kind.make();
      french->show();
      // Neither the key code nor the text is a digit here; the place of the key is in the native
      // scan code, the 11.
      QKeyEvent eacute(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, 11, 0, 0, QStringLiteral("é"));
      QApplication::sendEvent(french->focusWidget(), &eacute);
      EXPECT_EQ(french->result(), 2);
    }
    // A digit with no choice of its own does nothing.
    auto again = kind.make();
    again->show();
    // Five is past the end of both lists, which have three and four panels. Only the dialog
    // staying open shows that the key was ignored.
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(again.get(), &digit);
    EXPECT_TRUE(again->isVisible());
    again->hide();
  }
}

TEST(ChoiceDialogs, ModeSelectionShowsTitlePictureAndChoices) {
  ModeChoiceDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("モード選択"));
  EXPECT_EQ(dialog.size(), QSize(290, 232));
  ExpectLooks(dialog, {
                          {"headingLabel", "＜モード選択＞", 24, true, kBlue},
                          {"lessonPanel", "－レッスンモード－", 24, true, kYellow},
                          {"practicePanel", "－総合練習モード－", 24, true, kYellow},
                          {"gamePanel", "－ゲームモード－", 24, true, kYellow},
                      });
  for (const char* name : {"lessonPanel", "practicePanel", "gamePanel"}) {
    const auto* panel = Child<ClickablePanel>(dialog, name);
    EXPECT_EQ(panel->color().rgb(), qRgb(0, 128, 0)) << name;
    EXPECT_EQ(panel->bevelInner(), Bevel::Raised) << name;
  }
  const auto* image = Child<QLabel>(dialog, "titlePicture");
  // The picture is wider than the 290-pixel dialog: it starts at -2 and ends at 298, so a little
  // is lost at both sides.
  EXPECT_EQ(image->geometry(), QRect(-2, 0, 300, 80));
  EXPECT_EQ(image->pixmap().size(), QSize(300, 80));
  ExpectNothingCut(dialog, {"titlePicture"});
  // The version under the name is written on the picture as it is shown: the yellow of its
  // letters is in the shown picture's version box and nowhere in the picture as built in.
  auto yellowIn = [](const QImage& picture) {
    // Counts exact matches in a box of 80 by 20 pixels, 1600 in all. Smoothed edges of letters
    // blend with the picture and do not match, so the count expected below is far smaller than the
    // box.
    int count = 0;
    for (int y = 56; y < 76; ++y)
      for (int x = 206; x < 286; ++x) count += picture.pixel(x, y) == qRgb(255, 236, 120);
    return count;
  };
  EXPECT_GT(yellowIn(image->pixmap().toImage()), 30);
  // The same box in the stored picture must give 0, or the yellow counted above could have come
  // from the picture itself.
  EXPECT_EQ(yellowIn(LoadBitmapResource(QStringLiteral("title.png"), 1)), 0);
}

TEST(ChoiceDialogs, LessonSelectionKeepsTheTrailingSpacesOfItsChoices) {
  LessonChoiceDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("レッスン選択"));
  EXPECT_EQ(BackgroundOf(dialog), qRgb(0, 128, 128));
  // The full-width spaces bring the last three captions to 15 characters each: 13 and 2, 14 and 1,
  // 11 and 4. Trimming them would make the three differ in width.
  ExpectLooks(dialog, {
                          {"headingLabel", "－レッスンの選択－", 21, true, kBlue},
                          {"vowelLessonPanel", "１．＜あ・い・う・え・お　の練習＞", 16, true, kYellow},
                          {"indexFingerLessonPanel", "２．＜両手人差し指の練習＞　　", 16, true, kYellow},
                          {"middleAndRingFingerLessonPanel", "３．＜両手中指・薬指の練習＞　", 16, true, kYellow},
                          {"littleFingerLessonPanel", "４．＜両手小指の練習＞　　　　", 16, true, kYellow},
                      });
  EXPECT_TRUE(Child(dialog, "headingLabel")->font().italic());
  ExpectNothingCut(dialog);
}

// ---- version ------------------------------------------------------------------------

TEST(VersionDialog, ShowsNameVersionAndIconAndCanBeClosed) {
  AboutDialog dialog;
  // Kept in a named string because the table below holds only a pointer into it; a temporary would
  // be gone before the comparison.
  const std::string version = std::string("Ver.") + kProgramVersion;  // project() in CMake
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  ExpectLooks(dialog, {
                          {"nameLabel", "Vroomtap", 27, true, kYellow},
                          {"versionLabel", version.c_str(), 16, true, kYellow},
                          {"descriptionLabel", "ローマ字タイピング練習ソフト", 16, false, kYellow},
                      });
  // Only the size of this label and that it has some text are checked, so its wording can change
  // without touching the test.
  EXPECT_EQ(Child(dialog, "teamLabel")->font().pixelSize(), 21);
  EXPECT_FALSE(Child<QLabel>(dialog, "teamLabel")->text().isEmpty());
  EXPECT_FALSE(Child<QLabel>(dialog, "descriptionLabel")->text().contains(QStringLiteral("http")));
  const auto* icon = Child<QLabel>(dialog, "programIcon");
  EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
  ExpectNothingCut(dialog, {"programIcon"});
  dialog.show();
  EXPECT_TRUE(dialog.close());
  EXPECT_FALSE(dialog.isVisible());
}

// ---- result notice ------------------------------------------------------------------

TEST(ResultNotice, ARankedRunShowsThePlacesUnderTheMessage) {
  ResultNotice notice;
  EXPECT_EQ(notice.windowTitle(), QString());
  EXPECT_EQ(notice.size(), QSize(449, 207));
  EXPECT_EQ(BackgroundOf(notice), qRgb(0, 128, 0));
  const auto* rankedLabel = Child<QLabel>(notice, "rankedLabel");
  // Hidden from the start, so a notice whose run end has not been set claims no ranking.
  EXPECT_TRUE(rankedLabel->isHidden());
  notice.SetRunEnd(QStringLiteral("犯人を逮捕した!!"), true, QStringLiteral("　ﾎﾟｲﾝﾄ:1位　正解率:2位"));
  ExpectLooks(notice, {
                          {"endMessageLabel", "犯人を逮捕した!!", 29, true, kBlue},
                          {"rankInLabel", "　ﾎﾟｲﾝﾄ:1位　正解率:2位", 21, true, kRed},
                          {"rankedLabel", "にランキング!!", 21, true, kRed},
                          {"okButton", "OK", 24, true, kBlack},
                      });
  // The message stands at y 24 to leave room for the two ranking lines; without them it sits at
  // 56, as the next test checks.
  EXPECT_EQ(Child(notice, "endMessageLabel")->pos(), QPoint(96, 24));
  EXPECT_FALSE(Child(notice, "rankInLabel")->isHidden());
  EXPECT_FALSE(rankedLabel->isHidden());
}

TEST(ResultNotice, ARunWithoutAPlaceShowsTheMessageAloneLower) {
  ResultNotice notice;
  notice.SetRunEnd(QStringLiteral("レッスン終了!!"), false, QString());
  EXPECT_EQ(Child<QLabel>(notice, "endMessageLabel")->text(), QStringLiteral("レッスン終了!!"));
  EXPECT_EQ(Child(notice, "endMessageLabel")->pos(), QPoint(96, 56));
  // The text is checked as well as the hiding, so that no places are left in the label.
  EXPECT_EQ(Child<QLabel>(notice, "rankInLabel")->text(), QString());
  EXPECT_TRUE(Child(notice, "rankInLabel")->isHidden());
  EXPECT_TRUE(Child(notice, "rankedLabel")->isHidden());
}

TEST(ResultNotice, TheLongestMessageAndRankInLineFitTheirLines) {
  ResultNotice notice;
  // All three rankings are named at once, which gives the widest line of places.
  notice.SetRunEnd(QStringLiteral("犯人に逃げられた!!"), true,
                   QStringLiteral("　ﾎﾟｲﾝﾄ:1位　ﾀｲﾋﾟﾝｸﾞ速度:1位　正解率:1位"));
  ExpectNothingCut(notice);
}

TEST(ResultNotice, OkAndTheCloseBoxCloseIt) {
  ResultNotice byOk;
  byOk.show();
  // OK must answer Accepted, while for the close box below only the closing itself is checked.
  ClickOn(*Child(byOk, "okButton"));
  EXPECT_FALSE(byOk.isVisible());
  EXPECT_EQ(byOk.result(), QDialog::Accepted);

  ResultNotice byCloseBox;
  EXPECT_TRUE(byCloseBox.windowFlags() & Qt::WindowCloseButtonHint);
  byCloseBox.show();
  EXPECT_TRUE(byCloseBox.close());
  EXPECT_FALSE(byCloseBox.isVisible());
}

// ---- ranking list -------------------------------------------------------------------

// The nine value labels, points column first, place 1 first.
// clang-format off
const char* const kValueLabels[9] = {
    "pointsRank1Label",   "pointsRank2Label",   "pointsRank3Label",
    "speedRank1Label",    "speedRank2Label",    "speedRank3Label",
    "accuracyRank1Label", "accuracyRank2Label", "accuracyRank3Label"};
// clang-format on

QStringList ShownValues(const RankingDialog& list) {
  // The values come out in the order of kValueLabels, three per column, so the expected lists read
  // points, speed, accuracy.
  QStringList shown;
  for (const char* name : kValueLabels) shown << Child<QLabel>(list, name)->text();
  return shown;
}

// Each test gets its own directory, removed with the fixture, so a file saved by one test is not
// seen by another and missing.dat really is missing.
class RankingList : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }
  // The table a file gives, as the program reads rank.dat at start.
  RecordTable InFile(const char* name) const {
    RecordTable table;
    (void)LoadRecordFile(table, kRecordRows, PathOf(name));
    return table;
  }

 private:
  QTemporaryDir dir_;
};

TEST_F(RankingList, EmptyRankingsShowNineZeros) {
  RecordTable cleared;
  // Fills the speeds of the past results with 100, 101 and so on. If the list read those rows
  // instead of the ranking rows, the zeros expected below would not appear.
  for (int row = 0; row < kPastResultRows; ++row) cleared.At(kSpeedColumn, row) = 100.0f + row;
  ASSERT_TRUE(SaveRecordFile(cleared, PathOf("cleared.dat")));
  const QStringList zeros(9, QStringLiteral("0"));
  for (const char* file : {"cleared.dat", "missing.dat"}) {
    RankingDialog list(InFile(file));
    EXPECT_EQ(ShownValues(list), zeros) << file;
  }
}

TEST_F(RankingList, ShowsEachRankingRowAsTheFileHoldsIt) {
  RecordTable table;
  // Picked for the rounding: 123.456 becomes 123.5, whole numbers lose their decimals, and an
  // accuracy of 0.001 is cut to 0.
  const float values[kColumnCount][3] = {{300.0f, 250.5f, 96.7f}, {123.456f, 2.0f, 0.0f}, {100.0f, 99.5f, 0.001f}};
  for (int column = 0; column < kColumnCount; ++column)
    for (int place = 0; place < 3; ++place) table.At(column, kFirstRankRow + place) = values[column][place];
  table.At(kPointsColumn, 15) = 7.0f;  // beyond row 13: never shown
  ASSERT_TRUE(SaveRecordFile(table, PathOf("rank.dat")));
  // Emptied before the reload, so the values checked below can only come from the file.
  table = RecordTable{};  // what the list shows has been through the file

  RankingDialog list(InFile("rank.dat"));
  // Rounded as the results panel shows them; accuracy cut, so that only 100 reads as 100.
  EXPECT_EQ(ShownValues(list), QStringList({"300", "250.5", "96.7", "123.5", "2", "0", "100", "99.5", "0"}));
  for (int i = 0; i < 9; ++i) {
    const auto* value = Child<QLabel>(list, kValueLabels[i]);
    EXPECT_TRUE(value->alignment() & Qt::AlignLeft) << kValueLabels[i];
    EXPECT_EQ(value->font().pixelSize(), 19);
    EXPECT_EQ(TextColourOf(value).rgb(), kYellow);
  }
}

// Large and long values show whole, in smaller type only where rounding cannot shorten
// them enough; the file keeps what it holds.
TEST_F(RankingList, LargeAndLongValuesShowWhole) {
  RecordTable table;
  // Each column gets the same three values, which shows the two ways of shortening side by side.
  // Rounded to one decimal, 99999.99 becomes 100000 and 921.951 becomes 922; in the accuracy
  // column they are cut to 99999 and 921.9.
  const float values[3] = {99999.99f, 921.951219512195f, 100.0f};
  for (int column = 0; column < kColumnCount; ++column)
    for (int place = 0; place < 3; ++place) table.At(column, kFirstRankRow + place) = values[place];
  ASSERT_TRUE(SaveRecordFile(table, PathOf("rank.dat")));

  RankingDialog list(InFile("rank.dat"));
  EXPECT_EQ(ShownValues(list), QStringList({"100000", "922", "100", "100000", "922", "100", "99999", "921.9", "100"}));
  for (const char* name : kValueLabels) ExpectFigureFits(*Child<QLabel>(list, name));
  // These show 922, 100 and 921.9, short enough to keep the normal 19 pixels; the smaller type is
  // left for values that do not fit.
  for (const char* name : {"pointsRank2Label", "speedRank3Label", "accuracyRank2Label"}) {
    EXPECT_EQ(Child<QLabel>(list, name)->font().pixelSize(), 19) << name;  // fits in its own type
  }
  RecordTable reread;
  ASSERT_TRUE(LoadRecordFile(reread, kRecordRows, PathOf("rank.dat")));
  // A float near 922 is exact to about 0.00003, so this tolerance allows for the storage but not
  // for the shown 922: the rounding must not reach the file.
  EXPECT_NEAR(reread.At(kSpeedColumn, kFirstRankRow + 1), 921.951219512195, 1e-4);
}

TEST_F(RankingList, LooksAndOkClosesIt) {
  // No file is needed, as the headings, units and captions do not depend on the values.
  RankingDialog list(InFile("missing.dat"));
  EXPECT_EQ(list.windowTitle(), QStringLiteral("ランキング"));
  EXPECT_EQ(BackgroundOf(list), qRgb(0, 128, 0));
  ExpectLooks(list, {
                        {"pointsHeading", "＜ポイント＞", 19, true, kRed},
                        {"speedHeading", "＜タイプ速度＞", 19, true, kRed},
                        {"accuracyHeading", "＜正解率＞", 19, true, kRed},
                        {"pointsUnit", " (point) ", 19, true, kRed},
                        {"speedUnit", " (ｷｰ/min) ", 19, true, kRed},
                        {"accuracyUnit", " (％) ", 19, true, kRed},
                        {"pointsRank1Caption", " 1位：", 16, true, kBlue},
                        {"speedRank2Caption", " 2位：", 16, true, kBlue},
                        {"accuracyRank3Caption", " 3位：", 16, true, kBlue},
                        {"okButton", "OK", 24, true, kBlack},
                    });
  ExpectNothingCut(list);
  list.show();
  ClickOn(*Child(list, "okButton"));
  EXPECT_FALSE(list.isVisible());
}

// ---- clear confirmation -------------------------------------------------------------

TEST(ClearConfirmation, OnlyOkConfirms) {
  // clang-format off
  const struct {
    const char* how;
    // Each way out acts on the open dialog and must close it; the answerer below checks that and
    // passes on the result.
    std::function<void(ClearRecordsDialog&)> answer;
    bool confirmed;
  } cases[] = {
      {"OK", [](ClearRecordsDialog& d) { ClickOn(*Child(d, "clearRecordsButton")); }, true},
      {"キャンセル", [](ClearRecordsDialog& d) { ClickOn(*Child(d, "keepRecordsButton")); }, false},
      {"close box", [](ClearRecordsDialog& d) { d.close(); }, false},
      {"Escape", [](ClearRecordsDialog& d) { Key(d, Qt::Key_Escape); }, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    QString firstLine, secondLine, title;
    // ConfirmClear makes and runs its own dialog, so the test can reach it only through the
    // answerer. The guard has to live until that call returns, as do the strings the lambda fills.
    auto guard = SetModalAnswerer([&](QDialog& d) {
      // A cast to a reference throws if some other dialog turns up, where a pointer would need its
      // own check.
      auto& confirmation = dynamic_cast<ClearRecordsDialog&>(d);
      title = d.windowTitle();
      firstLine = Child<QLabel>(d, "whatIsClearedLabel")->text();
      secondLine = Child<QLabel>(d, "areYouSureLabel")->text();
      // The answerer stands in for the modal loop, which would have shown the dialog. Without this
      // the check that it was closed would pass without proving anything.
      d.show();
      c.answer(confirmation);
      EXPECT_FALSE(d.isVisible());
      return d.result();
    });
    EXPECT_EQ(ConfirmClear(nullptr, QStringLiteral("ランキングをクリアします")), c.confirmed);
    EXPECT_EQ(title, QStringLiteral("クリア確認"));
    EXPECT_EQ(firstLine, QStringLiteral("ランキングをクリアします"));
    EXPECT_EQ(secondLine, QStringLiteral("よろしいですか？"));
  }
}

TEST(ClearConfirmation, CancelHoldsTheFocusAndEnterPressesTheFocusedButton) {
  ClearRecordsDialog dialog;
  dialog.SetFirstLine(QStringLiteral("過去成績をクリアします"));
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  auto* cancel = Child<QPushButton>(dialog, "keepRecordsButton");
  auto* ok = Child<QPushButton>(dialog, "clearRecordsButton");
  // Clearing cannot be undone by a stray Enter: the focus starts on the button that keeps the
  // records, and OK is not the default button that Enter could fall back on.
  EXPECT_EQ(dialog.focusWidget(), cancel);
  EXPECT_FALSE(ok->isDefault());
  Key(*cancel, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);

  ClearRecordsDialog second;
  second.show();
  QApplication::setActiveWindow(&second);
  // One Tab moves from Cancel to OK. Return then has to press OK, which shows that Enter follows
  // the focus and is not tied to Cancel.
  Key(*Child(second, "keepRecordsButton"), Qt::Key_Tab);
  auto* secondOk = Child<QPushButton>(second, "clearRecordsButton");
  EXPECT_EQ(second.focusWidget(), secondOk);
  Key(*secondOk, Qt::Key_Return);
  EXPECT_EQ(second.result(), QDialog::Accepted);
}

TEST(ClearConfirmation, LooksAndBothFirstLinesFit) {
  // The first line is set by the caller, so the fit is checked with both texts.
  for (const char* firstLine : {"過去成績をクリアします", "ランキングをクリアします"}) {
    ClearRecordsDialog dialog;
    dialog.SetFirstLine(QString::fromUtf8(firstLine));
    EXPECT_EQ(BackgroundOf(dialog), qRgb(0, 128, 128));
    ExpectLooks(dialog, {
                            {"whatIsClearedLabel", firstLine, 21, true, kYellow},
                            {"areYouSureLabel", "よろしいですか？", 21, true, kYellow},
                            {"clearRecordsButton", "OK", 15, true, kBlack},
                            {"keepRecordsButton", "キャンセル", 13, true, kBlack},
                        });
    ExpectNothingCut(dialog);
  }
}

// ---- the ん setting -----------------------------------------------------------------

TEST(NSetting, ADialogResultIsTheNewModeOnlyWhenItIsAChoice) {
  // clang-format off
  const struct {
    // Plain numbers, so the table can hold results that are no choice, such as 3 and -1, and the
    // starting value 0, which is neither of the two choices. Picking the mode already set, 2 over
    // 2, still counts as applied.
    int result, nModeBefore, nModeAfter;
    bool applied;
  } cases[] = {
      {1, 2, 1, true}, {2, 0, 2, true}, {2, 2, 2, true},
      {0, 2, 2, false}, {0, 0, 0, false}, {3, 1, 1, false}, {-1, 2, 2, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    NSpelling nSpelling = static_cast<NSpelling>(c.nModeBefore);
    // The mode is passed by reference and changed in place. When the result is refused it must
    // keep its old value, 0 included.
    EXPECT_EQ(ApplyNSettingResult(c.result, nSpelling), c.applied) << c.result;
    EXPECT_EQ(static_cast<int>(nSpelling), c.nModeAfter) << c.result;
  }
}

TEST(NSetting, DialogOpensOnTheStoredChoiceAndOkAnswersTheSelectedOne) {
  const struct {
    int nSpelling;
    const char* selected;
    // The result is the number of the option and not just accepted or rejected. QDialog::Accepted
    // is also 1, so the case that answers 2 is the one that tells them apart. A stored 0 opens on
    // the first option, and OK then answers 1.
    int okResult;
  } cases[] = {{1, "alwaysDoubleNOption", 1}, {2, "doubleNBeforeVowelOption", 2}, {0, "alwaysDoubleNOption", 1}};
  for (const auto& c : cases) {
    NInputDialog dialog;
    dialog.PreselectNSpelling(static_cast<NSpelling>(c.nSpelling));
    EXPECT_TRUE(Child<QRadioButton>(dialog, c.selected)->isChecked()) << c.nSpelling;
    // Each isChecked counts as 0 or 1, so a sum of 1 means exactly one option is selected.
    EXPECT_EQ(Child<QRadioButton>(dialog, "alwaysDoubleNOption")->isChecked() +
                  Child<QRadioButton>(dialog, "doubleNBeforeVowelOption")->isChecked(),
              1);
    dialog.show();
    ClickOn(*Child(dialog, "okButton"));
    EXPECT_EQ(dialog.result(), c.okResult) << c.nSpelling;
    EXPECT_FALSE(dialog.isVisible());
  }
}

// The menu command's whole round: the setting cell gives nSpelling, the dialog opens on it,
// and its answer goes back into nSpelling and the cell.
TEST(NSetting, ChoosingInTheDialogReachesTheSettingCell) {
  enum Answer { kOkAsShown, kSecondThenOk, kFirstThenOk, kWindowManagerClose, kEscape };
  // clang-format off
  const struct {
    // The cell holds 0 for mode 1 and 1 for mode 2. Another value, such as 0.5, reads as mode 0:
    // OK then turns it into mode 1 and a cell of 0, while Escape leaves both 0 and 0.5 alone.
    float cell;
    Answer answer;
    int nSpelling;
    float cellAfter;
  } cases[] = {
      {0.0f, kOkAsShown, 1, 0.0f},   {1.0f, kOkAsShown, 2, 1.0f},
      {0.5f, kOkAsShown, 1, 0.0f},   {0.0f, kSecondThenOk, 2, 1.0f},
      {1.0f, kFirstThenOk, 1, 0.0f}, {1.0f, kWindowManagerClose, 2, 1.0f},
      {0.5f, kEscape, 0, 0.5f},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell << " answer " << c.answer);
    RecordTable table;
    table.At(kPointsColumn, kSettingRow) = c.cell;
    NSpelling nSpelling = NSpellingFromSettingCell(table);
    NInputDialog dialog;
    dialog.PreselectNSpelling(nSpelling);
    // Set before RunModal is called, and kept until the end of the loop body, so each case answers
    // with its own way out.
    auto guard = SetModalAnswerer([&](QDialog& d) {
      d.show();
      switch (c.answer) {
        case kSecondThenOk: ClickOn(*Child(d, "doubleNBeforeVowelOption")); break;
        case kFirstThenOk: ClickOn(*Child(d, "alwaysDoubleNOption")); break;
        case kWindowManagerClose: d.close(); break;
        case kEscape: Key(d, Qt::Key_Escape); break;
        case kOkAsShown: break;
      }
      // Selecting an option leaves the dialog open, so those cases still need OK. After a close or
      // Escape it is already gone, and clicking OK then could turn the refusal into a choice.
      if (d.isVisible()) ClickOn(*Child(d, "okButton"));
      EXPECT_FALSE(d.isVisible());
      return d.result();
    });
    // The cell is written only when the answer was a choice. Storing regardless would overwrite
    // the 0.5 of the Escape case.
    if (ApplyNSettingResult(RunModal(dialog), nSpelling)) StoreNSpellingInSettingCell(table, nSpelling);
    EXPECT_EQ(static_cast<int>(nSpelling), c.nSpelling);
    // Exact comparison is fine, as 0, 0.5 and 1 have no rounding error in a float.
    EXPECT_EQ(table.At(kPointsColumn, kSettingRow), c.cellAfter);
  }
}

TEST(NSetting, DialogLooks) {
  NInputDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("入力設定"));
  EXPECT_EQ(dialog.size(), QSize(347, 266));
  EXPECT_EQ(BackgroundOf(dialog), qRgb(0, 128, 128));
  // This dialog offers no close box, unlike the others here, but a window manager can still close
  // it, which the previous test covers.
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  ExpectLooks(dialog, {
                          {"headingLabel", "「ん」　の入力方法設定", 24, true, kBlue},
                          {"alwaysDoubleNOption", "いつでも　ｎ　二回押し", 21, true, kYellow},
                          {"doubleNBeforeVowelOption", "母音の前では　ｎ　二回押し", 19, true, kYellow},
                          {"singleNBeforeConsonantNote", "子音の前では　ｎ　一回押し", 19, true, kYellow},
                          {"okButton", "OK", 24, true, kBlack},
                      });
  // The box around the options has its own green background, apart from the dialog's.
  EXPECT_EQ(Child(dialog, "optionsBox")->palette().color(QPalette::Window).rgb(), qRgb(0, 128, 0));
  ExpectNothingCut(dialog);
}

}  // namespace
}  // namespace vroomtap
