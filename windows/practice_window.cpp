#include "windows/practice_window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "windows/n_input_dialog.h"
#include "core/n_setting.h"
#include "windows/game_window.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/canvas.h"
#include "platform/clickable_panel.h"
#include "platform/clock_random.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/keys.h"
#include "platform/modal_runner.h"
#include "platform/road_view.h"
#include "platform/shift_jis.h"
#include "platform/tick_counter.h"
#include "windows/about_dialog.h"
#include "windows/mode_choice_dialog.h"
#include "windows/lesson_choice_dialog.h"
#include "practice/control_states.h"
#include "windows/clear_records_dialog.h"
#include "windows/past_results_window.h"
#include "windows/result_notice.h"
#include "windows/ranking_dialog.h"
#include "windows/romaji_table_editor.h"
#include "ui_practice_window.h"

namespace vroomtap {
namespace {

// The flash asks for the shortest timer there is; the six steps at this pace take about
// a third of a second, each yellow phase long enough to be seen, and are over before the
// next key of a fast typist.
constexpr int kFlashStepMs = 60;

const QColor kChasePanelYellow(255, 255, 150);

// Item label sizes come in points; the window is laid out at 96 dots per inch.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QPixmap Picture(const char* name) {
  return QPixmap::fromImage(LoadBitmapResource(QString::fromLatin1(name)));
}

void SetGlyphs(BitmapButton* button, const char* name) {
  const ButtonGlyphs glyphs = LoadButtonGlyphs(QString::fromLatin1(name));
  button->setGlyphs(glyphs.up, glyphs.disabled, glyphs.pressed);
}


}  // namespace

QString ApplicationHelpFile() {
  const QVariant file = qApp ? qApp->property("helpFile") : QVariant();
  return file.isValid() ? file.toString() : QString::fromLatin1(kHelpFile);
}


PracticeWindow::PracticeWindow(TickSource ticks, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::PracticeWindow>()),
      ticks_(ticks ? std::move(ticks) : TickSource(TickCountMs)),
      random_(MakeClockSeededRandom()),
      romajiTable_(DefaultRomajiTable()),
      tickLog_(TickLogOn()) {
  setFont(PGothicFont(12));  // also makes the Japanese faces known before the form asks
  ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(189, 169);
  DisableInputMethod(this);
  DisableInputMethod(ui->centralwidget);
  ui->centralwidget->setFocusPolicy(Qt::StrongFocus);
  ui->Label9->raise();  // over the road

  Timer1 = MakeWindowTimer(this, "Timer1", kTickMs, Qt::PreciseTimer);
  Timer2 = MakeWindowTimer(this, "Timer2", kFlashStepMs);
  connect(Timer1, &QTimer::timeout, this, &PracticeWindow::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &PracticeWindow::Timer2Timer);
  ConnectCommands();

  LoadPictures();
  LoadRomajiTable(romajiTable_);
  romajiTexts_ = RomajiTextsOf(romajiTable_);
  LoadRecordFile(records_);
  ui->Panel2->setColor(kChasePanelYellow);
  settings_.nMode = NModeFromSettingCell(records_);

  ui->PaintBox1->setFrame(&road_.frameBuffer);
  ui->PaintBox1->onPaint = [this] {
    if (!frameFromTick_ && !run_.InRun()) ComposeIdleFrame();
    frameFromTick_ = false;
    if (tickLog_ && !firstFrameLogged_) {
      firstFrameLogged_ = true;
      std::fprintf(stderr, "vroomtap frame %lld\n", static_cast<long long>(TickCountMs()));
    }
  };
  ComposeIdleFrame();

  BindLabels();
  ShowView();
  ApplyControlStates();
  if (tickLog_) std::fprintf(stderr, "vroomtap created %lld\n", static_cast<long long>(TickCountMs()));
}

PracticeWindow::~PracticeWindow() { FormDestroy(); }

void PracticeWindow::LoadPictures() {
  ui->Image19->setPixmap(Picture("practice_background"));
  SetRoadPicture(road_, LoadBitmapResource(QStringLiteral("practice_road")));
  sprites_ = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));

  SetGlyphs(ui->Button7, "button/lesson");
  SetGlyphs(ui->Button6, "button/practice");
  SetGlyphs(ui->Button5, "button/game");
  SetGlyphs(ui->Button1, "button/start");
  SetGlyphs(ui->Button2, "button/level1");
  SetGlyphs(ui->Button3, "button/level2");
  SetGlyphs(ui->Button4, "button/level3");

  const struct {
    QLabel* image;
    const char* picture;
  } captions[] = {
      {ui->Image1, "caption/mode.png"},           {ui->Image14, "caption/level.png"},
      {ui->Image2, "caption/result_points.png"},  {ui->Image3, "caption/result_speed.png"},
      {ui->Image4, "caption/result_misses.png"},  {ui->Image5, "caption/result_accuracy.png"},
      {ui->Image6, "caption/unit_point.png"},     {ui->Image7, "caption/unit_keys_per_min.png"},
      {ui->Image8, "caption/unit_keys.png"},      {ui->Image9, "caption/unit_percent.png"},
      {ui->Image10, "caption/chase_speed.png"},   {ui->Image11, "caption/unit_kmh.png"},
      {ui->Image12, "caption/chase_distance.png"}, {ui->Image13, "caption/chase_culprit.png"},
  };
  for (const auto& caption : captions) {
    caption.image->setPixmap(Picture(caption.picture));
  }
}

void PracticeWindow::ConnectCommands() {
  const struct {
    QAction* item;
    void (PracticeWindow::*handler)();
  } items[] = {
      {ui->K3, &PracticeWindow::Button1Click}, {ui->KS1, &PracticeWindow::KS1Click},   {ui->K2, &PracticeWindow::K2Click},
      {ui->K24, &PracticeWindow::K24Click},    {ui->K14, &PracticeWindow::K14Click},   {ui->K15, &PracticeWindow::K15Click},
      {ui->K8, &PracticeWindow::K8Click},      {ui->K9, &PracticeWindow::K9Click},     {ui->K10, &PracticeWindow::K10Click},
      {ui->K19, &PracticeWindow::K19Click},    {ui->K16, &PracticeWindow::K16Click},   {ui->K17, &PracticeWindow::K17Click},
      {ui->K18, &PracticeWindow::K18Click},    {ui->K23, &PracticeWindow::K23Click},   {ui->K20, &PracticeWindow::K20Click},
      {ui->K22, &PracticeWindow::K22Click},    {ui->K5, &PracticeWindow::K5Click},     {ui->K25, &PracticeWindow::K25Click},
      {ui->K12, &PracticeWindow::K12Click},    {ui->K26, &PracticeWindow::K26Click},   {ui->KC1, &PracticeWindow::KC1Click},
      {ui->K27, &PracticeWindow::K27Click},    {ui->K30, &PracticeWindow::K30Click},   {ui->KA1, &PracticeWindow::KA1Click},
  };
  for (const auto& entry : items) {
    connect(entry.item, &QAction::triggered, this, [this, handler = entry.handler] { (this->*handler)(); });
  }
  // A button and the menu item it mirrors share one handler.
  const struct {
    BitmapButton* button;
    void (PracticeWindow::*handler)();
  } buttons[] = {
      {ui->Button1, &PracticeWindow::Button1Click}, {ui->Button2, &PracticeWindow::K8Click},
      {ui->Button3, &PracticeWindow::K9Click},      {ui->Button4, &PracticeWindow::K10Click},
      {ui->Button5, &PracticeWindow::K15Click},     {ui->Button6, &PracticeWindow::K14Click},
      {ui->Button7, &PracticeWindow::K24Click},
  };
  for (const auto& entry : buttons) {
    connect(entry.button, &QAbstractButton::clicked, this, [this, handler = entry.handler] { (this->*handler)(); });
  }
}

void PracticeWindow::BindLabels() {
  labels_ = {
      {ui->Label5, &PracticeView::label5, true, true, {}, false},
      {ui->Label6, &PracticeView::label6, true, true, {}, false},
      {ui->Label7, &PracticeView::label7, true, true, {}, false},
      {ui->Label8, &PracticeView::label8, false, false, {}, false},
      {ui->Label9, &PracticeView::label9, false, false, {}, false},
      {ui->Label27, &PracticeView::label27, false, true, {}, false},
      {ui->Label14, &PracticeView::label14, false, false, {}, false},
      {ui->Label15, &PracticeView::label15, false, false, {}, false},
      {ui->Label16, &PracticeView::label16, false, true, {}, false},
      {ui->Label17, &PracticeView::label17, false, false, {}, false},
      {ui->Label18, &PracticeView::label18, false, true, {}, false},
      {ui->Label21, &PracticeView::label21, false, false, {}, false},
      {ui->Label30, &PracticeView::label30, false, true, {}, false},
  };
  for (LabelBinding& binding : labels_) {
    // A word that happens to look like markup is still shown as it is.
    binding.label->setTextFormat(Qt::PlainText);
  }
}

// Copies the run's view into the widgets; a caption is decoded only when it changed.
void PracticeWindow::ShowView() {
  const PracticeView& view = run_.view;
  for (LabelBinding& binding : labels_) {
    const LabelView& shown = view.*binding.field;
    if (!binding.current || shown.caption != binding.shown) {
      binding.shown = shown.caption;
      binding.current = true;
      binding.label->setText(binding.shiftJis ? FromShiftJis(shown.caption)
                                              : QString::fromStdString(shown.caption));
      if (binding.autoSize) binding.label->adjustSize();
    }
    if (binding.label->isHidden() == shown.visible) binding.label->setVisible(shown.visible);
  }
  ApplyItemLayout();
  SetKeyPreview(view.keyPreview);
}

namespace {

// A long item must not run past its panel, or the learner cannot see the keys at its
// end: its type shrinks until the whole line fits.
int FittingPixelSize(const QLabel& label, int pixels, int left) {
  const int room = label.parentWidget()->width() - left - 4;
  QFont font = label.font();
  for (; pixels > 12; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(label.text()) <= room) break;
  }
  return pixels;
}

}  // namespace

void PracticeWindow::ApplyItemLayout() {
  const PracticeView& view = run_.view;
  const struct {
    QLabel* label;
    const ItemLabelLayout& layout;
  } items[] = {{ui->Label5, view.layout5}, {ui->Label6, view.layout6}, {ui->Label7, view.layout7}};
  for (const auto& item : items) {
    const int pixels = FittingPixelSize(*item.label, PointsToPixels(item.layout.fontPoints), item.layout.left);
    if (item.label->x() == item.layout.left && item.label->font().pixelSize() == pixels) continue;
    QFont font = item.label->font();
    font.setPixelSize(pixels);
    item.label->setFont(font);
    item.label->move(item.layout.left, item.label->y());
    item.label->adjustSize();
  }
}

void PracticeWindow::ApplyControlStates() {
  const ControlStates c = ControlStatesFor(settings_, run_.InRun());
  ui->K3->setEnabled(c.k3);
  ui->Button1->setEnabled(c.button1);
  ui->KS1->setEnabled(c.ks1);
  ui->K2->setEnabled(c.k2);
  ui->K29->menuAction()->setEnabled(c.k29);
  ui->K13->menuAction()->setEnabled(c.k13);
  ui->K4->menuAction()->setEnabled(c.k4);
  ui->K7->menuAction()->setEnabled(c.k7);
  ui->K11->menuAction()->setEnabled(c.k11);
  ui->KC1->setEnabled(c.kc1);
  ui->K27->setEnabled(c.k27);
  ui->Button2->setEnabled(c.button2);
  ui->Button3->setEnabled(c.button3);
  ui->Button4->setEnabled(c.button4);
  ui->Button5->setEnabled(c.button5);
  ui->Button6->setEnabled(c.button6);
  ui->Button7->setEnabled(c.button7);

  ui->K24->setChecked(c.k24);
  ui->K14->setChecked(c.k14);
  ui->K15->setChecked(c.k15);
  ui->K8->setChecked(c.k8);
  ui->K9->setChecked(c.k9);
  ui->K10->setChecked(c.k10);
  ui->K19->setChecked(c.k19);
  ui->K16->setChecked(c.k16);
  ui->K17->setChecked(c.k17);
  ui->K18->setChecked(c.k18);
  ui->K23->setChecked(c.k23);
  ui->K20->setChecked(c.k20);
  ui->K22->setChecked(c.k22);
}

// Key preview: while a run takes keys, every key typed anywhere in this window comes
// here first, whichever control has the focus.
void PracticeWindow::SetKeyPreview(bool on) {
  if (on == keyPreview_) return;
  keyPreview_ = on;
  if (on) {
    qApp->installEventFilter(this);
    ui->centralwidget->setFocus();
  } else {
    qApp->removeEventFilter(this);
  }
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (keyPreview_ && event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      const int key = KeyEventToChar(*static_cast<QKeyEvent*>(event));
      if (key >= 0) {
        FormKeyPress(key);
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void PracticeWindow::FormCreate() {
  ModeChoiceDialog modeSelection(this);
  const int mode = RunModal(modeSelection);
  if (tickLog_) std::fprintf(stderr, "vroomtap mode %lld\n", static_cast<long long>(TickCountMs()));
  switch (mode) {
    case kLessonMode:
    case kComprehensiveMode:
      settings_.playMode = mode;
      setWindowTitle(QString::fromUtf8(WindowCaption(mode)));
      ApplyControlStates();
      break;
    case kGameMode:
      settings_.playMode = kGameMode;
      ApplyControlStates();
      OpenGameWindow();
      break;
    default:
      break;  // the dialog offers no other way out; the form's own state stands
  }
}

void PracticeWindow::Button1Click() {
  if (run_.InRun()) return;
  ui->Label8->setVisible(false);
  for (BitmapButton* button : {ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5,
                               ui->Button6, ui->Button7}) {
    button->setEnabled(false);
  }
  if (IsLessonMode(settings_)) {
    LessonChoiceDialog lessonSelection(this);
    ChooseLesson(settings_, RunModal(lessonSelection));
  }
  // A file that cannot be read leaves the previous run's items in place.
  ReadWordFile(WordFileFor(settings_), wordList_);
  run_.StartPracticeRun(settings_, wordList_, romajiTexts_, random_);
  frameFromTick_ = false;
  ShowView();
  ApplyControlStates();
  Timer1->start();
}

void PracticeWindow::KS1Click() {
  Timer1->stop();
  run_.KS1Click();
  ShowView();
  ApplyControlStates();
}

void PracticeWindow::K2Click() { close(); }

void PracticeWindow::K24Click() {
  settings_.playMode = kLessonMode;
  setWindowTitle(QString::fromUtf8(WindowCaption(kLessonMode)));
  ApplyControlStates();
}

void PracticeWindow::K14Click() {
  settings_.playMode = kComprehensiveMode;
  setWindowTitle(QString::fromUtf8(WindowCaption(kComprehensiveMode)));
  SetLevel(1);
}

void PracticeWindow::K15Click() {
  settings_.playMode = kGameMode;
  OpenGameWindow();
}

void PracticeWindow::OpenGameWindow() {
  // The game window frees itself when it closes and calls GameWindowClosed first.
  hide();
  auto* game = new GameWindow(GameWindowOwner{*this, romajiTexts_, settings_.nMode, random_, ApplicationHelpFile(),
                                          [this] { GameWindowClosed(); }});
  game->show();
}

void PracticeWindow::GameWindowClosed() {
  settings_.playMode = kComprehensiveMode;
  // The menus, buttons and caption follow the play mode the window now has.
  setWindowTitle(QString::fromUtf8(WindowCaption(kComprehensiveMode)));
  ApplyControlStates();
  show();
}

void PracticeWindow::SetLevel(int level) {
  settings_.level = level;
  ShowFleeingCarKind(run_.view, level);
  ShowView();
  ApplyControlStates();
}

void PracticeWindow::K8Click() { SetLevel(0); }
void PracticeWindow::K9Click() { SetLevel(1); }
void PracticeWindow::K10Click() { SetLevel(2); }

void PracticeWindow::SetDistanceFactor(float factor) {
  settings_.distanceFactor = factor;
  ApplyControlStates();
}

void PracticeWindow::K19Click() { SetDistanceFactor(0.5f); }
void PracticeWindow::K16Click() { SetDistanceFactor(1.0f); }
void PracticeWindow::K17Click() { SetDistanceFactor(2.0f); }
void PracticeWindow::K18Click() { SetDistanceFactor(3.0f); }

void PracticeWindow::SetTimeFactor(float factor) {
  settings_.timeFactor = factor;
  ApplyControlStates();
}

void PracticeWindow::K23Click() { SetTimeFactor(0.5f); }
void PracticeWindow::K20Click() { SetTimeFactor(1.0f); }
void PracticeWindow::K22Click() { SetTimeFactor(2.0f); }

void PracticeWindow::K5Click() {
  // The editor writes roma.dat; the repaint once it has closed reads it (FormPaint).
  // A compositing desktop need not repaint a window a dialog uncovers, so repaint it.
  RomajiTableEditor editor(this);
  RunModal(editor);
  repaint();
}

void PracticeWindow::K25Click() {
  NInputDialog dialog(this);
  dialog.PreselectNMode(settings_.nMode);
  if (ApplyNSettingResult(RunModal(dialog), settings_.nMode)) {
    StoreNModeInSettingCell(records_, settings_.nMode);
  }
}

// The chart and the ranking list read rank.dat themselves, so the table goes to the
// file first.
void PracticeWindow::K12Click() {
  SaveRecordFile(records_);
  PastResultsWindow chart(this);
  RunModal(chart);
}

void PracticeWindow::K26Click() {
  SaveRecordFile(records_);
  RankingDialog ranking(this);
  RunModal(ranking);
}

void PracticeWindow::KC1Click() {
  if (ConfirmClear(this, QStringLiteral("過去成績をクリアします"))) ClearHistory(records_);
}

void PracticeWindow::K27Click() {
  if (ConfirmClear(this, QStringLiteral("ランキングをクリアします"))) ClearRankings(records_);
}

void PracticeWindow::K30Click() { ShowHelp(this, ApplicationHelpFile(), 0); }

void PracticeWindow::KA1Click() {
  AboutDialog version(this);
  RunModal(version);
}

void PracticeWindow::FormKeyPress(int key) {
  if (key < 0 || key > 255 || !run_.AcceptsKeys()) return;
  const KeyResult result = run_.HandleKey(static_cast<char>(key), romajiTexts_, random_);
  if (result.outcome == KeyOutcome::Miss) Timer2->start();
  if (result.outcome != KeyOutcome::Ignored) ShowView();
}

void PracticeWindow::Timer1Timer() {
  if (tickLog_) std::fprintf(stderr, "vroomtap tick %lld\n", static_cast<long long>(TickCountMs()));
  const TickResult tick = run_.Timer1Timer(ticks_(), random_, records_);
  if (!run_.InRun()) Timer1->stop();
  if (!tick.ran) return;
  ShowView();
  if (tick.end) {
    ApplyControlStates();
    ShowResultNotice(*tick.end);
  }
  // The tick that ended the run draws its frame once the notice has been closed.
  RenderDrawList(road_, run_.frame, sprites_);
  frameFromTick_ = true;
  ui->PaintBox1->update();
}

void PracticeWindow::ShowResultNotice(const RunEnd& end) {
  ResultNotice notice(this);
  notice.SetRunEnd(QString::fromStdString(end.message), end.ranked,
                   QString::fromStdString(end.rankInLine));
  RunModal(notice);
}

void PracticeWindow::Timer2Timer() {
  if (!run_.flash.enabled) {
    Timer2->stop();
    return;
  }
  const QColor colour = run_.flash.Timer2Timer() == FlashColour::Yellow ? QColor(255, 255, 0)
                                                                         : QColor(255, 255, 255);
  for (ClickablePanel* panel : {ui->Panel6, ui->Panel5, ui->Panel3}) panel->setColor(colour);
  if (!run_.flash.enabled) Timer2->stop();
}

void PracticeWindow::ComposeIdleFrame() {
  ScrollRoad(road_, 0);  // the road where the last run left it, into the frame
  DrawImage(road_.frameBuffer, kRightLaneX, kChasePlayerY, sprites_[static_cast<int>(Sprite::Player)]);
}

void PracticeWindow::PaintBox1Paint() {
  ComposeIdleFrame();
  frameFromTick_ = false;
  ui->PaintBox1->update();
}

void PracticeWindow::FormPaint() {
  // The romaji editor saves roma.dat; reading it on every repaint is how its changes
  // reach the expansion once the editor has closed.
  LoadRomajiTable(romajiTable_);
  romajiTexts_ = RomajiTextsOf(romajiTable_);
}

void PracticeWindow::paintEvent(QPaintEvent* event) {
  FormPaint();
  QMainWindow::paintEvent(event);
}

void PracticeWindow::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Timer1->stop();
  Timer2->stop();
  SetKeyPreview(false);
  SaveRecordFile(records_);
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  FormDestroy();
  event->accept();
  // Closing this window ends the program, even with the help window still open.
  QCoreApplication::quit();
}

}  // namespace vroomtap
