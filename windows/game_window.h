#pragma once
// The game window: the road view, the four words on the cross below it, the score and
// the game's own menus. It owns its words, its run and its own road pictures, so the
// practice window's road view is untouched by a game; the practice window lends it the
// romaji table, the ん setting and the random generator, and is shown again when the
// game window closes.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>
#include <QString>
#include <QWidget>

#include "core/random.h"
#include "core/romaji_table.h"
#include "game/game_run.h"
#include "game/game_state.h"
#include "platform/road_renderer.h"

class QLabel;
class QTimer;

namespace Ui {
class GameWindow;
}

namespace vroomtap {

// What the game window borrows from the practice window that opens it.
struct GameWindowOwner {
  QWidget& window;            // owns the game window; closed by "end the program"
  const RomajiTexts& romaji;  // the words' keys are expanded with these
  const int& nMode;           // and this ん setting, read at every choice of words
  RandomSource& random;       // the program's one generator
  QString helpFile;
  std::function<void()> closed;  // the game window is closing: back to practice
};


class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  // A window of its own on screen, owned by the practice window; it frees itself when
  // closed.
  explicit GameWindow(GameWindowOwner owner);
  ~GameWindow() override;

  // Menu commands and the START button.
  void K3Click();   // start a run, Button1
  void K4Click();   // abort the run
  void K5Click();   // back to the practice window
  void K13Click();  // end the program
  void K6Click();   // game level 1
  void K7Click();   // game level 2
  void K8Click();   // game level 3
  void K16Click();  // easy words
  void K15Click();  // normal words
  void K11Click();  // a miss costs no speed
  void K12Click();  // a miss costs a speed step
  void Kp1Click();  // help

  // Window events.
  void FormKeyPress(int key);
  void PaintBox1Paint();
  void Timer1Timer();  // the 10 ms game tick
  void Timer2Timer();  // the miss flash
  void Timer3Timer();  // the level advance

  // The run as the rules hold it, for tests and scripted screenshots.
  GameState& gameState() { return state_; }
  const RoadBitmaps& roadBitmaps() const { return road_; }

  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyRules Rules() const;
  void LoadPictures();
  void ConnectCommands();
  void ShowView();
  bool ShowCaption(QLabel* label, const std::string& text, std::string& shown, bool shiftJis);
  void PlaceMessage(QLabel* label);
  void ApplyMenus();
  void SyncTimers();
  void ComposeIdleFrame();
  void ChooseGameLevel(int level);
  void ChooseWordLevel(WordLevel level);
  void ChooseMissHandling(MissHandling handling);
  void LogWords();

  std::unique_ptr<Ui::GameWindow> ui;
  GameWindowOwner owner_;
  GameState state_;
  RoadBitmaps road_;
  SpriteSet sprites_;

  // What each label shows, as bytes, so a tick decodes only what changed.
  struct ShownCaptions {
    std::string level, speed, distance, score, message1, message2, typed;
    std::array<std::string, kSlotCount> words;
    int countdownDigit = 0;
  } shown_;
  bool viewShown_ = false;  // every caption has been put in once
  std::array<std::string, kSlotCount> loggedKeys_;

  bool frameFromTick_ = false;     // the frame on show is a tick's; keep it once
  bool tickFrameOnShow_ = false;   // an ended run's last frame is still in the view
  bool tickLog_ = false;
};

}  // namespace vroomtap
