#include "windows/game_window.h"

#include <algorithm>
#include <optional>
#include <utility>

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
#include "game/game_history.h"
#include "game/game_menus.h"
#include "game/game_road.h"
#include "game/miss_flash.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/clickable_panel.h"
#include "platform/command_wiring.h"
#include "platform/figure_label.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "session/history_keeper.h"
#include "platform/keys.h"
#include "windows/language_menu.h"
#include "session/session.h"
#include "platform/tick_log.h"
#include "platform/window_placement.h"
#include "platform/window_timer.h"
#include "session/sound_player.h"
#include "session/word_files.h"
#include "windows/sound_dialog.h"
#include "ui_game_window.h"

namespace vroomtap {
namespace {

constexpr int kWindowLeft = 303, kWindowTop = 52;
constexpr int kGameTickMs = 10;
// The flash asks for the shortest timer there is; four steps of 60 ms light the strips
// twice for long enough to be seen and are over before a fast typist's next key.
constexpr int kFlashStepMs = 60;
constexpr int kLevelAdvanceMs = 1000;

constexpr int kRoadWidth = 300;
constexpr int kMessageLeft = 24;

QColor ColourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Tick times and the words on view, for measuring the timer's pace and for scripted
// play: VROOMTAP_TICK_LOG=1 writes them to stderr.

}  // namespace


GameWindow::GameWindow(Session& session, QWidget& owner, std::function<void()> closed)
    : QMainWindow(&owner, Qt::Window),
      ui(std::make_unique<Ui::GameWindow>()),
      session_(session),
      owner_(owner),
      closed_(std::move(closed)),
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
  KeepInsideScreen(*this);
  for (QLabel* label : {ui->speedUpWordLabel, ui->steerLeftWordLabel, ui->steerRightWordLabel,
                        ui->speedDownWordLabel, ui->typedLabel, ui->distanceLabel}) {
    label->setGeometry(static_cast<ClickablePanel*>(label->parentWidget())->interiorRect());
  }
  for (QLabel* label : {ui->levelCaption, ui->scoreCaption, ui->speedUnitCaption}) label->adjustSize();

  tickTimer = MakeWindowTimer(this, "tickTimer", kGameTickMs, Qt::PreciseTimer);
  missFlashTimer = MakeWindowTimer(this, "missFlashTimer", kFlashStepMs);
  levelAdvanceTimer = MakeWindowTimer(this, "levelAdvanceTimer", kLevelAdvanceMs);
  connect(tickTimer, &QTimer::timeout, this, &GameWindow::onTick);
  connect(missFlashTimer, &QTimer::timeout, this, &GameWindow::onMissFlashStep);
  connect(levelAdvanceTimer, &QTimer::timeout, this, &GameWindow::onLevelAdvanceStep);
  ConnectCommands();

  LoadPictures();
  // A word file that cannot be read is replaced by the program's own copy, and the user
  // told once the window is on screen.
  QTimer::singleShot(0, this, [this, read = LoadLevelWords(state_, BuiltInWordFile)] {
    ReportWordFile(read, session_.wordFileNotices(), this);
  });
  ui->flexibleRomajiItem->setChecked(session_.settings().flexibleRomaji);
  ui->gameViewMenu->addMenu(new LanguageMenu(session_, this));

  ui->roadView->setFrame(&road_.frameBuffer);
  ui->roadView->onPaint = [this] {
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
      ui->roadView->update();
    }
  };
  ComposeIdleFrame();

  ShowView();
  ApplyMenus();
}

GameWindow::~GameWindow() = default;

// The game's own road and cars: the practice window's pictures are left as they are.
void GameWindow::LoadPictures() {
  ui->controlBoard->setPixmap(LoadPicture("game_control_board"));
  ui->topBar->setPixmap(LoadPicture("game_top_bar"));
  SetRoadPicture(road_, LoadBitmapResource(QStringLiteral("game_road")));
  sprites_ = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));
  reloadLanguagePictures();
}

void GameWindow::reloadLanguagePictures() {
  const ButtonGlyphs start = LoadButtonGlyphs(QStringLiteral("button/game_start"));
  ui->startGameButton->setGlyphs(start.up, start.disabled, start.pressed);
  const struct {
    QLabel* image;
    const char* picture;
  } captions[] = {
      {ui->speedCaption, "caption/game_speed.png"},
      {ui->distanceCaption, "caption/game_distance.png"},
      {ui->speedUpCaption, "caption/game_speed_up.png"},
      {ui->steerLeftCaption, "caption/game_left.png"},
      {ui->steerRightCaption, "caption/game_right.png"},
      {ui->speedDownCaption, "caption/game_speed_down.png"},
  };
  for (const auto& caption : captions) caption.image->setPixmap(LoadPicture(caption.picture));
}

void GameWindow::ConnectCommands() {
  WireMenuItems(this, {
      {ui->startGameItem, &GameWindow::startGameRun},
      {ui->abortGameItem, &GameWindow::abortGameRun},
      {ui->endGameModeItem, &GameWindow::endGameMode},
      {ui->endProgramItem, &GameWindow::endProgram},
      {ui->gameLevel1Item, &GameWindow::chooseGameLevel1},
      {ui->gameLevel2Item, &GameWindow::chooseGameLevel2},
      {ui->gameLevel3Item, &GameWindow::chooseGameLevel3},
      {ui->easyWordsItem, &GameWindow::chooseEasyWords},
      {ui->normalWordsItem, &GameWindow::chooseNormalWords},
      {ui->noSpeedLossItem, &GameWindow::chooseNoSpeedLoss},
      {ui->speedLossItem, &GameWindow::chooseSpeedLoss},
      {ui->flexibleRomajiItem, &GameWindow::chooseFlexibleRomaji},
      {ui->soundItem, &GameWindow::chooseSound},
      {ui->helpItem, &GameWindow::showHelp},
  });
  WireButtons(this, {{ui->startGameButton, &GameWindow::startGameRun}});
  SetStartKeys(ui->startGameItem);
}

KeyRules GameWindow::Rules() const {
  return KeyRules{session_.romajiTexts(), session_.nSpelling(), session_.settings().flexibleRomaji};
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
  if (shown_.level.Show(*ui->levelDigitLabel, v.level, false)) ui->levelDigitLabel->adjustSize();
  // The figures are shown whole: speed up to its unit, score to its box's edge.
  if (shown_.speed.Show(*ui->speedLabel, v.speed, false)) {
    FitFigure(*ui->speedLabel, ui->speedUnitCaption->x() - ui->speedLabel->x());
  }
  if (shown_.score.Show(*ui->scoreLabel, v.score, false)) {
    FitFigure(*ui->scoreLabel, ui->scoreBox->interiorRect().right() + 1 - ui->scoreLabel->x());
  }
  if (shown_.distance.Show(*ui->distanceLabel, v.distance, false)) {
    FitFigure(*ui->distanceLabel, ui->distanceLabel->width());
  }
  shown_.typed.Show(*ui->typedLabel, v.typed, true);
  QLabel* const words[kSlotCount] = {ui->speedUpWordLabel, ui->steerLeftWordLabel, ui->steerRightWordLabel,
                                     ui->speedDownWordLabel};
  for (int i = 0; i < kSlotCount; ++i) shown_.words[i].Show(*words[i], v.words[i], true);

  if (!viewShown_ || v.countdownDigit != shown_.countdownDigit) {
    shown_.countdownDigit = v.countdownDigit;
    ui->countdownLabel->setText(QString(QChar(static_cast<char16_t>(0xFF10 + v.countdownDigit))));
  }
  if (ui->countdownLabel->isHidden() == v.countdownVisible) ui->countdownLabel->setVisible(v.countdownVisible);

  const struct {
    QLabel* label;
    const std::string& text;
    LabelText& shown;
    bool visible;
  } messages[] = {{ui->message1Label, v.message1, shown_.message1, v.message1Visible},
                  {ui->message2Label, v.message2, shown_.message2, v.message2Visible}};
  for (const auto& m : messages) {
    if (m.shown.Show(*m.label, m.text, false)) PlaceMessage(m.label);
    if (m.label->isHidden() == m.visible) m.label->setVisible(m.visible);
  }

  const QColor strips = ColourOf(v.sideStrips);
  if (ui->leftStrip->color() != strips) ui->leftStrip->setColor(strips);
  if (ui->rightStrip->color() != strips) ui->rightStrip->setColor(strips);
  viewShown_ = true;
  LogWords();
}

void GameWindow::ApplyMenus() {
  const GameMenuState m = GameMenus(state_);
  ui->startGameItem->setEnabled(m.startEnabled);
  ui->startGameButton->setEnabled(m.startEnabled);
  ui->abortGameItem->setEnabled(m.abortEnabled);
  ui->gameLevelMenu->menuAction()->setEnabled(m.levelEnabled);
  ui->gameWordsMenu->menuAction()->setEnabled(m.wordLevelEnabled);
  ui->gameSettingsMenu->menuAction()->setEnabled(m.settingsEnabled);
  ui->gameViewMenu->menuAction()->setEnabled(m.settingsEnabled);  // the language is a setting too
  ui->gameLevel1Item->setChecked(m.level1Checked);
  ui->gameLevel2Item->setChecked(m.level2Checked);
  ui->gameLevel3Item->setChecked(m.level3Checked);
  ui->easyWordsItem->setChecked(m.easyChecked);
  ui->normalWordsItem->setChecked(m.normalChecked);
  ui->noSpeedLossItem->setChecked(m.noLossChecked);
  ui->speedLossItem->setChecked(m.speedLossChecked);
}

// The timers run while the rules say so. A timer already running keeps its pace, as
// when a miss comes during a flash.
void GameWindow::SyncTimers() {
  const struct {
    QTimer* timer;
    bool on;
  } timers[] = {{tickTimer, state_.tickEnabled},
                {missFlashTimer, state_.flashEnabled},
                {levelAdvanceTimer, state_.levelAdvanceEnabled}};
  for (const auto& t : timers) {
    if (!t.on) {
      t.timer->stop();
    } else if (!t.timer->isActive()) {
      t.timer->start();
    }
  }
}

void GameWindow::startGameRun() {
  if (state_.tickEnabled) return;
  StartGameRun(state_, Rules(), session_.random());
  session_.sound().Play(state_.sound);
  ShowView();
  ApplyMenus();
  SyncTimers();
}

void GameWindow::abortGameRun() {
  if (!state_.tickEnabled) return;
  AbortGameRun(state_);
  session_.sound().Play(state_.sound);
  ShowView();
  ApplyMenus();
  SyncTimers();
}

void GameWindow::endGameMode() { close(); }

void GameWindow::endProgram() {
  close();
  owner_.close();
}

void GameWindow::ApplyGameLevel(int level) {
  SetGameLevel(state_, level);
  ShowView();
  ApplyMenus();
}

void GameWindow::chooseGameLevel1() { ApplyGameLevel(1); }
void GameWindow::chooseGameLevel2() { ApplyGameLevel(2); }
void GameWindow::chooseGameLevel3() { ApplyGameLevel(3); }

// The words on view stay until the next choice of words.
void GameWindow::ApplyWordLevel(WordLevel level) {
  const WordFileRead read = ChooseWordLevel(state_, level, BuiltInWordFile);
  ApplyMenus();
  ReportWordFile(read, session_.wordFileNotices(), this);
}

void GameWindow::chooseEasyWords() { ApplyWordLevel(WordLevel::Easy); }
void GameWindow::chooseNormalWords() { ApplyWordLevel(WordLevel::Normal); }

void GameWindow::ApplyMissHandling(MissHandling handling) {
  ChooseMissHandling(state_, handling);
  ApplyMenus();
}

void GameWindow::chooseNoSpeedLoss() { ApplyMissHandling(MissHandling::None); }
void GameWindow::chooseSpeedLoss() { ApplyMissHandling(MissHandling::SpeedLoss); }

// Counts from the next choice of words: the settings menu is closed during a run.
void GameWindow::chooseFlexibleRomaji() {
  session_.settings().flexibleRomaji = ui->flexibleRomajiItem->isChecked();
  session_.SaveSettings();
}

void GameWindow::chooseSound() { ChooseSoundSettings(this, session_); }

void GameWindow::showHelp() { ShowHelp(this, ApplicationHelpFile(), 0, Language()); }

DisplayLanguage GameWindow::Language() const { return session_.language(); }

void GameWindow::onTypedKey(int key) {
  if (key >= 0 && key <= 255) onTypedKey(TypedKey(static_cast<char>(key)));
}

void GameWindow::onTypedKey(const TypedKey& key) {
  if (!state_.keysEnabled) return;
  HandleGameKey(state_, key, session_.Ticks(), Rules(), session_.random());
  session_.sound().Play(state_.sound);
  ShowView();
  SyncTimers();
}

void GameWindow::onTick() {
  if (!state_.tickEnabled) {
    SyncTimers();
    return;
  }
  if (tickLog_) LogTick("game-tick");
  const DrawList frame = StepGameTick(state_, session_.random());
  session_.sound().Play(state_.sound);
  if (std::optional<HistoryRun> finished = AfterGameTick(state_, session_.Ticks())) {
    finished->finishedAt = session_.Now();
    session_.history().Keep(std::move(*finished));  // written once this tick has returned
    // A game run leaves the record table as it was; what an earlier save could not
    // write goes now.
    session_.SaveRecordsIfChanged();
  }
  // Composed off screen, then shown whole by one copy in the paint.
  RenderDrawList(road_, frame, sprites_);
  frameFromTick_ = true;
  ui->roadView->update();
  ShowView();
  if (!state_.tickEnabled) ApplyMenus();
  SyncTimers();
}

void GameWindow::onMissFlashStep() {
  StepMissFlash(state_);
  ShowView();
  SyncTimers();
}

void GameWindow::onLevelAdvanceStep() {
  StepLevelAdvance(state_);
  session_.sound().Play(state_.sound);
  ShowView();
  ApplyMenus();
  SyncTimers();
}

void GameWindow::ComposeIdleFrame() { RenderDrawList(road_, IdleGameFrame(), sprites_); }

void GameWindow::repaintIdleRoad() {
  ComposeIdleFrame();
  frameFromTick_ = false;
  tickFrameOnShow_ = false;
  ui->roadView->update();
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ui->retranslateUi(this);
    for (QLabel* label : {ui->levelCaption, ui->scoreCaption, ui->speedUnitCaption}) label->adjustSize();
    RetellMessages(state_);
    ShowView();
    ApplyMenus();
    reloadLanguagePictures();
    ReloadOpenHelp(this, ApplicationHelpFile(), Language());
  }
  QMainWindow::changeEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  EndGameWithWindow(state_);
  session_.sound().Play(state_.sound);
  SyncTimers();
  event->accept();
  if (closed_) closed_();
}

void GameWindow::LogWords() {
  if (!tickLog_ || state_.slotKeys == loggedKeys_) return;
  loggedKeys_ = state_.slotKeys;
  std::string words;
  for (const std::string& keys : loggedKeys_) words += "|" + keys.substr(1);
  LogTick("game-words", words);
}

}  // namespace vroomtap
