// SPDX-License-Identifier: GPL-3.0-or-later
// The past-results chart and the romaji table editor, headless, each in a temporary
// working directory so the windows read and write their files by bare name.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/romaji_table.h"
#include "platform/modal_runner.h"
#include "session/session.h"
#include "windows/past_results_window.h"
#include "records/record_table.h"
#include "windows/romaji_table_editor.h"
#include "romaji_editor/editor_layout.h"
#include "tests/support/test_colours.h"

namespace vroomtap {
namespace {

using testing::kBlack;
using testing::kWhite;

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  static void Write(const char* name, const std::string& content) { std::ofstream(name, std::ios::binary) << content; }
  static std::string Read(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// ---- past-results chart ----

using PastResults = InTempDir;

// History rows 0..9 (points, speed, accuracy) as rank.dat holds them.
void WriteHistory(const float (&rows)[10][3]) {
  RecordTable table;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 3; ++c) table.At(c, r) = rows[r][c];
  }
  ASSERT_TRUE(SaveRecordFile(table));
}

// The table as the program would start with it: zeros without a rank.dat.
RecordTable RecordsInFile() {
  RecordTable table;
  (void)LoadRecordFile(table);
  return table;
}

// The chart area as shown, one pixel a chart pixel. On a high-DPI screen (these tests run
// again at 2x) every chart pixel must show as a whole block of one colour, exact and never
// smoothed; the blocks are then read back as the chart's pixels.
QImage Chart(PastResultsWindow& form) {
  const QImage shown = form.findChild<QWidget*>("chartArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int scale = qRound(shown.devicePixelRatio());
  if (scale == 1) return shown;
  QImage pixels(shown.width() / scale, shown.height() / scale, QImage::Format_RGB32);
  int blurred = 0;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) {
      const QRgb c = shown.pixel(x * scale, y * scale);
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) blurred += shown.pixel(x * scale + dx, y * scale + dy) != c;
      pixels.setPixel(x, y, c);
    }
  EXPECT_EQ(blurred, 0) << "device pixels that differ from their chart pixel";
  return pixels;
}

QLabel* Label(QWidget& form, const char* name) { return form.findChild<QLabel*>(name); }

// A marker centred at (cx, cy): the view's colour fills the 10-pixel box around it and
// nothing outside it, with a black ring between the fill and the white around.
void ExpectMarker(const QImage& image, int cx, int cy, QRgb colour) {
  SCOPED_TRACE(::testing::Message() << "marker at " << cx << "," << cy);
  int filled = 0;
  for (int y = cy - 15; y <= cy + 15; ++y) {
    for (int x = cx - 15; x <= cx + 15; ++x) {
      if (image.pixel(x, y) != (colour | kBlack)) continue;
      ++filled;
      EXPECT_TRUE(x >= cx - 5 && x <= cx + 4 && y >= cy - 5 && y <= cy + 4) << x << "," << y;
    }
  }
  EXPECT_GE(filled, 40);
  EXPECT_EQ(image.pixel(cx, cy - 3), colour | kBlack);  // the two fill seeds
  EXPECT_EQ(image.pixel(cx, cy + 3), colour | kBlack);
  EXPECT_EQ(image.pixel(cx, cy - 5), kBlack);  // ring, top and bottom
  EXPECT_EQ(image.pixel(cx, cy + 4), kBlack);
  EXPECT_EQ(image.pixel(cx, cy - 6), kWhite);
  EXPECT_EQ(image.pixel(cx, cy + 5), kWhite);
  // Along a row off the grid lines: fill, then ring, then white.
  int x = cx;
  while (image.pixel(x, cy - 2) == (colour | kBlack)) ++x;
  EXPECT_EQ(image.pixel(x, cy - 2), kBlack);
  EXPECT_EQ(image.pixel(x + 1, cy - 2), kWhite);
}

TEST_F(PastResults, NewestRunsMarkerSitsOnItsGridLineInEachView) {
  float rows[10][3] = {};
  for (auto& row : rows) {
    row[0] = 120;
    row[1] = 180;
    row[2] = 90;
  }
  rows[8][0] = 150;  // the last line runs along the grid line into the marker
  rows[9][0] = 150;
  rows[9][1] = 100;
  rows[9][2] = 50;
  rows[0][0] = 147;  // its upper fill seed lies on the grid line at y 205
  WriteHistory(rows);

  const RecordTable records = RecordsInFile();
  PastResultsWindow form(records);
  // clang-format off
  const struct {
    void (PastResultsWindow::*click)();
    int y;
    QRgb colour;
  } views[] = {
      {&PastResultsWindow::showPoints, 205, 0xFF0000},
      {&PastResultsWindow::showSpeed, 269, 0x008000},
      {&PastResultsWindow::showAccuracy, 205, 0x0000FF},
  };
  // clang-format on
  for (const auto& v : views) {
    (form.*v.click)();
    const QImage image = Chart(form);
    ExpectMarker(image, 485, v.y, v.colour);
    EXPECT_EQ(image.pixel(50, v.y), kBlack) << "grid line through the marker";
  }
  // The frame comes last: the marker was filled whole before the grid line crossed it.
  form.showPoints();
  EXPECT_EQ(Chart(form).pixel(80, 204), 0xFFFF0000);
}

TEST_F(PastResults, ButtonsAndLabelsFollowTheChosenView) {
  const RecordTable records = RecordsInFile();
  PastResultsWindow form(records);
  auto* b1 = form.findChild<QPushButton*>("pointsButton");
  auto* b2 = form.findChild<QPushButton*>("speedButton");
  auto* b3 = form.findChild<QPushButton*>("accuracyButton");
  EXPECT_TRUE(b1->isEnabled() && b2->isEnabled() && b3->isEnabled());
  EXPECT_TRUE(Label(form, "latestRunLabel")->isHidden());
  EXPECT_TRUE(Label(form, "fiftyPercentLabel")->isHidden());
  EXPECT_TRUE(Label(form, "headingLabel")->text().isEmpty());

  // clang-format off
  const struct {
    void (PastResultsWindow::*click)();
    QPushButton* pressed;
    QString heading;
    QColor colour;
    QString unit;
    int topValueY;
    QString topValue;
    QString secondValue;
    bool fifty;
  } views[] = {
      {&PastResultsWindow::showSpeed, b2, "<タイプスピード>", QColor(0, 128, 0), "(ｷｰ/min)", 115, "300", "200", false},
      {&PastResultsWindow::showAccuracy, b3, "<正解率>", QColor(0, 0, 255), "(％)", 72, "100", " ", true},
      {&PastResultsWindow::showPoints, b1, "<得点>", QColor(255, 0, 0), "(point)", 72, "300", "200", false},
  };
  // clang-format on
  for (const auto& v : views) {
    SCOPED_TRACE(v.heading.toStdString());
    (form.*v.click)();
    for (QPushButton* b : {b1, b2, b3}) EXPECT_EQ(b->isEnabled(), b != v.pressed);
    EXPECT_EQ(Label(form, "headingLabel")->text(), v.heading);
    EXPECT_EQ(Label(form, "headingLabel")->palette().color(QPalette::WindowText), v.colour);
    EXPECT_EQ(Label(form, "unitLabel")->text(), v.unit);
    EXPECT_EQ(Label(form, "topValueLabel")->y(), v.topValueY);
    EXPECT_EQ(Label(form, "topValueLabel")->text(), v.topValue);
    EXPECT_EQ(Label(form, "secondValueLabel")->text(), v.secondValue);
    EXPECT_EQ(Label(form, "zeroValueLabel")->text(), "0");
    EXPECT_FALSE(Label(form, "latestRunLabel")->isHidden());
    EXPECT_EQ(Label(form, "runsAgo9Label")->text(), "９回前");
    EXPECT_EQ(Label(form, "fiftyPercentLabel")->isHidden(), !v.fifty);
    // The value axis' figures end before the frame's left line at x 50.
    for (const char* name :
         {"topValueLabel", "secondValueLabel", "thirdValueLabel", "zeroValueLabel", "fiftyPercentLabel"}) {
      const QLabel* label = Label(form, name);
      EXPECT_LE(label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text()), 50) << name;
    }
  }
}

TEST_F(PastResults, NothingIsDrawnUntilAViewIsChosenAndARepaintShowsTheChartAgain) {
  const RecordTable records = RecordsInFile();
  PastResultsWindow form(records);
  const QImage before = Chart(form);
  EXPECT_EQ(before.pixel(50, 355), kWhite);
  EXPECT_EQ(before.pixel(485, 355), kWhite);

  form.showPoints();
  // Every grab paints the box anew, as uncovering the window does.
  for (int repaint = 0; repaint < 2; ++repaint) {
    const QImage image = Chart(form);
    EXPECT_EQ(image.pixel(50, 355), kBlack);
    EXPECT_EQ(image.pixel(300, 55), kBlack);
  }
}

TEST_F(PastResults, AnEmptyHistoryLiesOnTheBottomLine) {
  const RecordTable records;  // as with no rank.dat at all: ten zeros
  PastResultsWindow form(records);
  form.showSpeed();
  const QImage image = Chart(form);
  for (int i = 0; i < 10; ++i) {
    const int x = 80 + 45 * i;
    EXPECT_EQ(image.pixel(x, 352), 0xFF008000) << i;
    EXPECT_EQ(image.pixel(x, 358), 0xFF008000) << i;
    EXPECT_EQ(image.pixel(x, 355), kBlack) << i;
    EXPECT_EQ(image.pixel(x, 349), kWhite) << i;
  }
  EXPECT_EQ(image.pixel(62, 355), kBlack);  // the line runs along the frame
}

// Pixels of a colour in the rows top..bottom of the chart.
int CountColour(const QImage& image, QRgb colour, int top, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == (colour | kBlack);
  return count;
}

TEST_F(PastResults, ValuesBeyondTheScaleStayInTheFrameMarkedWithTheirFigure) {
  float rows[10][3] = {};
  rows[9][0] = 567.7f;  // above: marked at the top edge, the line cut there
  rows[7][0] = 352;     // straddled the top edge once
  rows[9][1] = 1e30f;   // wild
  rows[9][2] = -100;    // below the frame
  WriteHistory(rows);
  const RecordTable records = RecordsInFile();
  PastResultsWindow form(records);

  // A marker on an edge: filled in the view's colour, the frame over it, and its ring's
  // outer row black with white beyond. (Its figure beside it is in the same colour, so the
  // whole-box check of ExpectMarker does not apply.)
  auto expectOnEdge = [](const QImage& image, int cx, int cy, QRgb colour) {
    SCOPED_TRACE(::testing::Message() << "marker on the edge at " << cx << "," << cy);
    EXPECT_EQ(image.pixel(cx, cy - 3), colour | kBlack);
    EXPECT_EQ(image.pixel(cx, cy + 3), colour | kBlack);
    EXPECT_EQ(image.pixel(cx, cy), kBlack);
    const bool top = cy == 55;
    EXPECT_EQ(image.pixel(cx, top ? cy - 5 : cy + 4), kBlack);
    EXPECT_EQ(image.pixel(cx, top ? cy - 6 : cy + 5), kWhite);
  };

  form.showPoints();
  QImage image = Chart(form);
  expectOnEdge(image, 485, 55, 0xFF0000);
  expectOnEdge(image, 395, 55, 0xFF0000);
  // Above the markers on the top edge nothing is drawn: the heading and the buttons stay clear.
  EXPECT_EQ(CountColour(image, kBlack, 0, 49), 0);
  EXPECT_EQ(CountColour(image, 0xFF0000, 0, 49), 0);
  // The figure under the newest marker, in the view's colour; none under the others.
  EXPECT_GT(CountColour(image.copy(460, 61, 50, 20), 0xFF0000, 0, 19), 10);
  EXPECT_EQ(CountColour(image.copy(100, 61, 250, 40), 0xFF0000, 0, 39), 0);

  form.showSpeed();
  image = Chart(form);
  expectOnEdge(image, 485, 55, 0x008000);
  EXPECT_EQ(CountColour(image, kBlack, 0, 49), 0);
  // The line up to it leaves the plot at the top edge, not above it.
  EXPECT_EQ(image.pixel(440, 200), kBlack);
  EXPECT_GT(CountColour(image.copy(455, 61, 60, 20), 0x008000, 0, 19), 10);

  form.showAccuracy();
  image = Chart(form);
  expectOnEdge(image, 485, 355, 0x0000FF);
  EXPECT_EQ(CountColour(image, kBlack, 361, 384), 0);
  EXPECT_GT(CountColour(image.copy(460, 330, 50, 19), 0x0000FF, 0, 18), 10);  // above it
}

// ---- romaji table editor ----

class RomajiEditor : public InTempDir {
 protected:
  // Message boxes: what the session tells about roma.dat, and over which window.
  std::vector<QString> told_;
  std::vector<QWidget*> toldOver_;
  ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
    if (box) told_.push_back(box->text());
    if (box) toldOver_.push_back(box->parentWidget());
    return int(QMessageBox::Ok);
  });

  static QLineEdit* Box(QWidget& form, int n) {
    return form.findChild<QLineEdit*>(QStringLiteral("romajiBox_%1").arg(n));
  }
  static QLabel* Kana(QWidget& form, int n) { return form.findChild<QLabel*>(QStringLiteral("kanaLabel_%1").arg(n)); }
  static QWidget* Page1(QWidget& form) { return form.findChild<QWidget*>("firstPage"); }

  static std::string OnePerLine(const KanaKeyTable& texts) {
    std::string out;
    for (const std::string& t : texts) out += t + "\n";
    return out;
  }
  static KanaKeyTable FreshLoad() {
    RomajiFileEntries table = DefaultRomajiFileEntries();
    EXPECT_TRUE(LoadRomajiTable(table));
    return KanaKeyTableOf(table);
  }
};

TEST_F(RomajiEditor, ClosingWithoutEditsRewritesTheSameTextsOnePerLine) {
  KanaKeyTable texts = DefaultKanaKeyTable();
  texts[0] = "\x82\xA0";  // あ, shown as kana
  texts[10] = "\x80x";    // not Shift-JIS: shown with a replacement mark, kept as bytes
  texts[120] = "\x81\x42";
  texts[121] = "\x81\x41";
  texts[122] = "--";
  // Several per line, blank lines, tabs, and tokens after the 123rd.
  std::string scattered;
  for (int i = 0; i < kRomajiEntryCount; ++i) scattered += texts[i] + (i % 3 == 2 ? "\n\n" : "\t ");
  Write("roma.dat", scattered + "extra more\n");

  {
    Session session;
    RomajiTableEditor form(session);
    EXPECT_EQ(Box(form, 1)->text(), "あ");
    EXPECT_TRUE(Page1(form)->isVisibleTo(&form));
    form.show();
    EXPECT_TRUE(form.close());  // the close box
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Read("roma.dat"), OnePerLine(texts));
    Write("roma.dat", "changed after close\n");
  }
  // The destruction wrote nothing different from what closing wrote (here: nothing).
  EXPECT_EQ(Read("roma.dat"), "changed after close\n");
}

TEST_F(RomajiEditor, WithoutAFileTheShippedTableIsShownAndWritten) {
  Session session;
  RomajiTableEditor form(session);
  EXPECT_EQ(Box(form, 46)->text(), "nn");
  form.finishEditing();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Read("roma.dat"), OnePerLine(DefaultKanaKeyTable()));
}

TEST_F(RomajiEditor, AChangedBoxChangesOnlyItsEntry) {
  KanaKeyTable texts = DefaultKanaKeyTable();
  texts[120] = "!!";
  Write("roma.dat", OnePerLine(texts));
  const KanaKeyTable before = FreshLoad();
  {
    Session session;
    RomajiTableEditor form(session);
    Box(form, 9)->setText("kyi");  // き
    form.finishEditing();
  }
  KanaKeyTable expected = before;
  expected[6] = "kyi";
  EXPECT_EQ(FreshLoad(), expected);

  Session session;

  RomajiTableEditor again(session);
  EXPECT_EQ(Box(again, 9)->text(), "kyi");
}

TEST_F(RomajiEditor, TurningPagesKeepsTheTexts) {
  Session session;
  RomajiTableEditor form(session);
  Box(form, 1)->setText("aa");
  form.showNextPage();
  EXPECT_FALSE(Page1(form)->isVisibleTo(&form));
  EXPECT_TRUE(Box(form, 69)->isVisibleTo(&form));  // きゃ
  EXPECT_FALSE(Box(form, 1)->isVisibleTo(&form));
  Box(form, 69)->setText("kixya");
  form.showPreviousPage();
  EXPECT_TRUE(Page1(form)->isVisibleTo(&form));
  EXPECT_EQ(Box(form, 1)->text(), "aa");
  form.finishEditing();
  const KanaKeyTable saved = FreshLoad();
  EXPECT_EQ(saved[0], "aa");
  EXPECT_EQ(saved[71], "kixya");
}

TEST_F(RomajiEditor, ARefusedTextKeepsTheWindowOpenMarkedAndTheFileUntouched) {
  enum Way { kFinishButton, kCloseBox, kEscape };
  // clang-format off
  const struct {
    QString text;
    int box;
    int startPage;
    Way way;
  } cases[] = {
      {"", 9, 1, kFinishButton},
      {"a b", 120, 1, kCloseBox},                            // ヴぉ: page 2 is turned to
      {QString(20, QChar('x')), 46, 2, kFinishButton},       // ん: back to page 1
      {QStringLiteral("ka한"), 69, 2, kEscape},              // no Shift-JIS form
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    Write("roma.dat", OnePerLine(DefaultKanaKeyTable()));
    const std::string before = Read("roma.dat");
    {
      Session session;
      RomajiTableEditor form(session);
      form.show();
      if (c.startPage == 2) form.showNextPage();
      QLineEdit* box = Box(form, c.box);
      box->setText(c.text);
      Box(form, 2)->setText("yi");  // a good edit beside it is not written either
      switch (c.way) {
        case kFinishButton: form.finishEditing(); break;
        case kCloseBox: EXPECT_FALSE(form.close()); break;
        case kEscape: form.reject(); break;
      }
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(Read("roma.dat"), before);

      const int page = EditorBoxes()[EditorEntryOfBox(c.box)].page;
      EXPECT_EQ(Page1(form)->isVisibleTo(&form), page == 1);
      EXPECT_EQ(form.focusWidget(), box);
      EXPECT_GT(box->palette().color(QPalette::Base).red(), 200);
      EXPECT_LT(box->palette().color(QPalette::Base).green(), 120);
      EXPECT_FALSE(box->toolTip().isEmpty());
      EXPECT_EQ(Box(form, 2)->palette().color(QPalette::Base), QColor(Qt::white));
      auto* note = form.findChild<QLabel*>("refusalNote");
      EXPECT_TRUE(note->isVisibleTo(&form));
      EXPECT_TRUE(note->text().contains("赤い欄"));
    }
    // Let go while refused: still nothing written.
    EXPECT_EQ(Read("roma.dat"), before);
  }
}

// A box holding what no key can type is marked from the start, in a colour of its own and
// with a note, but does not hold the window: the file keeps what it had. Mended, the mark
// goes; typed in again, it comes back.
TEST_F(RomajiEditor, AnEntryNoKeyCanTypeIsMarkedAndKeptAsItIs) {
  KanaKeyTable texts = DefaultKanaKeyTable();
  texts[0] = "a\x82\xA0";  // a and a full-width あ
  texts[1] = "\xB2";       // ｲ, a kana keyboard's key
  Write("roma.dat", OnePerLine(texts));
  const auto marked = [](QLineEdit* box) {
    const QColor base = box->palette().color(QPalette::Base);
    return base != QColor(Qt::white) && base.green() > 150 && !box->toolTip().isEmpty();
  };
  {
    Session session;
    RomajiTableEditor form(session);
    form.show();
    EXPECT_TRUE(marked(Box(form, 1)));
    EXPECT_FALSE(marked(Box(form, 2)));
    EXPECT_FALSE(marked(Box(form, 3)));
    const QString before = Box(form, 3)->text();
    Box(form, 3)->setText(before + QStringLiteral("う"));
    EXPECT_TRUE(marked(Box(form, 3)));
    Box(form, 3)->setText(before);
    EXPECT_FALSE(marked(Box(form, 3)));
    form.finishEditing();
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(Read("roma.dat"), OnePerLine(texts));
}

TEST_F(RomajiEditor, MendingTheMarkedBoxLetsTheWindowClose) {
  Session session;
  RomajiTableEditor form(session);
  form.show();
  QLineEdit* box = Box(form, 9);
  box->setText("k i");
  form.finishEditing();
  ASSERT_TRUE(form.isVisible());
  box->setText("ki2");
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_FALSE(form.findChild<QLabel*>("refusalNote")->isVisibleTo(&form));
  form.finishEditing();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(FreshLoad()[6], "ki2");
}

// Each letter in a box reads as one: thickened into bold the proportional face's f runs
// into an i after it, which reads as the fi ligature. The text keeps clear of the box's
// edges, the widest text of the shipped table too.
TEST_F(RomajiEditor, BoxLettersStandApartAndClearOfTheEdges) {
  Session session;
  RomajiTableEditor form(session);
  form.show();
  QLineEdit* box = Box(form, EditorBoxes()[0].box);
  box->clearFocus();
  const auto shown = [box](const char* text) {
    box->setText(QString::fromLatin1(text));
    return box->grab().toImage();
  };
  const QImage empty = shown("");
  const double scale = empty.devicePixelRatio();
  // The columns of a text's ink; the frame's columns are dark in the empty box too.
  const auto inkColumns = [&empty](const QImage& image) {
    std::vector<bool> ink(image.width());
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 128 && qGray(empty.pixel(x, y)) >= 128) ink[x] = true;
      }
    }
    return ink;
  };
  const std::vector<bool> fi = inkColumns(shown("fi"));

  const auto f = std::find(fi.begin(), fi.end(), true);
  const auto gap = std::find(f, fi.end(), false);
  EXPECT_NE(std::find(gap, fi.end(), true), fi.end()) << "f and i run into each other";

  // The white inside the frame, along the middle row.
  const int middle = empty.height() / 2;
  int left = 0, right = empty.width() - 1;
  while (left < right && qGray(empty.pixel(left, middle)) < 250) ++left;
  while (right > left && qGray(empty.pixel(right, middle)) < 250) --right;
  // The widest text of the shipped table.
  QString widest;
  for (const std::string& text : DefaultKanaKeyTable()) {
    const QString shownText = QString::fromStdString(text);
    if (QFontMetrics(box->font()).horizontalAdvance(shownText) > QFontMetrics(box->font()).horizontalAdvance(widest)) {
      widest = shownText;
    }
  }
  for (const QByteArray& text : {QByteArray("l"), widest.toLatin1()}) {
    const std::vector<bool> ink = inkColumns(shown(text.constData()));
    const int from = static_cast<int>(std::find(ink.begin(), ink.end(), true) - ink.begin());
    const int to = static_cast<int>(ink.rend() - std::find(ink.rbegin(), ink.rend(), true)) - 1;
    ASSERT_LT(from, empty.width()) << text.constData();
    EXPECT_GE((from - left) / scale, 3) << text.constData() << ": ink from " << from << ", white from " << left;
    EXPECT_GE((right - to) / scale, 1) << text.constData() << ": ink to " << to << ", white to " << right;
  }
}

TEST_F(RomajiEditor, EachBoxHasItsKanaBesideItOnItsPage) {
  Session session;
  RomajiTableEditor form(session);
  QWidget* pages[] = {nullptr, form.findChild<QWidget*>("firstPage"), form.findChild<QWidget*>("secondPage")};
  for (const EditorBox& b : EditorBoxes()) {
    SCOPED_TRACE(b.box);
    QLineEdit* box = Box(form, b.box);
    QLabel* kana = Kana(form, b.box);
    ASSERT_TRUE(box && kana);
    EXPECT_EQ(box->parentWidget(), pages[b.page]);
    EXPECT_EQ(kana->parentWidget(), pages[b.page]);
    EXPECT_EQ(box->size(), QSize(40, 24));
    EXPECT_EQ(kana->text(), QString::fromUtf8(b.kana));
    EXPECT_EQ(kana->y(), box->y());
    const int gap = box->x() - kana->x();
    EXPECT_TRUE(gap >= 24 && gap <= 32) << gap;
  }
  // 変更終了 lies on the window itself, in front of both pages.
  EXPECT_EQ(form.findChild<QPushButton*>("finishButton")->parentWidget(), &form);
}

// A table that cannot be written keeps the window open once, with the edits, saying
// why; closed again it goes, and the session keeps the edits for the next save.
TEST_F(RomajiEditor, ATableThatCannotBeWrittenKeepsTheWindowOpenOnceWithTheEdits) {
  std::filesystem::create_directory("roma.dat");  // in the way of the file
  Session session;
  {
    RomajiTableEditor form(session);
    form.setWindowModality(Qt::ApplicationModal);  // as the practice window opens it
    form.show();
    Box(form, 1)->setText("aa");
    form.finishEditing();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Box(form, 1)->text(), "aa");
    auto* note = form.findChild<QLabel*>("refusalNote");
    EXPECT_TRUE(note->isVisibleTo(&form));
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("roma.dat を保存できません"))) << note->text().toStdString();
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_TRUE(told_[0].startsWith(QStringLiteral("roma.dat を保存できませんでした")));
    EXPECT_EQ(toldOver_[0], &form) << "the box is a window of its own, not over the editor";

    form.finishEditing();
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(told_.size(), 1u);
  EXPECT_EQ(session.romajiTexts()[0], "aa");
  std::filesystem::remove("roma.dat");
  session.SaveBeforeExit(nullptr);
  EXPECT_EQ(FreshLoad()[0], "aa");
}

}  // namespace
}  // namespace vroomtap
