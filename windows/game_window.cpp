// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game_window.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "core/draw_list.h"
#include "game/game_road.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/clickable_panel.h"
#include "platform/command_wiring.h"
#include "platform/figure_label.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/keys.h"
#include "session/session.h"
#include "platform/window_placement.h"
#include "windows/input_method_menu.h"
#include "windows/language_menu.h"
#include "windows/radio_family.h"
#include "windows/setting_toggles.h"
#include "windows/sound_dialog.h"
#include "ui_game_window.h"

namespace vroomtap {
namespace {

constexpr int kWindowLeft = 303, kWindowTop = 52;
constexpr int kRoadWidth = 300;
constexpr int kMessageLeft = 24;
// A line under the words on the cross, and the type it is shown in at most and at least.
constexpr int kCrossLine = 14;
constexpr int kCrossLinePixels = 13, kSmallestCrossLinePixels = 8;
// The rows of the control board's picture that hold the cross's outline: stretched when
// the cross grows, what is above and below them drawn as it is.
constexpr int kBoardCrossTop = 48, kBoardCrossBottom = 126;

// The control board with the cross's rows stretched by extra pixels.
QPixmap StretchedBoard(const QPixmap& board, int extra) {
  if (extra == 0 || board.isNull()) return board;
  const qreal scale = board.devicePixelRatio();
  const QSizeF size = board.deviceIndependentSize();
  QPixmap out(QSize(board.width(), board.height() + qRound(extra * scale)));
  out.setDevicePixelRatio(scale);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const auto rows = [&](qreal top, qreal height) { return QRectF(0, top * scale, board.width(), height * scale); };
  const qreal below = size.height() - kBoardCrossBottom;
  painter.drawPixmap(QRectF(0, 0, size.width(), kBoardCrossTop), board, rows(0, kBoardCrossTop));
  painter.drawPixmap(QRectF(0, kBoardCrossTop, size.width(), kBoardCrossBottom - kBoardCrossTop + extra), board,
                     rows(kBoardCrossTop, kBoardCrossBottom - kBoardCrossTop));
  painter.drawPixmap(QRectF(0, kBoardCrossBottom + extra, size.width(), below), board, rows(kBoardCrossBottom, below));
  return out;
}

QColor ColourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The language the game's figures are written in: the one the translation speaks.
DisplayLanguage FiguresLanguage() {
  const QString figures = QCoreApplication::translate(
      "GameWindow", "ja", "the game's figures: ja for full-width digits, en for half-width");
  return figures == QLatin1String("en") ? DisplayLanguage::English : DisplayLanguage::Japanese;
}

}  // namespace

GameWindow::GameWindow(Session& session, QWidget& owner, std::function<void()> closed)
    : QMainWindow(&owner, Qt::Window),
      ui(std::make_unique<Ui::GameWindow>()),
      session_(session),
      owner_(owner),
      closed_(std::move(closed)),
      driver_(session, prompts_, this),
      figuresLanguage_(FiguresLanguage()) {
  setFont(PGothicFont(12));
  ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  DisableInputMethod(this);
  DisableInputMethod(ui->centralwidget);
  ui->centralwidget->setFocusPolicy(Qt::StrongFocus);
  // Six menus in a window 389 pixels wide: with the style's padding the last, ヘルプ, went
  // behind the overflow arrow.
  // The bar keeps its height, and the window its size.
  const int barHeight = ui->gameMenuBar->sizeHint().height();
  ui->gameMenuBar->setStyleSheet(QStringLiteral("QMenuBar::item { padding-left: 3px; padding-right: 3px; }"));
  ui->gameMenuBar->setFixedHeight(barHeight);
  move(kWindowLeft, kWindowTop);
  KeepInsideScreen(*this);
  for (QLabel* label : {ui->speedUpWordLabel, ui->steerLeftWordLabel, ui->steerRightWordLabel, ui->speedDownWordLabel,
                        ui->typedLabel, ui->distanceLabel}) {
    label->setGeometry(static_cast<ClickablePanel*>(label->parentWidget())->interiorRect());
  }
  for (QLabel* label : {ui->levelCaption, ui->scoreCaption, ui->speedUnitCaption}) label->adjustSize();
  MakeCrossLines();

  WireCommands();
  LoadPictures();
  driver_.LoadWords();
  ui->flexibleRomajiItem->setChecked(session_.settings().flexibleRomaji);
  ui->showReadingItem->setChecked(session_.settings().gameShowReading);
  ui->showRomajiItem->setChecked(session_.settings().gameShowRomaji);
  ui->gameViewMenu->addMenu(new LanguageMenu(session_, this));
  ui->gameSettingsMenu->insertMenu(ui->gameSettingsMenu->actions().value(0), new InputMethodMenu(session_, this));

  ui->roadView->setFrame(&road_.frameBuffer);
  // A run under way, paused too, keeps its frame; between runs the car waits at the start.
  ui->roadView->onPaint = [this] {
    const bool underWay = driver_.run().Phase() != RunPhase::Idle;
    if (frameFromTick_) {
      frameFromTick_ = false;
      tickFrameOnShow_ = !underWay;
      return;
    }
    if (underWay) return;
    ComposeIdleFrame();
    // A label over the view asked for part of it; the rest still shows the ended run.
    if (tickFrameOnShow_) {
      tickFrameOnShow_ = false;
      ui->roadView->update();
    }
  };
  ComposeIdleFrame();
  LayOutCross();
  ShowView();
  ShowMenus();
}

GameWindow::~GameWindow() = default;

// A reading and a line of keys under each word, and the places of what moves when they
// show: the rows of the cross move apart, the captions and the controls beside a row with
// it, and the board grows under them.
void GameWindow::MakeCrossLines() {
  QLabel* const words[kSlotCount] = {ui->speedUpWordLabel, ui->steerLeftWordLabel, ui->steerRightWordLabel,
                                     ui->speedDownWordLabel};
  const char* const names[kSlotCount] = {"speedUp", "steerLeft", "steerRight", "speedDown"};
  for (int i = 0; i < kSlotCount; ++i) {
    const auto make = [&](const char* what, const char* colour) {
      auto* label = new QLabel(words[i]->parentWidget());
      label->setObjectName(QString::fromLatin1(names[i]) + QString::fromLatin1(what));
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignCenter);
      label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
      label->hide();
      return label;
    };
    crossLines_[i] = {make("ReadingLabel", "#1a5a8a"), make("RomajiLabel", "#5a5a5a")};
  }
  // clang-format off
  const std::pair<QWidget*, std::pair<int, int>> places[] = {
      {ui->speedUpWordBox, {0, 1}},       {ui->steerLeftWordBox, {2, 1}}, {ui->steerRightWordBox, {2, 1}},
      {ui->speedDownWordBox, {4, 1}},     {ui->steerLeftCaption, {3, 0}}, {ui->steerRightCaption, {3, 0}},
      {ui->speedDownCaption, {6, 0}},     {ui->crashesLeftLabel, {4, 0}}, {ui->startGameButton, {4, 0}},
      {ui->controlBoardPanel, {0, 3}},    {ui->controlBoard, {0, 3}},     {ui->centralwidget, {0, 3}},
  };
  // clang-format on
  for (const auto& [widget, moves] : places)
    crossPlaces_.push_back({widget, widget->geometry(), moves.first, moves.second});
}

void GameWindow::LayOutCross() {
  const ProgramSettings& settings = session_.settings();
  const int growth = kCrossLine * (int{settings.gameShowReading} + int{settings.gameShowRomaji});
  if (growth == crossGrowth_) return;
  crossGrowth_ = growth;
  for (const CrossPlace& place : crossPlaces_) {
    QRect rect = place.rect.translated(0, place.halfRowsDown * growth / 2);
    rect.setHeight(rect.height() + place.growsBy * growth);
    if (place.widget == ui->centralwidget) {
      ui->centralwidget->setFixedHeight(rect.height());
    } else {
      place.widget->setGeometry(rect);
    }
  }
  ui->controlBoard->setPixmap(StretchedBoard(controlBoard_, 3 * growth));
  QLabel* const words[kSlotCount] = {ui->speedUpWordLabel, ui->steerLeftWordLabel, ui->steerRightWordLabel,
                                     ui->speedDownWordLabel};
  for (int i = 0; i < kSlotCount; ++i) {
    const QRect word = words[i]->geometry();
    int top = word.bottom() + 1;
    for (const auto& [label, on] : {std::pair{crossLines_[i].reading, settings.gameShowReading},
                                    std::pair{crossLines_[i].romaji, settings.gameShowRomaji}}) {
      label->setGeometry(word.x(), top, word.width(), kCrossLine);
      if (on) top += kCrossLine;
      if (label->isHidden() == on) label->setVisible(on);
    }
  }
}

// Each line in type small enough for its box. The keys are Shift-JIS, as the key line's:
// kana input's are half-width kana.
void GameWindow::ShowCrossLines(const GameView& v) {
  for (int i = 0; i < kSlotCount; ++i) {
    for (const auto& [label, text, shown, shiftJis] :
         {std::tuple{crossLines_[i].reading, &v.readings[i], &shown_.readings[i], false},
          std::tuple{crossLines_[i].romaji, &v.romaji[i], &shown_.romaji[i], true}}) {
      if (!shown->Show(*label, *text, shiftJis)) continue;
      QFont font = label->font();
      font.setBold(true);
      font.setPixelSize(
          LargestFittingPixelSize(font, label->text(), label->width(), kCrossLinePixels, kSmallestCrossLinePixels));
      label->setFont(font);
    }
  }
}

void GameWindow::WireCommands() {
  const std::pair<QAction*, void (GameDriver::*)()> commands[] = {
      {ui->startGameItem, &GameDriver::Start},
      {ui->abortGameItem, &GameDriver::Abort},
      {ui->pauseGameItem, &GameDriver::TogglePause},
  };
  for (const auto& [item, command] : commands) connect(item, &QAction::triggered, &driver_, command);
  connect(ui->startGameButton, &QAbstractButton::clicked, &driver_, &GameDriver::Start);
  WireMenuItems(this, {{ui->endGameModeItem, &GameWindow::endGameMode}, {ui->endProgramItem, &GameWindow::endProgram}});
  connect(ui->flexibleRomajiItem, &QAction::triggered, &driver_, &GameDriver::ChooseFlexibleRomaji);
  connect(ui->soundItem, &QAction::triggered, this, [this] { ChooseSoundSettings(this, session_); });
  connect(ui->helpItem, &QAction::triggered, this,
          [this] { ShowHelp(this, ApplicationHelpFile(), 0, session_.language()); });
  SetStartKeys(ui->startGameItem);
  // Letters are typed, so the pause has no plain letter.
  ui->pauseGameItem->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::CTRL | Qt::Key_P)});

  levelFamily_ = MakeRadioFamily<int>(this, {{ui->gameLevel1Item, 1}, {ui->gameLevel2Item, 2}, {ui->gameLevel3Item, 3}},
                                      [this](int level) { driver_.ChooseGameLevel(level); });
  wordLevelFamily_ =
      MakeRadioFamily<WordLevel>(this, {{ui->easyWordsItem, WordLevel::Easy}, {ui->normalWordsItem, WordLevel::Normal}},
                                 [this](WordLevel level) { driver_.ChooseWordLevel(level); });
  missHandlingFamily_ = MakeRadioFamily<MissHandling>(
      this, {{ui->noSpeedLossItem, MissHandling::None}, {ui->speedLossItem, MissHandling::SpeedLoss}},
      [this](MissHandling handling) { driver_.ChooseMissHandling(handling); });

  connect(&driver_, &GameDriver::viewChanged, this, &GameWindow::ShowView);
  connect(&driver_, &GameDriver::menusChanged, this, &GameWindow::ShowMenus);
  connect(&driver_, &GameDriver::frameReady, this, &GameWindow::ShowFrame);
  WireSettingToggles(this, session_,
                     {{ui->showReadingItem, [](ProgramSettings& s, bool on) { s.gameShowReading = on; }},
                      {ui->showRomajiItem, [](ProgramSettings& s, bool on) { s.gameShowRomaji = on; }}});
  connect(&session_, &Session::settingChanged, this, [this] {
    const ProgramSettings& settings = session_.settings();
    ui->flexibleRomajiItem->setChecked(settings.flexibleRomaji);
    ui->showReadingItem->setChecked(settings.gameShowReading);
    ui->showRomajiItem->setChecked(settings.gameShowRomaji);
    LayOutCross();
  });
}

// The game's own road and cars: the practice window's pictures are left as they are.
void GameWindow::LoadPictures() {
  controlBoard_ = LoadPicture("game_control_board");
  ui->controlBoard->setPixmap(StretchedBoard(controlBoard_, 3 * std::max(crossGrowth_, 0)));
  ui->topBar->setPixmap(LoadPicture("game_top_bar"));
  SetRoadPicture(road_, LoadBitmapResource(QStringLiteral("game_road")));
  sprites_ = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));
  ReloadLanguagePictures();
}

void GameWindow::ReloadLanguagePictures() {
  const ButtonGlyphs start = LoadButtonGlyphs(QStringLiteral("button/game_start"));
  ui->startGameButton->setGlyphs(start.up, start.disabled, start.pressed);
  // clang-format off
  const std::pair<QLabel*, const char*> captions[] = {
      {ui->speedCaption, "caption/game_speed.png"},      {ui->distanceCaption, "caption/game_distance.png"},
      {ui->speedUpCaption, "caption/game_speed_up.png"}, {ui->steerLeftCaption, "caption/game_left.png"},
      {ui->steerRightCaption, "caption/game_right.png"}, {ui->speedDownCaption, "caption/game_speed_down.png"},
  };
  // clang-format on
  for (const auto& [image, picture] : captions) image->setPixmap(LoadPicture(picture));
}

// The message lines start at the left of their place and are centred there; a line too
// long for it spreads evenly to both sides of the road so none of it is cut off.
void GameWindow::PlaceMessage(QLabel* label) {
  const int natural = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
  const int width = std::min(std::max(kRoadWidth - 2 * kMessageLeft, natural), kRoadWidth);
  label->setGeometry((kRoadWidth - width) / 2, label->y(), width, label->sizeHint().height());
}

// A long word (インターチェンジ) in smaller type rather than cut at both ends: from the
// cross's 19 pixels down to 11, the first size at which it fits its box.
void GameWindow::FitWordOnCross(QLabel& label) {
  constexpr int kCrossPixels = 19, kSmallestPixels = 11;
  label.ensurePolished();
  const int pixels = LargestFittingPixelSize(label.font(), label.text(), label.width(), kCrossPixels, kSmallestPixels);
  const QString style = QStringLiteral("color: #000000; font: bold %1px \"IPAGothic\";").arg(pixels);
  if (label.styleSheet() != style) label.setStyleSheet(style);
}

// Copies the run's view into the widgets; a caption is decoded only when it changed, and
// the message is put into words in the language of the moment.
void GameWindow::ShowView() {
  const GameView& v = driver_.run().view;
  const DisplayLanguage language = figuresLanguage_;
  // These three grow with their text.
  if (shown_.level.Show(*ui->levelDigitLabel, GameFigure(v.level, language), false)) ui->levelDigitLabel->adjustSize();
  // The figures are shown whole: speed up to its unit, score to its box's edge.
  if (shown_.speed.Show(*ui->speedLabel, v.speed, false)) {
    FitFigure(*ui->speedLabel, ui->speedUnitCaption->x() - ui->speedLabel->x());
  }
  if (shown_.score.Show(*ui->scoreLabel, GameFigure(v.score, language), false)) {
    FitFigure(*ui->scoreLabel, ui->scoreBox->interiorRect().right() + 1 - ui->scoreLabel->x());
  }
  if (shown_.distance.Show(*ui->distanceLabel, v.distance, false)) {
    FitFigure(*ui->distanceLabel, ui->distanceLabel->width());
  }
  shown_.typed.Show(*ui->typedLabel, v.typed, true);
  const QString crashes = tr("大破まで あと%1回").arg(v.crashesLeft);
  if (ui->crashesLeftLabel->text() != crashes) ui->crashesLeftLabel->setText(crashes);
  QLabel* const words[kSlotCount] = {ui->speedUpWordLabel, ui->steerLeftWordLabel, ui->steerRightWordLabel,
                                     ui->speedDownWordLabel};
  for (int i = 0; i < kSlotCount; ++i) {
    if (shown_.words[i].Show(*words[i], v.words[i], true)) FitWordOnCross(*words[i]);
  }
  ShowCrossLines(v);

  if (!viewShown_ || v.countdownDigit != shown_.countdownDigit) {
    shown_.countdownDigit = v.countdownDigit;
    const QChar digit(static_cast<char16_t>((language == DisplayLanguage::English ? u'0' : u'０') + v.countdownDigit));
    ui->countdownLabel->setText(QString(digit));
  }
  if (ui->countdownLabel->isHidden() == v.countdownVisible) ui->countdownLabel->setVisible(v.countdownVisible);

  // Put into words only when another message comes or the language changes.
  const std::tuple message{v.message, v.messageEnd, v.messageLevel};
  if (!viewShown_ || message != shown_.message) {
    shown_.message = message;
    shown_.lines = GameMessageText(v);
  }
  const GameMessageLines& lines = shown_.lines;
  const struct {
    QLabel* label;
    const std::string& text;
    LabelText& shown;
    bool visible;
  } messages[] = {{ui->message1Label, lines.upper, shown_.message1, v.message1Visible},
                  {ui->message2Label, lines.lower, shown_.message2, v.message2Visible}};
  for (const auto& m : messages) {
    if (m.shown.Show(*m.label, m.text, false)) PlaceMessage(m.label);
    if (m.label->isHidden() == m.visible) m.label->setVisible(m.visible);
  }

  const QColor strips = ColourOf(v.sideStrips);
  if (ui->leftStrip->color() != strips) ui->leftStrip->setColor(strips);
  if (ui->rightStrip->color() != strips) ui->rightStrip->setColor(strips);
  viewShown_ = true;
}

void GameWindow::ShowMenus() {
  const GameMenuState m = driver_.menus();
  const std::pair<QAction*, bool> items[] = {
      {ui->startGameItem, m.startEnabled},
      {ui->abortGameItem, m.abortEnabled},
      {ui->pauseGameItem, m.pauseEnabled},
      {ui->gameLevelMenu->menuAction(), m.levelEnabled},
      {ui->gameWordsMenu->menuAction(), m.wordLevelEnabled},
      {ui->gameSettingsMenu->menuAction(), m.settingsEnabled},
      {ui->gameViewMenu->menuAction(), m.settingsEnabled},  // the language is a setting too
  };
  for (const auto& [item, enabled] : items) item->setEnabled(enabled);
  ui->startGameButton->setEnabled(m.startEnabled);
  ui->pauseGameItem->setChecked(m.paused);
  ShowChosen(levelFamily_, m.gameLevel);
  ShowChosen(wordLevelFamily_, m.wordLevel);
  ShowChosen(missHandlingFamily_, m.missHandling);
}

// Composed off screen, then shown whole by one copy in the paint.
void GameWindow::ShowFrame(const DrawList& frame) {
  RenderDrawList(road_, frame, sprites_);
  frameFromTick_ = true;
  ui->roadView->update();
}

void GameWindow::endGameMode() { close(); }

void GameWindow::endProgram() {
  close();
  owner_.close();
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
    figuresLanguage_ = FiguresLanguage();
    for (QLabel* label : {ui->levelCaption, ui->scoreCaption, ui->speedUnitCaption}) label->adjustSize();
    // retranslateUi put the .ui's texts back: every caption again, the message in the
    // new language.
    shown_ = ShownCaptions{};
    viewShown_ = false;
    ShowView();
    ShowMenus();
    ReloadLanguagePictures();
    ReloadOpenHelp(this, ApplicationHelpFile(), session_.language());
  }
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) driver_.Pause();
  QMainWindow::changeEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  driver_.Stop();
  event->accept();
  if (closed_) closed_();
}

}  // namespace vroomtap
