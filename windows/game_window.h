// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window: the road view, the four words on the cross below it, the score and
// the game's own menus. It wires its widgets to the game driver, which holds the run,
// its words and its timers, and renders what the driver emits; it keeps its own road
// pictures, so the practice window's road view is untouched by a game. The practice
// window opens it and is shown again when it closes.

#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include <QMainWindow>
#include <QPixmap>

#include "core/display_language.h"
#include "platform/key_preview.h"
#include "platform/label_text.h"
#include "platform/road_renderer.h"
#include "session/game_driver.h"
#include "windows/window_prompts.h"

class QActionGroup;
class QLabel;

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

  void endGameMode();  // back to the practice window
  void endProgram();
  void repaintIdleRoad();  // the road view between runs

  GameDriver& driver() { return driver_; }
  const RoadBitmaps& roadBitmaps() const { return road_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A new language: texts and pictures again; the window losing the focus pauses a run.
  void changeEvent(QEvent* event) override;

 private:
  void WireCommands();
  void LoadPictures();
  void ReloadLanguagePictures();       // the start button and the captions, in the pictures' language
  void FitWordOnCross(QLabel& label);  // a long word in smaller type, whole
  void MakeCrossLines();
  void LayOutCross();  // room under each word for the lines the 表示 menu has on
  void ShowCrossLines(const GameView& v);
  void ShowView();
  void ShowMenus();
  void ShowFrame(const DrawList& frame);
  void PlaceMessage(QLabel* label);
  void ComposeIdleFrame();

  std::unique_ptr<Ui::GameWindow> ui;
  Session& session_;
  QWidget& owner_;
  std::function<void()> closed_;
  WindowPrompts prompts_{*this};
  GameDriver driver_;
  RoadBitmaps road_;
  SpriteSet sprites_;
  QActionGroup* levelFamily_ = nullptr;
  QActionGroup* wordLevelFamily_ = nullptr;
  QActionGroup* missHandlingFamily_ = nullptr;

  // Under each word on the cross: its reading and its keys, children of its box.
  struct CrossLines {
    QLabel* reading = nullptr;
    QLabel* romaji = nullptr;
  };
  std::array<CrossLines, kSlotCount> crossLines_{};
  // Where the cross and what stands around it are with no line under the words.
  struct CrossPlace {
    QWidget* widget;
    QRect rect;
    int halfRowsDown;  // moves down by half a word box's growth for each
    int growsBy;       // grows by that many times it
  };
  std::vector<CrossPlace> crossPlaces_;
  QPixmap controlBoard_;  // as drawn, before the cross is stretched
  int crossGrowth_ = -1;  // what the cross was last laid out with

  // What each label shows, so a tick decodes only what changed.
  struct ShownCaptions {
    LabelText level, speed, distance, score, message1, message2, typed;
    std::array<LabelText, kSlotCount> words, readings, romaji;
    int countdownDigit = 0;
    std::tuple<GameMessage, GameEnd, int> message;
    GameMessageLines lines;  // the message's, in the language it was put in
  } shown_;
  bool viewShown_ = false;           // every caption has been put in once
  DisplayLanguage figuresLanguage_;  // the level, the score and the countdown written in it

  bool frameFromTick_ = false;    // the frame on show is a tick's; keep it once
  bool tickFrameOnShow_ = false;  // an ended run's last frame is still in the view
  // Keys typed anywhere in this window go to the driver first while the run takes them.
  KeyPreview keyPreview_{*this, std::bind_front(&GameDriver::AcceptsKeys, &driver_),
                         std::bind_front(&GameDriver::TypeKey, &driver_)};
};

}  // namespace vroomtap
