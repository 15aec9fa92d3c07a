// SPDX-License-Identifier: GPL-3.0-or-later
// The game window opened from the practice window, headless, in a working directory with
// the shipped data files: a run's first ticks and typed words, the menus, the miss
// flash, the level advance, the road view between runs, and the practice window as it
// was once the game window has gone.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "core/kana_units.h"
#include "core/shift_jis_text.h"
#include "core/word_list.h"
#include "game/game_road.h"
#include "session/session.h"
#include "windows/game_window.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/canvas.h"
#include "platform/clickable_panel.h"
#include "platform/modal_runner.h"
#include "windows/practice_window.h"
#include "practice/practice_settings.h"
#include "tests/core/temp_dir.h"
#include "tests/support/play_directory.h"
#include "tests/ui/figure_room.h"

namespace vroomtap {
namespace {

const QColor kStripGreen(1, 131, 82);
constexpr int kCarY = 344;  // the car standing in its lane
const QColor kFlashYellow(255, 255, 0);

class GameWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { practice_.reset(); }

  PracticeWindow& Practice() {
    if (!practice_) {
      practice_ = std::make_unique<PracticeWindow>(session_);
      practice_->show();
    }
    return *practice_;
  }

  GameWindow* OpenGame() {
    Practice().chooseGame();
    return Practice().findChild<GameWindow*>();
  }

  // Windows that close free themselves once the event loop gets to it.
  static void FreeClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  testing::PlayDirectory playDirectory_{testing::PlayDirectory::Contents::ShippedWordLists};
  Session session_;
  std::unique_ptr<PracticeWindow> practice_;
};

QString Text(QWidget* form, const char* label) {
  auto* widget = form->findChild<QLabel*>(QLatin1String(label));
  return widget ? widget->text() : QStringLiteral("<no %1>").arg(QLatin1String(label));
}

bool Shown(QWidget* form, const char* label) { return form->findChild<QLabel*>(QLatin1String(label))->isVisible(); }

QAction* Item(QWidget* form, const char* name) {
  if (auto* menu = form->findChild<QMenu*>(QLatin1String(name))) return menu->menuAction();
  return form->findChild<QAction*>(QLatin1String(name));
}

QColor StripColour(QWidget* form, const char* panel) {
  return form->findChild<ClickablePanel*>(QLatin1String(panel))->color();
}

BitmapButton* StartButton(QWidget* form) { return form->findChild<BitmapButton*>(QStringLiteral("startGameButton")); }

// A key as the keyboard sends it, aimed at the START button: the window must take it
// first whichever control the event was meant for.
void PressKey(GameWindow* game, char c) {
  const QChar ch = QChar::fromLatin1(c);
  QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
  QApplication::sendEvent(StartButton(game), &press);
}

void Tick(GameWindow* game, int ticks) {
  for (int i = 0; i < ticks; ++i) game->driver().Tick();
}

void StartRunning(GameWindow* game) {
  game->driver().Start();
  Tick(game, 60);  // the countdown; the tick that shows ０ lets keys count
  ASSERT_TRUE(game->driver().run().keysEnabled);
}

std::string Keys(const GameRun& s, int slot) { return s.slotKeys[slot].substr(1); }

// Typing slot's keys completes that word, not another one on the cross that is a prefix
// of it (or the same keys in a lower slot).
bool CompletesFirst(const GameRun& s, int slot) {
  const std::string mine = Keys(s, slot);
  if (mine.empty()) return false;
  for (int other = 0; other < kSlotCount; ++other) {
    if (other == slot) continue;
    const std::string theirs = Keys(s, other);
    const bool earlier = theirs.size() < mine.size() || (theirs.size() == mine.size() && other < slot);
    if (!theirs.empty() && earlier && mine.compare(0, theirs.size(), theirs) == 0) return false;
  }
  return true;
}

// A key that fits none of the four words at the next position.
char MissKey(const GameRun& s) {
  for (char c : {'#', '@', '!', '?'}) {
    bool fits = false;
    for (int i = 0; i < kSlotCount; ++i) fits = fits || (s.slotKeys[i].size() > 1 && s.slotKeys[i][1] == c);
    if (!fits) return c;
  }
  return '\0';
}

// A slot whose word is longer than one key and whose first key completes no other word;
// the words are thrown away with misses until there is one.
int SlotToStartTyping(GameWindow* game) {
  for (int tries = 0; tries < 50; ++tries) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (Keys(game->driver().run(), slot).size() >= 2 && CompletesFirst(game->driver().run(), slot)) return slot;
    }
    PressKey(game, MissKey(game->driver().run()));
  }
  return -1;
}

// Types the word of a slot as read from the run; words that another one on the cross
// would beat are thrown away with a miss first.
void TypeSlotWord(GameWindow* game, int slot) {
  for (int tries = 0; tries < 50 && !CompletesFirst(game->driver().run(), slot); ++tries) {
    PressKey(game, MissKey(game->driver().run()));
  }
  ASSERT_TRUE(CompletesFirst(game->driver().run(), slot));
  for (char c : Keys(game->driver().run(), slot)) PressKey(game, c);
}

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST_F(GameWindowTest, PlaysFromThePracticeWindowAndGivesItBackAsItWas) {
  PracticeWindow& practice = Practice();
  const QImage roadBefore = practice.roadBitmaps().roadBitmap.copy();
  const QImage frameBefore = practice.roadBitmaps().frameBuffer.copy();
  QWidget* practiceView = practice.findChild<QWidget*>(QStringLiteral("roadView"));
  const QImage viewBefore = Rgb32(practiceView->grab().toImage());

  GameWindow* game = OpenGame();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(practice.isVisible());
  EXPECT_TRUE(game->isVisible());
  EXPECT_EQ(practice.settings().playMode, PlayMode::Game);
  EXPECT_EQ(game->windowTitle(), QStringLiteral("ゲームモード"));
  EXPECT_EQ(game->centralWidget()->size(), QSize(389, 598));
  EXPECT_EQ(game->roadBitmaps().roadBitmap.size(), QSize(300, 450));

  game->driver().Start();
  EXPECT_TRUE(game->driver().tickTimer->isActive());
  EXPECT_EQ(game->driver().tickTimer->interval(), 10);
  EXPECT_EQ(game->driver().tickTimer->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(Shown(game, "countdownLabel"));
  EXPECT_EQ(Text(game, "countdownLabel"), QStringLiteral("３"));
  EXPECT_EQ(Text(game, "distanceLabel"), QStringLiteral("2000"));
  PressKey(game, Keys(game->driver().run(), 0)[0]);  // during the countdown: ignored
  EXPECT_EQ(game->driver().run().keyPosition, 1);
  Tick(game, 20);
  EXPECT_EQ(Text(game, "countdownLabel"), QStringLiteral("２"));
  Tick(game, 40);
  EXPECT_EQ(Text(game, "countdownLabel"), QStringLiteral("０"));
  ASSERT_TRUE(game->driver().run().keysEnabled);

  // The words on the cross are the slots' words, decoded from Shift-JIS.
  for (const char* label : {"speedUpWordLabel", "steerLeftWordLabel", "steerRightWordLabel", "speedDownWordLabel"}) {
    EXPECT_FALSE(Text(game, label).isEmpty()) << label;
    EXPECT_FALSE(Text(game, label).contains(QChar(0xFFFD))) << label;
  }

  TypeSlotWord(game, 0);
  EXPECT_EQ(game->driver().run().pendingAction, GameAction::SpeedUp);
  EXPECT_EQ(Text(game, "typedLabel"), QStringLiteral(" "));  // new words, nothing typed yet
  game->driver().Tick();
  EXPECT_EQ(game->driver().run().speedStep, 1);
  EXPECT_EQ(Text(game, "speedLabel"), QStringLiteral("10"));
  Tick(game, 5);
  EXPECT_NE(game->roadBitmaps().roadBitmap, LoadBitmapResource(QStringLiteral("game_road")));

  QPointer<GameWindow> watch(game);
  game->endGameMode();
  EXPECT_FALSE(game->driver().tickTimer->isActive());
  FreeClosedWindows();
  EXPECT_TRUE(watch.isNull());

  EXPECT_TRUE(practice.isVisible());
  EXPECT_EQ(practice.settings().playMode, PlayMode::Comprehensive);
  EXPECT_EQ(practice.roadBitmaps().roadBitmap, roadBefore);
  EXPECT_EQ(practice.roadBitmaps().frameBuffer, frameBefore);
  EXPECT_EQ(Rgb32(practiceView->grab().toImage()), viewBefore);
}

// A language change reloads the pictures that carry words in both windows: in English the
// buttons and captions with Japanese words change, those whose words are the same do not,
// and back in Japanese every picture is as it was.
TEST_F(GameWindowTest, ALanguageChangeReloadsThePicturesWithWordsInBothWindows) {
  PracticeWindow& practice = Practice();
  GameWindow* game = OpenGame();
  ASSERT_NE(game, nullptr);
  const auto picture = [](QWidget* window, const char* name) {
    QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    if (auto* button = qobject_cast<BitmapButton*>(widget)) return button->currentGlyph().toImage();
    return qobject_cast<QLabel*>(widget)->pixmap().toImage();
  };
  // clang-format off
  const struct {
    QWidget* window;
    const char* name;
    bool inEnglish;  // its words differ in English
  } cases[] = {
      {&practice, "lessonButton", true},   {&practice, "comprehensiveButton", true},
      {&practice, "pointsCaption", true},  {&practice, "speedUnit", true},
      {&practice, "fleeingCarCaption", true}, {&practice, "carSpeedCaption", true},
      {&practice, "startButton", false},   {&practice, "playModeCaption", false},
      {&practice, "accuracyUnit", false},  {game, "distanceCaption", true},
      {game, "startGameButton", false},    {game, "speedUpCaption", false},
  };
  // clang-format on
  std::vector<QImage> japanese;
  for (const auto& c : cases) japanese.push_back(picture(c.window, c.name));
  session_.SetLanguageChoice(LanguageChoice::English);
  QCoreApplication::processEvents();  // the windows hear of it
  for (size_t i = 0; i < std::size(cases); ++i) {
    const QImage english = picture(cases[i].window, cases[i].name);
    EXPECT_EQ(english != japanese[i], cases[i].inEnglish) << cases[i].name;
    EXPECT_EQ(english.size(), japanese[i].size()) << cases[i].name;
  }
  session_.SetLanguageChoice(LanguageChoice::Japanese);
  QCoreApplication::processEvents();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(picture(cases[i].window, cases[i].name), japanese[i]) << cases[i].name;
  }
}

// The message lines read in the language of the moment: the ending on show, and the
// pause, are put into words again when the language changes.
TEST_F(GameWindowTest, TheMessageLinesFollowALanguageChange) {
  GameWindow* game = OpenGame();
  GameDriver& driver = game->driver();
  StartRunning(game);
  driver.run().fleeingCarDistance = kEscapeDistance + 100;
  Tick(game, 1);
  ASSERT_EQ(Text(game, "message1Label"), QStringLiteral("敵に逃げ切られた････"));
  session_.SetLanguageChoice(LanguageChoice::English);
  QCoreApplication::processEvents();
  EXPECT_EQ(Text(game, "message1Label"), QStringLiteral("The enemy got away..."));
  EXPECT_TRUE(Shown(game, "message1Label"));

  StartRunning(game);
  driver.TogglePause();
  EXPECT_EQ(Text(game, "message1Label"), QStringLiteral("PAUSED (no keys)"));
  session_.SetLanguageChoice(LanguageChoice::Japanese);
  QCoreApplication::processEvents();
  EXPECT_EQ(Text(game, "message1Label"), QStringLiteral("一時停止中（キー無効）"));
  EXPECT_EQ(Text(game, "message2Label"), QStringLiteral("Pause か Ctrl+P で再開"));
  EXPECT_EQ(driver.run().Phase(), RunPhase::Paused);
}

TEST_F(GameWindowTest, OpensAgainWithEasyWordsLevelOneNoSpeedLossAndAFreshRoad) {
  GameWindow* first = OpenGame();
  Item(first, "normalWordsItem")->trigger();
  Item(first, "gameLevel3Item")->trigger();
  Item(first, "speedLossItem")->trigger();
  StartRunning(first);
  first->driver().run().speedStep = 7;
  Tick(first, 3);
  first->endGameMode();
  FreeClosedWindows();

  GameWindow* game = OpenGame();
  ASSERT_NE(game, nullptr);
  const GameRun& s = game->driver().run();
  EXPECT_EQ(s.settings.wordLevel, WordLevel::Easy);
  EXPECT_EQ(s.settings.gameLevel, 1);
  EXPECT_EQ(s.settings.missHandling, MissHandling::None);
  EXPECT_EQ(Text(game, "levelDigitLabel"), QStringLiteral("1"));
  // clang-format off
  const struct {
    const char* item;
    bool checked;
  } checks[] = {{"gameLevel1Item", true},   {"gameLevel2Item", false},  {"gameLevel3Item", false},
                {"easyWordsItem", true},    {"normalWordsItem", false}, {"noSpeedLossItem", true},
                {"speedLossItem", false}};
  // clang-format on
  for (const auto& c : checks) EXPECT_EQ(Item(game, c.item)->isChecked(), c.checked) << c.item;

  WordList easy{};
  ASSERT_EQ(ReadWordFile("easy.dat", easy), kWordCount);
  for (int i = 0; i < kWordCount; ++i) {
    EXPECT_STREQ(s.gameWords[i].display, easy[i].display) << i;
  }
  EXPECT_EQ(game->roadBitmaps().roadBitmap, LoadBitmapResource(QStringLiteral("game_road")));
}

TEST_F(GameWindowTest, StartingFromTheModeSelectionShowsOnlyTheGameWindow) {
  const ModalAnswererGuard answer = SetModalAnswerer([](QDialog&) { return static_cast<int>(PlayMode::Game); });
  practice_ = std::make_unique<PracticeWindow>(session_);
  practice_->askPlayMode();
  EXPECT_FALSE(practice_->shownAtStart());
  EXPECT_FALSE(practice_->isVisible());
  GameWindow* game = practice_->findChild<GameWindow*>();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->isVisible());
}

TEST_F(GameWindowTest, MenusFollowTheRunState) {
  GameWindow* game = OpenGame();
  // Items enabled between runs; the second column during the countdown and the run.
  // clang-format off
  const struct {
    const char* item;
    bool idle, run;
  } items[] = {
      {"gameMenu", true, true},          {"startGameItem", true, false},  {"abortGameItem", false, true},
      {"endGameModeItem", true, true},   {"endProgramItem", true, true},  {"gameLevelMenu", true, false},
      {"gameWordsMenu", true, false},    {"gameSettingsMenu", true, false}, {"helpItem", true, true},
  };
  // clang-format on
  const auto expectMenus = [&](bool running, const char* when) {
    for (const auto& i : items) {
      EXPECT_EQ(Item(game, i.item)->isEnabled(), running ? i.run : i.idle) << i.item << " " << when;
    }
    EXPECT_EQ(StartButton(game)->isEnabled(), !running) << when;
  };
  expectMenus(false, "created");
  game->driver().Start();
  expectMenus(true, "countdown");
  Tick(game, 60);
  expectMenus(true, "running");
  game->driver().Abort();
  expectMenus(false, "aborted");
  EXPECT_FALSE(game->driver().tickTimer->isActive());
  EXPECT_EQ(Text(game, "distanceLabel"), QStringLiteral("0"));

  Item(game, "gameLevel2Item")->trigger();
  EXPECT_EQ(Text(game, "levelDigitLabel"), QStringLiteral("２"));
  EXPECT_TRUE(Item(game, "gameLevel2Item")->isChecked());
  EXPECT_FALSE(Item(game, "gameLevel1Item")->isChecked());
  Item(game, "gameLevel3Item")->trigger();
  Item(game, "gameLevel3Item")->trigger();  // choosing the checked item again keeps it checked
  EXPECT_TRUE(Item(game, "gameLevel3Item")->isChecked());
  EXPECT_FALSE(Item(game, "gameLevel2Item")->isChecked());
  Item(game, "speedLossItem")->trigger();
  EXPECT_TRUE(Item(game, "speedLossItem")->isChecked());
  EXPECT_FALSE(Item(game, "noSpeedLossItem")->isChecked());

  // Normal words, and choosing them again reads the file again.
  Item(game, "normalWordsItem")->trigger();
  EXPECT_TRUE(Item(game, "normalWordsItem")->isChecked());
  EXPECT_FALSE(Item(game, "easyWordsItem")->isChecked());
  std::ofstream("normal.dat", std::ios::binary | std::ios::trunc) << "3 \x8E\xD4 \xB8\xD9\xCF\n";
  Item(game, "normalWordsItem")->trigger();
  EXPECT_STREQ(game->driver().run().gameWords[0].display, "\x8E\xD4");
  EXPECT_STREQ(game->driver().run().gameWords[99].display, "\x8E\xD4");
}

TEST_F(GameWindowTest, AMissFlashesTheSideStripsYellowTwice) {
  GameWindow* game = OpenGame();
  EXPECT_EQ(StripColour(game, "leftStrip"), kStripGreen);
  StartRunning(game);
  const int slot = SlotToStartTyping(game);
  ASSERT_GE(slot, 0);
  const std::string keys = Keys(game->driver().run(), slot);
  PressKey(game, keys[0]);
  EXPECT_EQ(Text(game, "typedLabel"), QString::fromLatin1(" ") + QLatin1Char(keys[0]));
  const int misses = game->driver().run().log.misses;
  PressKey(game, MissKey(game->driver().run()));
  EXPECT_EQ(game->driver().run().log.misses, misses + 1);
  EXPECT_EQ(Text(game, "typedLabel"), QStringLiteral(" "));
  ASSERT_TRUE(game->driver().missFlashTimer->isActive());
  EXPECT_GE(game->driver().missFlashTimer->interval(), 30);  // slow enough to be seen

  const QColor expected[] = {kFlashYellow, kStripGreen, kFlashYellow, kStripGreen};
  for (const QColor& colour : expected) {
    game->driver().StepFlash();
    EXPECT_EQ(StripColour(game, "leftStrip"), colour);
    EXPECT_EQ(StripColour(game, "rightStrip"), colour);
  }
  EXPECT_FALSE(game->driver().missFlashTimer->isActive());
}

TEST_F(GameWindowTest, AClearAdvancesTheLevelTwoSecondsLater) {
  GameWindow* game = OpenGame();
  StartRunning(game);
  game->driver().run().fleeingCarDistance = 3;
  game->driver().run().speedStep = 10;
  game->driver().Tick();
  EXPECT_FALSE(game->driver().tickTimer->isActive());
  EXPECT_TRUE(Shown(game, "message1Label"));
  EXPECT_EQ(Text(game, "message1Label"), QStringLiteral("LEVEL:1  クリア!!"));
  EXPECT_TRUE(StartButton(game)->isEnabled());
  ASSERT_TRUE(game->driver().levelAdvanceTimer->isActive());
  EXPECT_EQ(game->driver().levelAdvanceTimer->interval(), 1000);

  game->driver().StepLevelAdvance();
  EXPECT_EQ(Text(game, "levelDigitLabel"), QStringLiteral("1"));
  game->driver().StepLevelAdvance();
  EXPECT_FALSE(game->driver().levelAdvanceTimer->isActive());
  EXPECT_EQ(Text(game, "levelDigitLabel"), QStringLiteral("２"));
  EXPECT_TRUE(Item(game, "gameLevel2Item")->isChecked());
  EXPECT_FALSE(Item(game, "gameLevel1Item")->isChecked());
  EXPECT_EQ(Text(game, "message1Label"), QStringLiteral("     LEVEL:2"));
  EXPECT_EQ(Text(game, "message2Label"), QStringLiteral("PUSH START BUTTON"));
  EXPECT_TRUE(Shown(game, "message1Label"));
  EXPECT_TRUE(Shown(game, "message2Label"));

  game->driver().Start();  // the next run's first frame covers the messages
  EXPECT_EQ(Text(game, "distanceLabel"), QStringLiteral("3000"));
  game->driver().Tick();
  EXPECT_FALSE(Shown(game, "message1Label"));
  EXPECT_FALSE(Shown(game, "message2Label"));
}

// A paused run keeps its road on view, the car where it was, however often the view is
// painted again (as the message lines over it ask).
TEST_F(GameWindowTest, APausedRunKeepsItsRoadOnView) {
  GameWindow* game = OpenGame();
  StartRunning(game);
  game->driver().run().speedStep = 3;
  game->driver().run().playerX = 172;
  Tick(game, 4);
  QWidget* view = game->findChild<QWidget*>(QStringLiteral("roadView"));
  view->grab();  // the tick's frame painted
  const QImage frame = game->roadBitmaps().frameBuffer.copy();
  game->driver().TogglePause();
  for (int paint = 0; paint < 2; ++paint) EXPECT_EQ(Rgb32(view->grab().toImage()), frame) << paint;
  EXPECT_EQ(game->roadBitmaps().frameBuffer, frame);
}

TEST_F(GameWindowTest, BetweenRunsTheViewShowsTheCarInItsStartingLane) {
  GameWindow* game = OpenGame();
  StartRunning(game);
  game->driver().run().speedStep = 3;
  game->driver().run().playerX = 172;  // a run that ended in the right half
  Tick(game, 4);
  game->driver().Abort();

  game->repaintIdleRoad();
  QImage expected = game->roadBitmaps().roadBitmap.copy();
  DrawImage(expected, 112, kCarY, CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")))[0]);
  EXPECT_EQ(game->roadBitmaps().frameBuffer, expected);
  QWidget* view = game->findChild<QWidget*>(QStringLiteral("roadView"));
  EXPECT_EQ(Rgb32(view->grab().toImage()), expected);
}

TEST_F(GameWindowTest, TheOtherSpellingsSettingIsSharedWithThePracticeWindowAndKept) {
  QAction* practiceItem = Practice().findChild<QAction*>(QStringLiteral("flexibleRomajiAction"));
  GameWindow* game = OpenGame();
  QAction* item = Item(game, "flexibleRomajiItem");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  QFile file(QStringLiteral("settings.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("flexible_romaji=0\n"));

  // Words chosen from now on take roma.dat's spelling only: し is shi, and si a miss.
  const auto typeShiAsSi = [](GameWindow* window) {
    WordEntry shi{};
    std::strcpy(shi.display, "SHI");
    std::strcpy(shi.reading, "\xBC");
    shi.readingLength = 1;
    window->driver().run().gameWords.fill(shi);
    StartRunning(window);
    PressKey(window, 's');
    PressKey(window, 'i');
    return window->driver().run().pendingAction;
  };
  EXPECT_EQ(typeShiAsSi(game), GameAction::MissedKey);
  game->driver().Abort();
  game->endGameMode();
  FreeClosedWindows();
  EXPECT_FALSE(practiceItem->isChecked());

  practiceItem->trigger();
  GameWindow* next = OpenGame();
  EXPECT_TRUE(Item(next, "flexibleRomajiItem")->isChecked());
  EXPECT_EQ(typeShiAsSi(next), GameAction::SpeedUp);
}

TEST_F(GameWindowTest, AKeyOfAnyOtherCharacterIsAMiss) {
  GameWindow* game = OpenGame();
  StartRunning(game);
  const int misses = game->driver().run().log.misses;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_ssharp, Qt::NoModifier, QStringLiteral("ß"));
  QApplication::sendEvent(StartButton(game), &press);
  EXPECT_EQ(game->driver().run().log.misses, misses + 1);
  EXPECT_TRUE(game->driver().missFlashTimer->isActive());
}

// Text an input method commits types the words key by key; kana and kanji count
// nothing and ask once a run, over the road, for direct input.
TEST_F(GameWindowTest, CommittedTextIsTypedAndComposedTextAsksForDirectInput) {
  GameWindow* game = OpenGame();
  const auto post = [game](const QString& commit, const QString& preedit = {}) {
    auto* event = new QInputMethodEvent(preedit, {});
    event->setCommitString(commit);
    QCoreApplication::postEvent(game->centralWidget(), event);
    QCoreApplication::sendPostedEvents(game->centralWidget(), QEvent::InputMethod);
  };
  const GameRun& s = game->driver().run();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    StartRunning(game);
    post({}, QStringLiteral("か"));
    EXPECT_EQ(s.keyPosition, 1) << "pre-edit text types nothing";

    const int slot = SlotToStartTyping(game);
    ASSERT_GE(slot, 0);
    const int misses = s.log.misses;
    post(QString::fromStdString(Keys(s, slot)));  // a whole word in one commit
    EXPECT_EQ(s.pendingAction, static_cast<GameAction>(slot));

    const std::int64_t score = s.score;
    post(QStringLiteral("かa"));
    EXPECT_EQ(s.score, score);
    EXPECT_EQ(s.log.misses, misses);
    EXPECT_FALSE(game->driver().missFlashTimer->isActive());
    for (const char* line : {"message1Label", "message2Label"}) {
      auto* label = game->findChild<QLabel*>(QLatin1String(line));
      EXPECT_TRUE(label->isVisible()) << line;
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << line;
      EXPECT_LE(label->geometry().right(), 299) << line;
    }
    EXPECT_EQ(Text(game, "message1Label"), QStringLiteral("直接入力に"));
    EXPECT_EQ(Text(game, "message2Label"), QStringLiteral("切り替えて下さい"));
    Tick(game, kDirectInputNoticeTicks);
    EXPECT_FALSE(Shown(game, "message1Label") || Shown(game, "message2Label"));
    post(QStringLiteral("漢字"));
    EXPECT_FALSE(Shown(game, "message1Label")) << "once a run";
    game->driver().Abort();
  }
}

// Return, Enter or Space start a run between runs; F1 opens the help, Ctrl+Q ends the
// program.
TEST_F(GameWindowTest, KeysAUserTriesFirst) {
  GameWindow* game = OpenGame();
  game->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    QTest::keyClick(game->centralWidget(), key);
    EXPECT_TRUE(game->driver().run().tickEnabled) << key;
    game->driver().Abort();
  }
  QTest::keyClick(game->centralWidget(), Qt::Key_F1);
  auto* help = game->findChild<QTextBrowser*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  help->close();
  QApplication::setActiveWindow(game);
  QPointer<GameWindow> watch(game);
  QTest::keyClick(game->centralWidget(), Qt::Key_Q, Qt::ControlModifier);
  FreeClosedWindows();
  EXPECT_TRUE(watch.isNull());
  EXPECT_FALSE(Practice().isVisible());
}

// The Pause key and Ctrl+P stand a run still and set it going again after a countdown
// from ３; keys typed meanwhile count nothing and the message lines say so. The window
// losing the focus pauses it too.
TEST_F(GameWindowTest, ThePauseKeyCtrlPAndLosingTheFocusPauseARun) {
  GameWindow* game = OpenGame();
  game->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));
  GameDriver& driver = game->driver();
  QWidget* central = game->centralWidget();
  EXPECT_FALSE(Item(game, "pauseGameItem")->isEnabled());
  StartRunning(game);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } pauseKeys[] = {{Qt::Key_Pause, Qt::NoModifier}, {Qt::Key_P, Qt::ControlModifier}};
  for (const auto& pause : pauseKeys) {
    SCOPED_TRACE(QKeySequence(pause.key | pause.modifiers).toString().toStdString());
    const int hits = driver.run().log.hits, misses = driver.run().log.misses;
    const std::int64_t score = driver.run().score;
    QTest::keyClick(central, pause.key, pause.modifiers);
    EXPECT_EQ(driver.run().Phase(), RunPhase::Paused);
    EXPECT_FALSE(driver.tickTimer->isActive());
    EXPECT_TRUE(Item(game, "pauseGameItem")->isChecked());
    EXPECT_TRUE(Item(game, "abortGameItem")->isEnabled());
    EXPECT_TRUE(Shown(game, "message1Label") && Shown(game, "message2Label"));
    EXPECT_EQ(Text(game, "message1Label"), QStringLiteral("一時停止中（キー無効）"));
    EXPECT_EQ(Text(game, "message2Label"), QStringLiteral("Pause か Ctrl+P で再開"));
    const QString typed = Text(game, "typedLabel");
    QTest::keyClicks(central, QString::fromStdString(Keys(driver.run(), 0)));
    EXPECT_EQ(driver.run().log.hits, hits);
    EXPECT_EQ(driver.run().log.misses, misses) << "neither the pause key nor a letter is a miss";
    EXPECT_EQ(driver.run().score, score);
    EXPECT_EQ(Text(game, "typedLabel"), typed);

    QTest::keyClick(central, pause.key, pause.modifiers);
    EXPECT_EQ(driver.run().Phase(), RunPhase::Resuming);
    EXPECT_TRUE(driver.tickTimer->isActive());
    EXPECT_FALSE(Shown(game, "message1Label"));
    EXPECT_TRUE(Shown(game, "countdownLabel"));
    EXPECT_EQ(Text(game, "countdownLabel"), QStringLiteral("３"));
    Tick(game, 60);
    EXPECT_EQ(driver.run().Phase(), RunPhase::Running);
    EXPECT_FALSE(Item(game, "pauseGameItem")->isChecked());
  }

  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  EXPECT_EQ(driver.run().Phase(), RunPhase::Paused);
  EXPECT_FALSE(driver.tickTimer->isActive());
  game->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game));
  EXPECT_EQ(driver.run().Phase(), RunPhase::Paused) << "coming back does not set it going by itself";
  Item(game, "pauseGameItem")->trigger();
  EXPECT_EQ(driver.run().Phase(), RunPhase::Resuming);
  driver.Abort();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  EXPECT_EQ(driver.run().Phase(), RunPhase::Idle) << "between runs nothing pauses";
}

TEST_F(GameWindowTest, EndingTheProgramFromAGameClosesBothWindows) {
  GameWindow* game = OpenGame();
  StartRunning(game);
  QPointer<GameWindow> watch(game);
  game->endProgram();
  EXPECT_FALSE(game->driver().tickTimer->isActive());
  FreeClosedWindows();
  EXPECT_TRUE(watch.isNull());
  EXPECT_FALSE(Practice().isVisible());
  EXPECT_EQ(Practice().settings().playMode, PlayMode::Comprehensive);
  EXPECT_TRUE(QFile::exists(QStringLiteral("rank.dat")));  // the practice window's own close ran
}

// Speed, score and distance show whole, however large they grow: the speed has no upper
// limit and the score grows as long as a run lasts.
TEST_F(GameWindowTest, FiguresShowWholeInTheirPlaces) {
  GameWindow* game = OpenGame();
  const struct {
    int speedStep;
    std::int64_t score;
    int distance;
  } cases[] = {
      {0, 0, 2000},
      {9, 921, 7000},
      {999, 99'999'999, -5},
      {9999, 123'456'789'012'345, 6999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed step " << c.speedStep << ", score " << c.score);
    StartRunning(game);
    GameRun& s = game->driver().run();
    s.speedStep = c.speedStep;
    s.pendingAction = GameAction::SpeedUp;
    s.score = c.score;
    s.fleeingCarDistance = c.distance;
    game->driver().Tick();
    const struct {
      const char* label;
      const std::string& shown;
    } figures[] = {{"speedLabel", s.view.speed}, {"scoreLabel", s.view.score}, {"distanceLabel", s.view.distance}};
    for (const auto& f : figures) {
      const auto* label = game->findChild<QLabel*>(QLatin1String(f.label));
      EXPECT_EQ(label->text().toStdString(), f.shown);
      ExpectFigureFits(*label);
    }
    game->driver().Abort();
  }
}

// With its word files missing the game plays the program's own lists, four different
// words on the cross that steer the car, and says so once for each file.
TEST_F(GameWindowTest, MissingWordFilesAreReplacedByTheBuiltInListsAndToldOnce) {
  std::vector<QString> told;
  const ModalAnswererGuard answerer = SetModalAnswerer([&told](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
    if (box) told.push_back(box->text());
    return int(QMessageBox::Ok);
  });
  ASSERT_TRUE(QFile::remove(QStringLiteral("easy.dat")));
  ASSERT_TRUE(QFile::remove(QStringLiteral("normal.dat")));
  const auto expectShipped = [](const GameRun& s, const char* name) {
    WordList shipped{};
    ASSERT_EQ(ReadWordFile(std::string(VROOMTAP_DATA_DIR "/") + name, shipped), kWordCount);
    EXPECT_EQ(std::memcmp(s.gameWords.data(), shipped.data(), sizeof shipped), 0) << name;
  };

  GameWindow* game = OpenGame();
  QCoreApplication::processEvents();  // told once the window is up
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].startsWith(QStringLiteral("単語ファイル easy.dat が見つかりません。"))) << told[0].toStdString();
  expectShipped(game->driver().run(), "easy.dat");

  StartRunning(game);
  const GameRun& s = game->driver().run();
  EXPECT_EQ(std::set<std::string>(s.view.words.begin(), s.view.words.end()).size(), 4u);
  TypeSlotWord(game, 0);  // speed up: a car standing still does not steer
  Tick(game, 1);
  const int laneBefore = s.playerX;
  TypeSlotWord(game, 1);  // steer left
  EXPECT_EQ(s.pendingAction, GameAction::SteerLeft);
  Tick(game, 20);
  EXPECT_LT(s.playerX, laneBefore);
  game->driver().Abort();

  Item(game, "normalWordsItem")->trigger();
  EXPECT_TRUE(Item(game, "normalWordsItem")->isChecked());
  expectShipped(s, "normal.dat");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[1].contains(QStringLiteral("normal.dat"))) << told[1].toStdString();
  Item(game, "normalWordsItem")->trigger();
  Item(game, "easyWordsItem")->trigger();
  EXPECT_EQ(told.size(), 2u);  // each file told once
}

// 表示 → 読みがなを表示 and ローマ字を表示: each word's reading, then its keys, drawn under it
// on the cross, which grows to hold them and shrinks back; both kept in settings.ini.
TEST_F(GameWindowTest, TheViewMenuShowsTheReadingAndTheRomajiUnderEachWord) {
  // Every word 東京特許許可局, whose reading is too long for the cross's type.
  const std::string kReading = "とうきょうとっきょきょかきょく";
  std::string display, codes, error;
  ASSERT_TRUE(Utf8ToShiftJis("東京特許許可局", display, error));
  ASSERT_TRUE(EncodeReading(kReading, codes, error));
  std::ofstream("easy.dat", std::ios::binary | std::ios::trunc)
      << codes.size() << ' ' << display << ' ' << codes << '\n';
  GameWindow* game = OpenGame();
  ASSERT_NE(game, nullptr);
  game->show();
  QCoreApplication::processEvents();
  const int height = game->height();
  auto* box = game->findChild<QWidget*>(QStringLiteral("steerLeftWordBox"));
  auto* word = game->findChild<QLabel*>(QStringLiteral("steerLeftWordLabel"));
  auto* reading = game->findChild<QLabel*>(QStringLiteral("steerLeftReadingLabel"));
  auto* romaji = game->findChild<QLabel*>(QStringLiteral("steerLeftRomajiLabel"));
  ASSERT_TRUE(box && word && reading && romaji);
  const int boxHeight = box->height();
  EXPECT_FALSE(reading->isVisible());

  Item(game, "showReadingItem")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "game_show_reading=1\n");
  StartRunning(game);
  EXPECT_TRUE(reading->isVisible());
  EXPECT_FALSE(romaji->isVisible());
  EXPECT_EQ(reading->text().toStdString(), kReading);
  EXPECT_GE(reading->y(), word->geometry().bottom());
  EXPECT_LE(reading->geometry().bottom(), box->height());
  EXPECT_LE(QFontMetrics(reading->font()).horizontalAdvance(reading->text()), reading->width());
  EXPECT_GT(box->height(), boxHeight);
  // Drawn: the reading's blue type in its place, over the white of the box.
  const QImage shot = game->grab().toImage();
  const qreal scale = shot.devicePixelRatio();
  const QRect place(reading->mapTo(game, QPoint(0, 0)) * scale, reading->size() * scale);
  int blue = 0;
  for (int y = place.top(); y <= place.bottom(); ++y) {
    for (int x = place.left(); x <= place.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      blue += c.blue() > c.red() + 40;
    }
  }
  EXPECT_GT(blue, 10) << "no reading drawn under the word";
  // The cross's rows moved apart and the window grew with them; every row still in it.
  auto* down = game->findChild<QWidget*>(QStringLiteral("speedDownWordBox"));
  EXPECT_GE(down->y(), box->geometry().bottom());
  EXPECT_LE(down->mapTo(game, QPoint(0, down->height())).y(), game->height());
  EXPECT_GT(game->height(), height);

  game->driver().Abort();
  Item(game, "showRomajiItem")->trigger();
  StartRunning(game);
  EXPECT_TRUE(romaji->isVisible());
  EXPECT_GE(romaji->y(), reading->geometry().bottom());
  EXPECT_EQ(romaji->text(), QStringLiteral("toukyoutokkyokyokakyoku"));
  EXPECT_LE(QFontMetrics(romaji->font()).horizontalAdvance(romaji->text()), romaji->width());
  PressKey(game, 't');
  EXPECT_EQ(romaji->text(), QStringLiteral("toukyoutokkyokyokakyoku"));  // the keys typed and the keys left

  // In kana input the keys are kana keys, shown as their kana.
  game->driver().Abort();
  Item(game, "kanaInputAction")->trigger();
  StartRunning(game);
  EXPECT_EQ(romaji->text(), QStringLiteral("ﾄｳｷｮｳﾄｯｷｮｷｮｶｷｮｸ"));
  game->driver().Abort();
  Item(game, "romajiInputAction")->trigger();

  Item(game, "showReadingItem")->trigger();
  Item(game, "showRomajiItem")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "");  // both back to what they are unless chosen
  EXPECT_FALSE(reading->isVisible());
  EXPECT_FALSE(romaji->isVisible());
  EXPECT_EQ(box->height(), boxHeight);
  EXPECT_EQ(game->height(), height);
}

}  // namespace

// Every menu of the game window shows on its bar, ヘルプ the last, in both languages, at
// the window's own width: none goes behind the overflow arrow.
TEST_F(GameWindowTest, EveryMenuFitsTheMenuBar) {
  GameWindow* game = OpenGame();
  ASSERT_NE(game, nullptr);
  auto* bar = game->findChild<QMenuBar*>(QStringLiteral("gameMenuBar"));
  ASSERT_NE(bar, nullptr);
  game->show();
  QCoreApplication::processEvents();
  for (QAction* menu : bar->actions()) {
    const QRect place = bar->actionGeometry(menu);
    EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
    EXPECT_LE(place.right(), bar->width()) << menu->text().toStdString();
  }
}

// A long word on the cross shows whole, in smaller type.
TEST_F(GameWindowTest, ALongWordOnTheCrossShowsWhole) {
  // Every word インターチェンジ, typed i.
  std::ofstream("easy.dat", std::ios::binary | std::ios::trunc)
      << "3 \x83\x43\x83\x93\x83\x5E\x81\x5B\x83\x60\x83\x46\x83\x93\x83\x57 \xB2\n";
  GameWindow* game = OpenGame();
  game->show();
  StartRunning(game);
  for (const char* name : {"speedUpWordLabel", "steerLeftWordLabel", "steerRightWordLabel", "speedDownWordLabel"}) {
    auto* label = game->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("インターチェンジ"));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << name;
    EXPECT_LT(label->font().pixelSize(), 19) << name;
  }
}

}  // namespace vroomtap
