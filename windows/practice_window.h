// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the item being typed, the result and chase panels, the road of the
// chase, and the menus. It wires its widgets to the practice driver, which holds the run
// and the choices on show, and renders what the driver emits; what both windows share is
// the session's.

#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

#include "core/keyboard_kind.h"
#include "core/typed_key.h"
#include "platform/key_preview.h"
#include "platform/road_renderer.h"
#include "practice/practice_settings.h"
#include "session/item_meanings.h"
#include "session/practice_driver.h"
#include "windows/keyboard_guide_strip.h"
#include "windows/meanings_strip.h"
#include "windows/window_prompts.h"

class QActionGroup;
class QLabel;

namespace Ui {
class PracticeWindow;
}

namespace vroomtap {

class KanaChartWindow;
class KeyboardView;
class PracticeLabels;
class Session;
class SoundPlayer;
struct ChoiceResult;

class PracticeWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit PracticeWindow(Session& session, QWidget* parent = nullptr);
  ~PracticeWindow() override;

  // Start-up: asks for the play mode. Runs once, after construction. False when the
  // user closed the choice: the program ends.
  bool askPlayMode();
  // Whether the entry point shows this window at start: not when the game took over.
  bool shownAtStart() const { return driver_.settings().playMode != PlayMode::Game; }
  // Showing it makes its widgets first, if the mode choice has not.
  void setVisible(bool visible) override;

  // Menu commands and buttons; a button shares its menu item's command.
  void startRun() { driver_.Start(); }
  void abortRun() { driver_.Abort(); }
  void togglePause() { driver_.TogglePause(); }  // the Pause key, Ctrl+P, 練習 → 一時停止
  void quit() { close(); }
  void chooseLessons() { driver_.Choose(PracticeChoice::Lessons); }
  void chooseComprehensivePractice() { driver_.Choose(PracticeChoice::ComprehensivePractice); }
  void chooseWeakKeyPractice() { driver_.Choose(PracticeChoice::WeakKeyPractice); }
  void chooseOwnText(const std::string& setName) { driver_.ChooseOwnText(setName); }
  void openOwnTextWindow();  // 設定 → 自分の文章…
  void manageProfiles();     // 設定 → ユーザー…: make, rename, remove or switch to a profile
  void chooseGame() { driver_.Choose(PracticeChoice::Game); }
  void chooseWordLevel() { driver_.ChooseLevel(PracticeLevel::Word); }
  void chooseShortSentenceLevel() { driver_.ChooseLevel(PracticeLevel::ShortSentence); }
  void chooseSentenceLevel() { driver_.ChooseLevel(PracticeLevel::Sentence); }
  void openRomajiTableEditor();
  void chooseNInput();                               // how ん is typed
  void chooseSound();                                // on or off, the key click, the volume
  void chooseKeyboardGuide();                        // the keyboard under the window, for the play mode on show
  void chooseKeyboardLayout(KeyboardKind keyboard);  // JIS or US, drawn at once
  void showPastResults();                            // the chart of the last ten runs
  void showRanking();
  void clearPastResults();
  void clearRankings();
  void showProgress();    // the history of every run as charts
  void showKeyFigures();  // the history's figures of every key
  void exportHistory();   // the history as CSV
  void showHelp();
  void showKanaChart();  // ヘルプ → かな表, beside the window
  void showAbout();

  // Window events.
  void onTypedKey(int key);  // a key typed as a byte
  void onTypedKey(const TypedKey& key) { driver_.TypeKey(key); }
  void drawIdleRoad();
  void shutDown();  // stops the timers and writes what the program closes with; once

  // Hides this window and opens the game window over it. The game window calls
  // gameWindowClosed when it goes.
  void openGameWindow();
  void gameWindowClosed();

  // What the tests look at.
  PracticeDriver& driver() { return driver_; }
  const PracticeSettings& settings() const { return driver_.settings(); }  // the choices on show
  const RoadBitmaps& roadBitmaps() const { return road_; }
  const SpriteSet& sprites() const { return sprites_; }
  SoundPlayer& soundPlayer();  // the session's, which both windows' cues are heard through
  // The next-key guide; none until it is first turned on.
  const KeyboardView* keyboardView() const { return keyboardGuide_.view(); }
  // The meanings line; none until the meanings are first turned on.
  const QLabel* meaningsLabel() const { return meaningsStrip_.label(); }
  ItemMeanings& itemMeanings() { return meanings_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: texts and pictures again; focus lost: pause

 private:
  void FinishSetUp();  // widgets, pictures, idle frame and labels; once, before the window shows
  void BuildWidgets();
  void ConnectCommands();
  void ConnectDriver();
  void MakeRadioFamilies();
  void LoadPictures();
  // The buttons and captions again, in the pictures' language (UsePictureLanguage).
  void reloadLanguagePictures();
  void ShowView();
  void FollowView();
  void ShowControls();
  void ShowChoice(const ChoiceResult& result);
  void ShowSettings();  // the session's settings, whichever window changed them
  void ShowFrame();
  void FlashPanels(bool lit);
  void RenderFrame(const DrawList& frame);
  void DrawIdleFrame();
  void SetKeyPreview(bool on);
  // The next-key guide, on or off as the settings say for the play mode.
  void ShowKeyboardGuide();
  // The meanings line, on or off as the settings say, for the item on show.
  void ShowMeanings();

  std::unique_ptr<Ui::PracticeWindow> ui;
  Session& session_;
  WindowPrompts prompts_{*this};
  PracticeDriver driver_;
  PracticeLabels* labels_ = nullptr;  // the window's child
  RoadBitmaps road_;
  SpriteSet sprites_;
  QActionGroup* modeFamily_ = nullptr;
  QActionGroup* levelFamily_ = nullptr;
  QActionGroup* distanceFamily_ = nullptr;
  QActionGroup* timeFamily_ = nullptr;
  QActionGroup* keyboardFamily_ = nullptr;
  QActionGroup* opponentFamily_ = nullptr;
  KeyboardGuideStrip keyboardGuide_{*this};  // the next-key guide under the window's content
  ItemMeanings meanings_;
  KanaChartWindow* kanaChart_ = nullptr;  // the window's child, made when first opened
  MeaningsStrip meaningsStrip_{*this};
  bool keyPreview_ = false;
  KeyPreview keyPreviewFilter_{*this, [this] { return keyPreview_; },
                               [this](const TypedKey& key) { driver_.TypeKey(key); }};
  bool frameFromTick_ = false;  // the frame on show is a tick's; keep it until asked again
  bool destroyed_ = false;
  bool tickLog_ = false;
  bool firstFrameLogged_ = false;
};

}  // namespace vroomtap
