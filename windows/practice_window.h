#pragma once
// The main window: the item being typed, the result and chase panels, the road of the
// chase, and the menus. It owns the romaji table, the record table, the settings and
// the run for the program's whole life; every handler only wires widgets to the rules.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include "core/file_watch.h"
#include "core/random.h"
#include "core/romaji_table.h"
#include "core/settings_file.h"
#include "core/typed_key.h"
#include "core/word_list.h"
#include "core/word_source.h"
#include "keyboard/weak_key_choice.h"
#include "platform/key_preview.h"
#include "platform/road_renderer.h"
#include "practice/control_states.h"
#include "practice/practice_choice.h"
#include "practice/practice_run.h"
#include "practice/practice_settings.h"
#include "records/record_table.h"

class QLabel;
class QTimer;

namespace Ui {
class PracticeWindow;
}

namespace vroomtap {

class HistoryKeeper;
class KeyboardView;
class SoundPlayer;

// The help file the help menus open, as the entry point names it for the application.
inline constexpr const char* kHelpFile = "Roadguide.hlp";
QString ApplicationHelpFile();


class PracticeWindow : public QMainWindow {
  Q_OBJECT

 public:
  using TickSource = std::function<std::int64_t()>;
  using WallClock = std::function<std::chrono::sys_seconds()>;

  // ticks is the millisecond counter typing speeds are measured with; clock the time of
  // day a finished run is kept with in the history.
  explicit PracticeWindow(TickSource ticks = nullptr, WallClock clock = nullptr, QWidget* parent = nullptr);
  ~PracticeWindow() override;

  // Start-up: asks for the play mode. Runs once, after construction.
  void askPlayMode();
  // Whether the entry point shows this window at start: not when the game took over.
  bool ShownAtStart() const { return settings_.playMode != PlayMode::Game; }
  // Showing it makes its widgets first, if the mode choice has not.
  void setVisible(bool visible) override;

  // Menu commands and buttons; a button shares its menu item's command.
  void startRun();
  void abortRun();
  void quit();
  void chooseLessons();
  void chooseComprehensivePractice();
  void chooseWeakKeyPractice();  // comprehensive practice aimed at the keys the history finds weak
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
  void reloadRomajiTable();  // on every repaint, at START and on every key; reads only a changed file
  void drawIdleRoad();
  void onTick();
  void onMissFlashTick();
  void shutDown();  // stops the timers and writes rank.dat; once

  // Hides this window and opens the game window over it. The game window calls
  // GameWindowClosed when it goes.
  void OpenGameWindow();
  void GameWindowClosed();

  // What the game window borrows and the tests look at.
  RoadBitmaps& roadBitmaps() { return road_; }
  const SpriteSet& sprites() const { return sprites_; }
  const RomajiTexts& romajiTexts() const { return romajiTexts_; }
  PracticeSettings& settings() { return settings_; }
  RecordTable& records() { return records_; }
  SettingsFile& settingsFile() { return settingsFile_; }
  const PracticeRun& run() const { return run_; }
  RandomSource& random() { return random_; }
  SoundPlayer& soundPlayer() { return *sound_; }  // both windows' cues are heard through it
  HistoryKeeper& history();  // opened when first asked for
  // The next-key guide; none until it is first turned on.
  const KeyboardView* keyboardView() const { return keyboardView_; }
  QTimer* tickTimer = nullptr;
  QTimer* missFlashTimer = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct LabelBinding {
    QLabel* label;
    LabelView PracticeView::*field;
    bool shiftJis;  // word-list bytes, decoded at the widget
    bool autoSize;  // the label grows with its text
    std::string shown;  // bytes last put into the label
    bool current = false;
    int figureRoom = 0;  // a figure: shown whole in this many pixels from its left edge
  };

  void FinishSetUp();   // widgets, pictures, idle frame and labels; once, before the window shows
  void BuildWidgets();
  void LoadPictures();
  void RenderFrame(const DrawList& frame);
  void ConnectCommands();
  void BindLabels();
  void ApplyControlStates(const ControlStates& c);
  ControlStates CurrentControlStates() const;
  void Apply(PracticeChoice choice);
  void ShowView();
  void ApplyItemLayout();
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
  // A weak-key run's weights from the last 30 days of the history; none for another run,
  // or when the history is too little, which is told once.
  std::optional<ItemWeights> WeakKeyWeightsForRun();

  std::unique_ptr<Ui::PracticeWindow> ui;
  TickSource ticks_;
  WallClock clock_;
  SeededRandom random_;
  PracticeSettings settings_;
  RomajiTable romajiTable_;
  ChangedFileReader romajiFile_{kRomajiFile};
  RomajiTexts romajiTexts_;
  RecordTable records_;
  SettingsFile settingsFile_;
  std::unique_ptr<HistoryKeeper> history_;
  WordList wordList_{};
  WordFileNotices wordFileNotices_;  // for the program's whole run, the game's words too
  PracticeRun run_;
  RoadBitmaps road_;
  SpriteSet sprites_;
  std::vector<LabelBinding> labels_;
  KeyboardView* keyboardView_ = nullptr;
  SoundPlayer* sound_ = nullptr;
  bool keyPreview_ = false;
  KeyPreview keyPreviewFilter_{*this, [this] { return keyPreview_; }, [this](const TypedKey& key) { onTypedKey(key); }};
  bool toldTooLittleHistory_ = false;
  bool frameFromTick_ = false;  // the frame on show is a tick's; keep it until asked again
  bool destroyed_ = false;
  bool tickLog_ = false;
  bool firstFrameLogged_ = false;
};

}  // namespace vroomtap
