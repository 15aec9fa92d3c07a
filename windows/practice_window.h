#pragma once
// The main window: the item being typed, the result and chase panels, the road of the
// chase, and the menus. It holds the run and the choices on show; what both windows
// share is the session's. Every handler only wires widgets to the rules.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include "core/display_language.h"
#include "core/keyboard_kind.h"
#include "core/typed_key.h"
#include "core/word_list.h"
#include "platform/key_preview.h"
#include "platform/label_text.h"
#include "platform/road_renderer.h"
#include "practice/control_states.h"
#include "practice/practice_choice.h"
#include "practice/practice_run.h"
#include "practice/practice_settings.h"
#include "windows/own_text_commands.h"

class QLabel;
class QTimer;

namespace Ui {
class PracticeWindow;
}

namespace vroomtap {

class KeyboardView;
class Session;
class SoundPlayer;

class PracticeWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit PracticeWindow(Session& session, QWidget* parent = nullptr);
  ~PracticeWindow() override;

  // Start-up: asks for the play mode. Runs once, after construction. False when the
  // user closed the choice: the program ends.
  bool askPlayMode();
  // Whether the entry point shows this window at start: not when the game took over.
  bool shownAtStart() const { return settings_.playMode != PlayMode::Game; }
  // Showing it makes its widgets first, if the mode choice has not.
  void setVisible(bool visible) override;

  // Menu commands and buttons; a button shares its menu item's command.
  void startRun();
  void abortRun();
  void quit();
  void chooseLessons();
  void chooseComprehensivePractice();
  void chooseWeakKeyPractice();  // comprehensive practice aimed at the keys the history finds weak
  void chooseOwnText(const std::string& setName);  // comprehensive practice from the user's own set
  void openOwnTextWindow();  // 設定 → 自分の文章…
  void chooseGame();
  void chooseWordLevel();
  void chooseShortSentenceLevel();
  void chooseSentenceLevel();
  void chooseDistanceHalf();    // the fleeing car's start x0.5
  void chooseDistanceNormal();  // x1
  void chooseDistanceDouble();  // x2
  void chooseDistanceTriple();  // x3
  void chooseTimeShort();       // the time limit x0.5
  void chooseTimeNormal();      // x1
  void chooseTimeLong();        // x2
  void openRomajiTableEditor();
  void chooseNInput();          // how ん is typed
  void chooseFlexibleRomaji();  // every spelling an input method takes, or roma.dat's only
  void chooseSound();           // on or off, the key click, the volume
  void chooseKeyboardGuide();   // the keyboard under the window, for the play mode on show
  void chooseKeyboardLayout(KeyboardKind keyboard);  // JIS or US, drawn at once
  void chooseShowReading();     // the item's reading in hiragana above it, or not
  void showPastResults();       // the chart of the last ten runs
  void showRanking();
  void clearPastResults();
  void clearRankings();
  void showProgress();    // the history of every run as charts
  void showKeyFigures();  // the history's figures of every key
  void exportHistory();   // the history as CSV
  void showHelp();
  void showAbout();

  // Window events.
  void onTypedKey(int key);  // a key typed as a byte
  void onTypedKey(const TypedKey& key);
  void drawIdleRoad();
  void onTick();
  void onMissFlashTick();
  void shutDown();  // stops the timers and writes what the program closes with; once

  // Hides this window and opens the game window over it. The game window calls
  // gameWindowClosed when it goes.
  void openGameWindow();
  void gameWindowClosed();

  // What the tests look at.
  const RoadBitmaps& roadBitmaps() const { return road_; }
  const SpriteSet& sprites() const { return sprites_; }
  const PracticeSettings& settings() const { return settings_; }
  const PracticeRun& run() const { return run_; }
  SoundPlayer& soundPlayer();  // the session's, which both windows' cues are heard through
  // The next-key guide; none until it is first turned on.
  const KeyboardView* keyboardView() const { return keyboardView_; }
  QTimer* tickTimer = nullptr;
  QTimer* missFlashTimer = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: texts and pictures again

 private:
  struct LabelBinding {
    QLabel* label;
    LabelView PracticeView::*field;
    bool shiftJis;  // word-list bytes, decoded at the widget
    bool autoSize;  // the label grows with its text
    LabelText text{};
    int figureRoom = 0;  // a figure: shown whole in this many pixels from its left edge
  };

  void RetranslateFromCode();
  void FinishSetUp();   // widgets, pictures, idle frame and labels; once, before the window shows
  void BuildWidgets();
  void LoadPictures();
  // The buttons and captions again, in the pictures' language (UsePictureLanguage).
  void reloadLanguagePictures();
  void RenderFrame(const DrawList& frame);
  void ConnectCommands();
  void BindLabels();
  void ApplyControlStates(const ControlStates& c);
  ControlStates CurrentControlStates() const;
  void Apply(PracticeChoice choice);
  void Apply(const ChoiceResult& result);
  void ShowView();
  void ApplyItemLayout();
  void ShowReading();
  DisplayLanguage Language() const;  // the language the window speaks
  void SetKeyPreview(bool on);
  void ShowResultNotice(const RunEnd& end);
  void LogNextKey();
  void DrawIdleFrame();
  // The next-key guide: a strip under the window's own content, made the first time it
  // is turned on, so a window that never shows it is the window as it always was.
  void SetUpKeyboardGuide();
  void ShowKeyboardGuide();  // on or off as the settings say for the play mode
  void ShowGuideKey();
  void FlashGuideMiss(const TypedKey& key);
  // A weak-key run's weights, and once a run of the program that the history is too
  // little to aim at weak keys.
  std::optional<ItemWeights> WeakKeyWeights(const PracticeSettings& runSettings);

  std::unique_ptr<Ui::PracticeWindow> ui;
  Session& session_;
  PracticeSettings settings_;  // the choices on show; nSpelling and flexibleRomaji are the session's
  WordList wordList_{};
  OwnTextLoader ownTexts_;
  PracticeRun run_;
  RoadBitmaps road_;
  SpriteSet sprites_;
  std::vector<LabelBinding> labels_;
  std::string shownReading_;  // the reading label's text, as the run gave it
  int itemTextTop_ = 0;       // where the item's written form sits without its reading
  KeyboardView* keyboardView_ = nullptr;
  bool keyPreview_ = false;
  KeyPreview keyPreviewFilter_{*this, [this] { return keyPreview_; }, [this](const TypedKey& key) { onTypedKey(key); }};
  bool toldTooLittleHistory_ = false;
  bool startPressed_ = false;                 // the prompt between runs loses its opening space
  std::optional<PracticeLevel> culpritLevel_;  // the fleeing car shown, unknown until a level is chosen
  bool frameFromTick_ = false;  // the frame on show is a tick's; keep it until asked again
  bool destroyed_ = false;
  bool tickLog_ = false;
  bool firstFrameLogged_ = false;
};

}  // namespace vroomtap
