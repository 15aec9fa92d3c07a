#include "windows/game_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTimer>

#include "core/draw_list.h"
#include "game/game_menus.h"
#include "game/game_road.h"
#include "game/miss_flash.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/canvas.h"
#include "platform/clickable_panel.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/keys.h"
#include "platform/shift_jis.h"
#include "platform/tick_counter.h"
#include "ui_game_window.h"

namespace vroomtap {
namespace {

constexpr int kWindowLeft = 303, kWindowTop = 52;
constexpr int kGameTickMs = 10;
// The flash asks for the shortest timer there is; four steps of 60 ms light the strips
// twice for long enough to be seen and are over before a fast typist's next key.
constexpr int kFlashStepMs = 60;
constexpr int kLevelAdvanceMs = 1000;

constexpr int kIdleCarX = 112;  // between runs the car waits in the inner left lane
constexpr int kRoadWidth = 300;
constexpr int kMessageLeft = 24;

QPixmap Picture(const char* name) {
  return QPixmap::fromImage(LoadBitmapResource(QString::fromLatin1(name)));
}

QColor ColourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Tick times and the words on view, for measuring the timer's pace and for scripted
// play: VROOMTAP_TICK_LOG=1 writes them to stderr.

}  // namespace


GameWindow::GameWindow(GameWindowOwner owner)
    : QMainWindow(&owner.window, Qt::Window),
      ui(std::make_unique<Ui::GameWindow>()),
      owner_(std::move(owner)),
      tickLog_(TickLogOn()) {
  setFont(PGothicFont(12));
  ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  DisableInputMethod(this);
  DisableInputMethod(ui->centralwidget);
  ui->centralwidget->setFocusPolicy(Qt::StrongFocus);
  move(kWindowLeft, kWindowTop);
  for (QLabel* label : {ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label24, ui->Label14}) {
    label->setGeometry(static_cast<ClickablePanel*>(label->parentWidget())->interiorRect());
  }
  for (QLabel* label : {ui->Label9, ui->Label16, ui->Label23}) label->adjustSize();

  Timer1 = MakeWindowTimer(this, "Timer1", kGameTickMs, Qt::PreciseTimer);
  Timer2 = MakeWindowTimer(this, "Timer2", kFlashStepMs);
  Timer3 = MakeWindowTimer(this, "Timer3", kLevelAdvanceMs);
  connect(Timer1, &QTimer::timeout, this, &GameWindow::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &GameWindow::Timer2Timer);
  connect(Timer3, &QTimer::timeout, this, &GameWindow::Timer3Timer);
  ConnectCommands();

  LoadPictures();
  LoadGameWords(state_, WordFileName(state_.settings.wordLevel));

  ui->PaintBox1->setFrame(&road_.frameBuffer);
  ui->PaintBox1->onPaint = [this] {
    if (frameFromTick_) {
      frameFromTick_ = false;
      tickFrameOnShow_ = !state_.tickEnabled;
      return;
    }
    if (state_.tickEnabled) return;
    ComposeIdleFrame();
    // A label over the view asked for part of it; the rest still shows the ended run.
    if (tickFrameOnShow_) {
      tickFrameOnShow_ = false;
      ui->PaintBox1->update();
    }
  };
  ComposeIdleFrame();

  ShowView();
  ApplyMenus();
  // Keys typed anywhere in this window come here first while a run takes them.
  qApp->installEventFilter(this);
}

GameWindow::~GameWindow() {
  if (qApp) qApp->removeEventFilter(this);
}

// The game's own road and cars: the practice window's pictures are left as they are.
void GameWindow::LoadPictures() {
  ui->Image2->setPixmap(Picture("game_control_board"));
  ui->Image3->setPixmap(Picture("game_top_bar"));
  SetRoadPicture(road_, LoadBitmapResource(QStringLiteral("game_road")));
  sprites_ = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));

  const ButtonGlyphs start = LoadButtonGlyphs(QStringLiteral("button/game_start"));
  ui->Button1->setGlyphs(start.up, start.disabled, start.pressed);
  const struct {
    QLabel* image;
    const char* picture;
  } captions[] = {
      {ui->Image7, "caption/game_speed.png"},    {ui->Image8, "caption/game_distance.png"},
      {ui->Image4, "caption/game_speed_up.png"}, {ui->Image1, "caption/game_left.png"},
      {ui->Image6, "caption/game_right.png"},    {ui->Image5, "caption/game_speed_down.png"},
  };
  for (const auto& caption : captions) caption.image->setPixmap(Picture(caption.picture));
}

void GameWindow::ConnectCommands() {
  const struct {
    QAction* item;
    void (GameWindow::*handler)();
  } items[] = {
      {ui->K3, &GameWindow::K3Click},   {ui->K4, &GameWindow::K4Click},   {ui->K5, &GameWindow::K5Click},
      {ui->K13, &GameWindow::K13Click}, {ui->K6, &GameWindow::K6Click},   {ui->K7, &GameWindow::K7Click},
      {ui->K8, &GameWindow::K8Click},   {ui->K16, &GameWindow::K16Click}, {ui->K15, &GameWindow::K15Click},
      {ui->K11, &GameWindow::K11Click}, {ui->K12, &GameWindow::K12Click}, {ui->Kp1, &GameWindow::Kp1Click},
  };
  for (const auto& entry : items) {
    connect(entry.item, &QAction::triggered, this, [this, handler = entry.handler] { (this->*handler)(); });
  }
  connect(ui->Button1, &QAbstractButton::clicked, this, &GameWindow::K3Click);
}

KeyRules GameWindow::Rules() const {
  return KeyRules{owner_.romaji, owner_.nMode};
}

bool GameWindow::ShowCaption(QLabel* label, const std::string& text, std::string& shown, bool shiftJis) {
  if (viewShown_ && text == shown) return false;
  shown = text;
  label->setText(shiftJis ? FromShiftJis(text) : QString::fromStdString(text));
  return true;
}

// The message lines start at the left of their place and are centred there; a line too
// long for it spreads evenly to both sides of the road so none of it is cut off.
void GameWindow::PlaceMessage(QLabel* label) {
  const int natural = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
  const int width = std::min(std::max(kRoadWidth - 2 * kMessageLeft, natural), kRoadWidth);
  label->setGeometry((kRoadWidth - width) / 2, label->y(), width, label->sizeHint().height());
}

// Copies the rules' view into the widgets; a caption is decoded only when it changed.
void GameWindow::ShowView() {
  const GameView& v = state_.view;
  // These three grow with their text.
  if (ShowCaption(ui->Label10, v.level, shown_.level, false)) ui->Label10->adjustSize();
  if (ShowCaption(ui->Label12, v.speed, shown_.speed, false)) ui->Label12->adjustSize();
  if (ShowCaption(ui->Label17, v.score, shown_.score, false)) ui->Label17->adjustSize();
  ShowCaption(ui->Label14, v.distance, shown_.distance, false);
  ShowCaption(ui->Label24, v.typed, shown_.typed, true);
  QLabel* const words[kSlotCount] = {ui->Label5, ui->Label6, ui->Label7, ui->Label8};
  for (int i = 0; i < kSlotCount; ++i) ShowCaption(words[i], v.words[i], shown_.words[i], true);

  if (!viewShown_ || v.countdownDigit != shown_.countdownDigit) {
    shown_.countdownDigit = v.countdownDigit;
    ui->Label15->setText(QString(QChar(static_cast<char16_t>(0xFF10 + v.countdownDigit))));
  }
  if (ui->Label15->isHidden() == v.countdownVisible) ui->Label15->setVisible(v.countdownVisible);

  const struct {
    QLabel* label;
    const std::string& text;
    std::string& shown;
    bool visible;
  } messages[] = {{ui->Label22, v.message1, shown_.message1, v.message1Visible},
                  {ui->Label18, v.message2, shown_.message2, v.message2Visible}};
  for (const auto& m : messages) {
    if (ShowCaption(m.label, m.text, m.shown, false)) PlaceMessage(m.label);
    if (m.label->isHidden() == m.visible) m.label->setVisible(m.visible);
  }

  const QColor strips = ColourOf(v.sideStrips);
  if (ui->Panel11->color() != strips) ui->Panel11->setColor(strips);
  if (ui->Panel12->color() != strips) ui->Panel12->setColor(strips);
  viewShown_ = true;
  LogWords();
}

void GameWindow::ApplyMenus() {
  const GameMenuState m = GameMenus(state_);
  ui->K3->setEnabled(m.startEnabled);
  ui->Button1->setEnabled(m.startEnabled);
  ui->K4->setEnabled(m.abortEnabled);
  ui->K2->menuAction()->setEnabled(m.levelEnabled);
  ui->K14->menuAction()->setEnabled(m.wordLevelEnabled);
  ui->K9->menuAction()->setEnabled(m.settingsEnabled);
  ui->K6->setChecked(m.level1Checked);
  ui->K7->setChecked(m.level2Checked);
  ui->K8->setChecked(m.level3Checked);
  ui->K16->setChecked(m.easyChecked);
  ui->K15->setChecked(m.normalChecked);
  ui->K11->setChecked(m.noLossChecked);
  ui->K12->setChecked(m.speedLossChecked);
}

// The timers run while the rules say so. A timer already running keeps its pace, as
// when a miss comes during a flash.
void GameWindow::SyncTimers() {
  const struct {
    QTimer* timer;
    bool on;
  } timers[] = {{Timer1, state_.tickEnabled}, {Timer2, state_.flashEnabled}, {Timer3, state_.levelAdvanceEnabled}};
  for (const auto& t : timers) {
    if (!t.on) {
      t.timer->stop();
    } else if (!t.timer->isActive()) {
      t.timer->start();
    }
  }
}

void GameWindow::K3Click() {
  if (state_.tickEnabled) return;
  StartGameRun(state_, Rules(), owner_.random);
  ShowView();
  ApplyMenus();
  SyncTimers();
}

void GameWindow::K4Click() {
  if (!state_.tickEnabled) return;
  StopGameRun(state_);
  ShowView();
  ApplyMenus();
  SyncTimers();
}

void GameWindow::K5Click() { close(); }

void GameWindow::K13Click() {
  close();
  owner_.window.close();
}

void GameWindow::ChooseGameLevel(int level) {
  SetGameLevel(state_, level);
  ShowView();
  ApplyMenus();
}

void GameWindow::K6Click() { ChooseGameLevel(1); }
void GameWindow::K7Click() { ChooseGameLevel(2); }
void GameWindow::K8Click() { ChooseGameLevel(3); }

// The words on view stay until the next choice of words.
void GameWindow::ChooseWordLevel(WordLevel level) {
  state_.settings.wordLevel = level;
  LoadGameWords(state_, WordFileName(level));
  ApplyMenus();
}

void GameWindow::K16Click() { ChooseWordLevel(WordLevel::Easy); }
void GameWindow::K15Click() { ChooseWordLevel(WordLevel::Normal); }

void GameWindow::ChooseMissHandling(MissHandling handling) {
  state_.settings.missHandling = handling;
  ApplyMenus();
}

void GameWindow::K11Click() { ChooseMissHandling(MissHandling::None); }
void GameWindow::K12Click() { ChooseMissHandling(MissHandling::SpeedLoss); }

void GameWindow::Kp1Click() { ShowHelp(this, owner_.helpFile, 0); }

void GameWindow::FormKeyPress(int key) {
  if (key < 0 || key > 255 || !state_.keysEnabled) return;
  HandleGameKey(state_, static_cast<char>(key), Rules(), owner_.random);
  ShowView();
  SyncTimers();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && state_.keysEnabled) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Alt combinations belong to the menu bar, as they did not type a character.
    if (widget && widget->window() == this && !(key->modifiers() & Qt::AltModifier)) {
      const int typed = KeyEventToChar(*key);
      if (typed >= 0) {
        FormKeyPress(typed);
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void GameWindow::Timer1Timer() {
  if (!state_.tickEnabled) {
    SyncTimers();
    return;
  }
  if (tickLog_) std::fprintf(stderr, "vroomtap game-tick %lld\n", static_cast<long long>(TickCountMs()));
  const DrawList frame = vroomtap::StepGameTick(state_, owner_.random);
  // Composed off screen, then shown whole by one copy in the paint.
  RenderDrawList(road_, frame, sprites_);
  frameFromTick_ = true;
  ui->PaintBox1->update();
  ShowView();
  if (!state_.tickEnabled) ApplyMenus();
  SyncTimers();
}

void GameWindow::Timer2Timer() {
  vroomtap::StepMissFlash(state_);
  ShowView();
  SyncTimers();
}

void GameWindow::Timer3Timer() {
  vroomtap::StepLevelAdvance(state_);
  ShowView();
  ApplyMenus();
  SyncTimers();
}

void GameWindow::ComposeIdleFrame() {
  ScrollRoad(road_, 0);  // the road where the last run left it, into the frame
  DrawImage(road_.frameBuffer, kIdleCarX, kGamePlayerY, sprites_[static_cast<int>(Sprite::Player)]);
}

void GameWindow::PaintBox1Paint() {
  ComposeIdleFrame();
  frameFromTick_ = false;
  tickFrameOnShow_ = false;
  ui->PaintBox1->update();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // A run in progress simply ends with the window; nothing is recorded.
  Timer1->stop();
  Timer2->stop();
  Timer3->stop();
  state_.keysEnabled = false;
  event->accept();
  if (owner_.closed) owner_.closed();
}

void GameWindow::LogWords() {
  if (!tickLog_ || state_.slotKeys == loggedKeys_) return;
  loggedKeys_ = state_.slotKeys;
  std::fprintf(stderr, "vroomtap game-words %lld|%s|%s|%s|%s\n", static_cast<long long>(TickCountMs()),
               loggedKeys_[0].c_str() + 1, loggedKeys_[1].c_str() + 1, loggedKeys_[2].c_str() + 1,
               loggedKeys_[3].c_str() + 1);
}

}  // namespace vroomtap
