#pragma once
// The game window: the road view, the four words on the cross below it, the score and
// the game's own menus. It owns its words, its run and its own road pictures, so the
// practice window's road view is untouched by a game; the romaji table, the ん setting,
// the random generator and the rest that both windows share are the session's. The
// practice window opens it and is shown again when it closes.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

#include "core/display_language.h"
#include <QWidget>

#include "core/typed_key.h"
#include "game/game_run.h"
#include "game/game_view.h"
#include "platform/key_preview.h"
#include "platform/label_text.h"
#include "platform/road_renderer.h"

class QLabel;
class QTimer;

namespace Ui {
class GameWindow;
}

namespace vroomtap {

class Session;

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  // A window of its own on screen, owned by owner (the practice window, closed too by
  // "end the program"); it frees itself when closed, calling closed first.
  GameWindow(Session& session, QWidget& owner, std::function<void()> closed);
  ~GameWindow() override;

  // Menu commands and the START button.
  void startGameRun();
  void abortGameRun();
  void endGameMode();  // back to the practice window
  void endProgram();
  void chooseGameLevel1();
  void chooseGameLevel2();
  void chooseGameLevel3();
  void chooseEasyWords();
  void chooseNormalWords();
  void chooseNoSpeedLoss();  // a miss costs points only
  void chooseSpeedLoss();    // a miss costs a speed step as well
  void chooseFlexibleRomaji();  // every spelling an input method takes, or roma.dat's only
  void chooseSound();           // on or off, the key click, the volume
  void showHelp();

  // Window events.
  void onTypedKey(int key);  // a key typed as a byte
  void onTypedKey(const TypedKey& key);
  void repaintIdleRoad();     // the road view between runs
  void onTick();              // the 10 ms game tick
  void onMissFlashStep();
  void onLevelAdvanceStep();  // every second after a clear

  // The run as the rules hold it, for tests and scripted screenshots.
  GameRun& gameState() { return state_; }
  const RoadBitmaps& roadBitmaps() const { return road_; }

  QTimer* tickTimer = nullptr;
  QTimer* missFlashTimer = nullptr;
  QTimer* levelAdvanceTimer = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: texts and pictures again

 private:
  KeyRules Rules() const;
  void LoadPictures();
  // The start button and the captions again, in the pictures' language (UsePictureLanguage).
  void reloadLanguagePictures();
  DisplayLanguage Language() const;  // the language the window speaks
  void ConnectCommands();
  void ShowView();
  void PlaceMessage(QLabel* label);
  void ApplyMenus();
  void SyncTimers();
  void ComposeIdleFrame();
  void ApplyGameLevel(int level);
  void ApplyWordLevel(WordLevel level);
  void ApplyMissHandling(MissHandling handling);
  void LogWords();

  std::unique_ptr<Ui::GameWindow> ui;
  Session& session_;
  QWidget& owner_;
  std::function<void()> closed_;
  GameRun state_;
  RoadBitmaps road_;
  SpriteSet sprites_;

  // What each label shows, so a tick decodes only what changed.
  struct ShownCaptions {
    LabelText level, speed, distance, score, message1, message2, typed;
    std::array<LabelText, kSlotCount> words;
    int countdownDigit = 0;
  } shown_;
  bool viewShown_ = false;  // every caption has been put in once
  std::array<std::string, kSlotCount> loggedKeys_;

  bool frameFromTick_ = false;     // the frame on show is a tick's; keep it once
  bool tickFrameOnShow_ = false;   // an ended run's last frame is still in the view
  bool tickLog_ = false;
  // Keys typed anywhere in this window come to onTypedKey first while a run takes them.
  KeyPreview keyPreview_{*this, [this] { return state_.keysEnabled; }, [this](const TypedKey& key) { onTypedKey(key); }};
};

}  // namespace vroomtap
