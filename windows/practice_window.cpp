#include "windows/practice_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include "core/n_setting.h"
#include "core/text_lookup.h"
#include "platform/after_first_paint.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/clickable_panel.h"
#include "platform/command_wiring.h"
#include "platform/figure_label.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "session/history_keeper.h"
#include "platform/key_preview.h"
#include "platform/keyboard_view.h"
#include "platform/keys.h"
#include "windows/language_menu.h"
#include "platform/modal_runner.h"
#include "platform/road_view.h"
#include "session/session.h"
#include "platform/tick_log.h"
#include "platform/window_placement.h"
#include "platform/window_timer.h"
#include "session/sound_player.h"
#include "session/word_files.h"
#include "practice/next_key_guide.h"
#include "practice/practice_history.h"
#include "practice/weak_key_run.h"
#include "windows/about_dialog.h"
#include "windows/clear_records_dialog.h"
#include "windows/game_window.h"
#include "windows/history_commands.h"
#include "windows/lesson_choice_dialog.h"
#include "windows/mode_choice_dialog.h"
#include "windows/n_input_dialog.h"
#include "windows/past_results_window.h"
#include "windows/ranking_dialog.h"
#include "windows/result_notice.h"
#include "windows/romaji_table_editor.h"
#include "windows/sound_dialog.h"
#include "ui_practice_window.h"

namespace vroomtap {
namespace {

// The flash asks for the shortest timer there is; the six steps at this pace take about
// a third of a second, each yellow phase long enough to be seen, and are over before the
// next key of a fast typist.
constexpr int kFlashStepMs = 60;

const QColor kChasePanelYellow(255, 255, 150);

// Where the window stands: the mode choice is centred on it before its widgets are made.
constexpr int kWindowLeft = 189, kWindowTop = 169;
constexpr int kWindowWidth = 740, kWindowHeight = 440;

// How much lower the item's written form sits while its reading shows above it.
constexpr int kReadingRoom = 5;

// Item label sizes come in points; the window is laid out at 96 dots per inch.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void SetGlyphs(BitmapButton* button, const char* name) {
  const ButtonGlyphs glyphs = LoadButtonGlyphs(QString::fromLatin1(name));
  button->setGlyphs(glyphs.up, glyphs.disabled, glyphs.pressed);
}


}  // namespace


PracticeWindow::PracticeWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), tickLog_(TickLogOn()) {
  setFont(PGothicFont(12));  // also makes the Japanese faces known before the layout asks
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setGeometry(kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight);

  tickTimer = MakeWindowTimer(this, "tickTimer", kTickMs, Qt::PreciseTimer);
  missFlashTimer = MakeWindowTimer(this, "missFlashTimer", kFlashStepMs);
  connect(tickTimer, &QTimer::timeout, this, &PracticeWindow::onTick);
  connect(missFlashTimer, &QTimer::timeout, this, &PracticeWindow::onMissFlashTick);

  // The widgets, pictures, labels and the history wait until the window is about to show
  // (or the mode choice is on screen), so the program's first window comes up sooner.
  if (tickLog_) LogTick("created");
}

PracticeWindow::~PracticeWindow() { shutDown(); }

void PracticeWindow::FinishSetUp() {
  if (ui) return;
  BuildWidgets();
  LoadPictures();
  DrawIdleFrame();
  ShowView();
  ApplyControlStates(CurrentControlStates());
  session_.history();  // a history that cannot be kept is told now rather than after the first run
}

void PracticeWindow::BuildWidgets() {
  ui = std::make_unique<Ui::PracticeWindow>();
  ui->setupUi(this);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(kWindowLeft, kWindowTop);
  KeepInsideScreen(*this);
  DisableInputMethod(this);
  DisableInputMethod(ui->centralwidget);
  ui->centralwidget->setFocusPolicy(Qt::StrongFocus);
  ui->bigCountdownLabel->raise();  // over the road
  ConnectCommands();
  ui->chasePanel->setColor(kChasePanelYellow);
  ui->flexibleRomajiAction->setChecked(session_.settings().flexibleRomaji);
  connect(ui->showReadingAction, &QAction::triggered, this, [this] { chooseShowReading(); });
  connect(ui->ownTextEditorAction, &QAction::triggered, this, [this] { openOwnTextWindow(); });
  connect(ui->ownTextMenu, &QMenu::aboutToShow, this, [this] {
    FillOwnTextMenu(ui->ownTextMenu, settings_.ownTextSet, [this](const std::string& name) { chooseOwnText(name); });
  });
  SetUpKeyboardGuide();
  ui->viewMenu->addMenu(new LanguageMenu(session_, this));

  ui->roadView->setFrame(&road_.frameBuffer);
  ui->roadView->onPaint = [this] {
    if (!frameFromTick_ && !run_.InRun()) DrawIdleFrame();
    frameFromTick_ = false;
    if (tickLog_ && !firstFrameLogged_) {
      firstFrameLogged_ = true;
      LogTick("frame");
    }
  };
  BindLabels();
}

void PracticeWindow::setVisible(bool visible) {
  if (visible) FinishSetUp();
  QMainWindow::setVisible(visible);
}

void PracticeWindow::LoadPictures() {
  ui->backgroundImage->setPixmap(LoadPicture("practice_background"));
  SetRoadPicture(road_, LoadBitmapResource(QStringLiteral("practice_road")));
  sprites_ = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));
  reloadLanguagePictures();
}

void PracticeWindow::reloadLanguagePictures() {
  if (!ui) return;  // not set up yet: the pictures are loaded in the language of that time
  SetGlyphs(ui->lessonButton, "button/lesson");
  SetGlyphs(ui->comprehensiveButton, "button/practice");
  SetGlyphs(ui->gameButton, "button/game");
  SetGlyphs(ui->startButton, "button/start");
  SetGlyphs(ui->wordLevelButton, "button/level1");
  SetGlyphs(ui->shortSentenceLevelButton, "button/level2");
  SetGlyphs(ui->sentenceLevelButton, "button/level3");

  const struct {
    QLabel* image;
    const char* picture;
  } captions[] = {
      {ui->playModeCaption, "caption/mode.png"},
      {ui->levelCaption, "caption/level.png"},
      {ui->pointsCaption, "caption/result_points.png"},
      {ui->speedCaption, "caption/result_speed.png"},
      {ui->missesCaption, "caption/result_misses.png"},
      {ui->accuracyCaption, "caption/result_accuracy.png"},
      {ui->pointsUnit, "caption/unit_point.png"},
      {ui->speedUnit, "caption/unit_keys_per_min.png"},
      {ui->missesUnit, "caption/unit_keys.png"},
      {ui->accuracyUnit, "caption/unit_percent.png"},
      {ui->carSpeedCaption, "caption/chase_speed.png"},
      {ui->carSpeedUnit, "caption/unit_kmh.png"},
      {ui->gapCaption, "caption/chase_distance.png"},
      {ui->culpritCaption, "caption/chase_culprit.png"},
  };
  for (const auto& caption : captions) {
    caption.image->setPixmap(LoadPicture(caption.picture));
  }
}

void PracticeWindow::ConnectCommands() {
  WireMenuItems(this, {
      {ui->startAction, &PracticeWindow::startRun},
      {ui->abortAction, &PracticeWindow::abortRun},
      {ui->quitAction, &PracticeWindow::quit},
      {ui->lessonAction, &PracticeWindow::chooseLessons},
      {ui->comprehensiveAction, &PracticeWindow::chooseComprehensivePractice},
      {ui->weakKeysAction, &PracticeWindow::chooseWeakKeyPractice},
      {ui->gameAction, &PracticeWindow::chooseGame},
      {ui->wordLevelAction, &PracticeWindow::chooseWordLevel},
      {ui->shortSentenceLevelAction, &PracticeWindow::chooseShortSentenceLevel},
      {ui->sentenceLevelAction, &PracticeWindow::chooseSentenceLevel},
      {ui->soundAction, &PracticeWindow::chooseSound},
      {ui->distanceHalfAction, &PracticeWindow::chooseDistanceHalf},
      {ui->distanceNormalAction, &PracticeWindow::chooseDistanceNormal},
      {ui->distanceDoubleAction, &PracticeWindow::chooseDistanceDouble},
      {ui->distanceTripleAction, &PracticeWindow::chooseDistanceTriple},
      {ui->timeShortAction, &PracticeWindow::chooseTimeShort},
      {ui->timeNormalAction, &PracticeWindow::chooseTimeNormal},
      {ui->timeLongAction, &PracticeWindow::chooseTimeLong},
      {ui->romajiTableAction, &PracticeWindow::openRomajiTableEditor},
      {ui->nInputAction, &PracticeWindow::chooseNInput},
      {ui->flexibleRomajiAction, &PracticeWindow::chooseFlexibleRomaji},
      {ui->pastResultsAction, &PracticeWindow::showPastResults},
      {ui->rankingAction, &PracticeWindow::showRanking},
      {ui->clearPastResultsAction, &PracticeWindow::clearPastResults},
      {ui->clearRankingsAction, &PracticeWindow::clearRankings},
      {ui->progressAction, &PracticeWindow::showProgress},
      {ui->keyFiguresAction, &PracticeWindow::showKeyFigures},
      {ui->exportHistoryAction, &PracticeWindow::exportHistory},
      {ui->helpContentsAction, &PracticeWindow::showHelp},
      {ui->aboutAction, &PracticeWindow::showAbout},
  });
  // A button and the menu item it mirrors share one handler.
  WireButtons(this, {
      {ui->startButton, &PracticeWindow::startRun},
      {ui->wordLevelButton, &PracticeWindow::chooseWordLevel},
      {ui->shortSentenceLevelButton, &PracticeWindow::chooseShortSentenceLevel},
      {ui->sentenceLevelButton, &PracticeWindow::chooseSentenceLevel},
      {ui->gameButton, &PracticeWindow::chooseGame},
      {ui->comprehensiveButton, &PracticeWindow::chooseComprehensivePractice},
      {ui->lessonButton, &PracticeWindow::chooseLessons},
  });
  SetStartKeys(ui->startAction);
}

void PracticeWindow::BindLabels() {
  itemTextTop_ = ui->itemTextLabel->y();
  labels_ = {
      {ui->itemTextLabel, &PracticeView::itemText, true, true},
      {ui->itemKeysLabel, &PracticeView::itemKeys, true, true},
      {ui->keysLeftLabel, &PracticeView::keysLeft, true, true},
      {ui->messageLabel, &PracticeView::message, false, false},
      {ui->bigCountdownLabel, &PracticeView::bigCountdown, false, false},
      {ui->smallCountdownLabel, &PracticeView::smallCountdown, false, true},
      {ui->pointsLabel, &PracticeView::points, false, false},
      {ui->speedLabel, &PracticeView::speed, false, false},
      {ui->missesLabel, &PracticeView::misses, false, true},
      {ui->accuracyLabel, &PracticeView::accuracy, false, false},
      {ui->gapLabel, &PracticeView::gap, false, true},
      {ui->carSpeedLabel, &PracticeView::carSpeed, false, false},
      {ui->culpritLabel, &PracticeView::culprit, false, true},
  };
  for (LabelBinding& binding : labels_) {
    // A word that happens to look like markup is still shown as it is.
    binding.label->setTextFormat(Qt::PlainText);
  }
  // A figure may use the room up to its unit, or to the panel's edge.
  const struct {
    QLabel* label;
    int right;
  } figures[] = {
      {ui->pointsLabel, ui->pointsUnit->x()},
      {ui->speedLabel, ui->speedUnit->x()},
      {ui->missesLabel, ui->missesUnit->x()},
      {ui->accuracyLabel, ui->accuracyUnit->x()},
      {ui->carSpeedLabel, ui->carSpeedLabel->x() + ui->carSpeedLabel->width()},  // centred in its own width
      {ui->gapLabel, ui->chasePanel->interiorRect().right() + 1},
      {ui->culpritLabel, ui->chasePanel->interiorRect().right() + 1},  // a name, but shown whole too
  };
  for (const auto& figure : figures) {
    for (LabelBinding& binding : labels_) {
      if (binding.label == figure.label) binding.figureRoom = figure.right - figure.label->x();
    }
  }
}

// Copies the run's view into the widgets; a caption is decoded only when it changed.
void PracticeWindow::ShowView() {
  const PracticeView& view = run_.view;
  for (LabelBinding& binding : labels_) {
    const LabelView& shown = view.*binding.field;
    if (binding.text.Show(*binding.label, shown.caption, binding.shiftJis)) {
      if (binding.figureRoom > 0) {
        FitFigure(*binding.label, binding.figureRoom);
      } else if (binding.autoSize) {
        binding.label->adjustSize();
      }
    }
    if (binding.label->isHidden() == shown.visible) binding.label->setVisible(shown.visible);
  }
  ApplyItemLayout();
  ShowReading();
  SetKeyPreview(view.keyPreview);
  ShowGuideKey();
}

namespace {

// A long item must not run past its panel, or the learner cannot see the keys at its
// end: its type shrinks until the whole line fits.
int FittingPixelSize(const QLabel& label, int pixels, int left) {
  const int room = label.parentWidget()->width() - left - 4;
  QFont font = label.font();
  for (; pixels > 12; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(label.text()) <= room) break;
  }
  return pixels;
}

// The reading's type: small, and smaller still for a reading too long for the panel.
int ReadingPixelSize(QFont font, const QString& text, int room) {
  constexpr int kPixels = 12, kSmallest = 8;
  int pixels = kPixels;
  for (; pixels > kSmallest; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
  }
  return pixels;
}

}  // namespace

void PracticeWindow::ApplyItemLayout() {
  const PracticeView& view = run_.view;
  const struct {
    QLabel* label;
    const ItemLabelLayout& layout;
  } items[] = {{ui->itemTextLabel, view.itemTextLayout},
               {ui->itemKeysLabel, view.itemKeysLayout},
               {ui->keysLeftLabel, view.keysLeftLayout}};
  for (const auto& item : items) {
    const int pixels = FittingPixelSize(*item.label, PointsToPixels(item.layout.fontPoints), item.layout.left);
    if (item.label->x() == item.layout.left && item.label->font().pixelSize() == pixels) continue;
    QFont font = item.label->font();
    font.setPixelSize(pixels);
    item.label->setFont(font);
    item.label->move(item.layout.left, item.label->y());
    item.label->adjustSize();
  }
}

// The small hiragana line centred above the item's written form, where the setting is on.
// The written form then sits a little lower, clear of it, for every item alike, so it does
// not jump between items with a reading and items without; with the setting off it is
// where it always was.
void PracticeWindow::ShowReading() {
  const LabelView& reading = run_.view.itemReading;
  const bool on = ShowsReading(session_.settings(), Language());
  ui->showReadingAction->setChecked(on);
  QLabel& item = *ui->itemTextLabel;
  const int itemTop = itemTextTop_ + (on ? kReadingRoom : 0);
  if (item.y() != itemTop) item.move(item.x(), itemTop);
  QLabel& label = *ui->itemReadingLabel;
  const bool shown = on && reading.visible && !reading.caption.empty();
  if (shown) {
    if (reading.caption != shownReading_) {
      shownReading_ = reading.caption;
      label.setText(QString::fromStdString(shownReading_));
      QFont font = label.font();
      font.setPixelSize(ReadingPixelSize(font, label.text(), item.parentWidget()->width() - 4));
      label.setFont(font);
      label.adjustSize();
    }
    const int room = item.parentWidget()->width() - label.width();
    const int left = item.x() + (item.width() - label.width()) / 2;
    label.move(std::clamp(left, 0, std::max(room, 0)), label.y());
  }
  if (label.isHidden() == shown) label.setVisible(shown);
}

DisplayLanguage PracticeWindow::Language() const { return session_.language(); }

void PracticeWindow::chooseShowReading() {
  session_.settings().showReading = ui->showReadingAction->isChecked();
  session_.SaveSettings();
  ShowReading();
}

ControlStates PracticeWindow::CurrentControlStates() const { return ControlStatesFor(settings_, run_.Phase()); }

void PracticeWindow::ApplyControlStates(const ControlStates& c) {
  ui->startAction->setEnabled(c.startItemEnabled);
  ui->startButton->setEnabled(c.startButtonEnabled);
  ui->abortAction->setEnabled(c.abortEnabled);
  ui->quitAction->setEnabled(c.quitEnabled);
  ui->helpMenu->menuAction()->setEnabled(c.helpMenuEnabled);
  ui->playModeMenu->menuAction()->setEnabled(c.playModeMenuEnabled);
  ui->settingsMenu->menuAction()->setEnabled(c.settingsMenuEnabled);
  ui->viewMenu->menuAction()->setEnabled(c.settingsMenuEnabled);  // the guide is a setting too
  ui->practiceLevelMenu->menuAction()->setEnabled(c.levelMenuEnabled);
  ui->recordsMenu->menuAction()->setEnabled(c.recordsMenuEnabled);
  ui->clearPastResultsAction->setEnabled(c.clearPastResultsEnabled);
  ui->clearRankingsAction->setEnabled(c.clearRankingsEnabled);
  ui->wordLevelButton->setEnabled(c.wordLevelButtonEnabled);
  ui->shortSentenceLevelButton->setEnabled(c.shortSentenceLevelButtonEnabled);
  ui->sentenceLevelButton->setEnabled(c.sentenceLevelButtonEnabled);
  ui->gameButton->setEnabled(c.gameButtonEnabled);
  ui->comprehensiveButton->setEnabled(c.comprehensiveButtonEnabled);
  ui->comprehensiveButton->setLit(c.comprehensiveButtonLit);
  ui->lessonButton->setEnabled(c.lessonButtonEnabled);

  ui->lessonAction->setChecked(c.lessonChecked);
  ui->comprehensiveAction->setChecked(c.comprehensiveChecked);
  ui->weakKeysAction->setChecked(c.weakKeysChecked);
  ui->gameAction->setChecked(c.gameChecked);
  ui->wordLevelAction->setChecked(c.wordLevelChecked);
  ui->shortSentenceLevelAction->setChecked(c.shortSentenceLevelChecked);
  ui->sentenceLevelAction->setChecked(c.sentenceLevelChecked);
  ui->distanceHalfAction->setChecked(c.distanceHalfChecked);
  ui->distanceNormalAction->setChecked(c.distanceNormalChecked);
  ui->distanceDoubleAction->setChecked(c.distanceDoubleChecked);
  ui->distanceTripleAction->setChecked(c.distanceTripleChecked);
  ui->timeShortAction->setChecked(c.timeShortChecked);
  ui->timeNormalAction->setChecked(c.timeNormalChecked);
  ui->timeLongAction->setChecked(c.timeLongChecked);
}

// Key preview: while a run takes keys, every key typed anywhere in this window comes
// to onTypedKey first, whichever control has the focus (see keyPreviewFilter_).
void PracticeWindow::SetKeyPreview(bool on) {
  if (on == keyPreview_) return;
  keyPreview_ = on;
  if (on) ui->centralwidget->setFocus();
}

bool PracticeWindow::askPlayMode() {
  ModeChoiceDialog modeSelection(this);
  // While the user reads the choice, the rest of this window gets ready.
  AfterFirstPaint(modeSelection, this, [this] {
    FinishSetUp();
    session_.sound().Load();
  });
  const int mode = RunModal(modeSelection);
  if (mode == ChoiceDialog::kClosed) return false;
  FinishSetUp();
  if (tickLog_) LogTick("mode");
  if (const std::optional<PracticeChoice> choice = StartUpChoice(mode)) Apply(*choice);
  return true;
}

void PracticeWindow::startRun() {
  if (run_.InRun()) return;
  startPressed_ = true;
  run_.PressStart();
  ShowView();
  ApplyControlStates(CurrentControlStates());
  if (IsLessonMode(settings_)) {
    LessonChoiceDialog lessonSelection(this);
    const int lesson = RunModal(lessonSelection);
    if (lesson == ChoiceDialog::kClosed) {
      run_.CancelStart();
      ShowView();
      ApplyControlStates(CurrentControlStates());
      return;
    }
    ChooseLesson(settings_, lesson);
  }
  session_.ReloadRomajiTable();
  const PracticeSettings runSettings = RunSettings(settings_, session_.nSpelling(), session_.settings());
  if (runSettings.OwnText()) {
    std::optional<std::vector<WordRecord>> items =
        ownTexts_.LoadForRun(this, runSettings.ownTextSet, session_.romajiTexts());
    if (!items) {
      run_.Abort();
      ShowView();
      ApplyControlStates(CurrentControlStates());
      return;
    }
    run_.StartOwnTextRun(runSettings, std::move(*items), session_.romajiTexts(), session_.random());
  } else {
    // A file that cannot be read is replaced by the program's own copy, and the user told.
    ReportWordFile(ReadWordsForPlay(WordFileFor(settings_), BuiltInWordFile, wordList_), session_.wordFileNotices(),
                   this);
    run_.StartPracticeRun(runSettings, wordList_, session_.romajiTexts(), session_.random(),
                          WeakKeyWeights(runSettings));
  }
  culpritLevel_ = runSettings.level;  // the run shows its fleeing car
  LogNextKey();
  frameFromTick_ = false;
  ShowView();
  ApplyControlStates(CurrentControlStates());
  tickTimer->start();
}

void PracticeWindow::abortRun() {
  tickTimer->stop();
  run_.Abort();
  session_.sound().Play(run_.sound);
  ShowView();
  ApplyControlStates(CurrentControlStates());
}

void PracticeWindow::quit() { close(); }

void PracticeWindow::Apply(PracticeChoice choice) { Apply(Choose(settings_, choice)); }

void PracticeWindow::Apply(const ChoiceResult& result) {
  settings_ = result.settings;
  if (result.caption) setWindowTitle(QString::fromUtf8(result.caption));
  if (!result.ownTextCaption.empty()) setWindowTitle(QString::fromStdString(result.ownTextCaption));
  if (result.culprit) {
    culpritLevel_ = settings_.level;
    run_.view.culprit.caption = result.culprit;
    ShowView();
  }
  ApplyControlStates(result.controls);
  ShowKeyboardGuide();
  if (result.openGame) openGameWindow();
}

void PracticeWindow::chooseLessons() { Apply(PracticeChoice::Lessons); }
void PracticeWindow::chooseComprehensivePractice() { Apply(PracticeChoice::ComprehensivePractice); }
void PracticeWindow::chooseWeakKeyPractice() { Apply(PracticeChoice::WeakKeyPractice); }
void PracticeWindow::chooseOwnText(const std::string& setName) { Apply(ChooseOwnText(settings_, setName)); }
void PracticeWindow::openOwnTextWindow() { OpenOwnTextWindow(this, session_.romajiTexts(), session_.nSpelling()); }
void PracticeWindow::chooseGame() { Apply(PracticeChoice::Game); }
void PracticeWindow::chooseWordLevel() { Apply(PracticeChoice::WordLevel); }
void PracticeWindow::chooseShortSentenceLevel() { Apply(PracticeChoice::ShortSentenceLevel); }
void PracticeWindow::chooseSentenceLevel() { Apply(PracticeChoice::SentenceLevel); }
void PracticeWindow::chooseDistanceHalf() { Apply(PracticeChoice::DistanceHalf); }
void PracticeWindow::chooseDistanceNormal() { Apply(PracticeChoice::DistanceNormal); }
void PracticeWindow::chooseDistanceDouble() { Apply(PracticeChoice::DistanceDouble); }
void PracticeWindow::chooseDistanceTriple() { Apply(PracticeChoice::DistanceTriple); }
void PracticeWindow::chooseTimeShort() { Apply(PracticeChoice::TimeShort); }
void PracticeWindow::chooseTimeNormal() { Apply(PracticeChoice::TimeNormal); }
void PracticeWindow::chooseTimeLong() { Apply(PracticeChoice::TimeLong); }

void PracticeWindow::openGameWindow() {
  // The game window frees itself when it closes and calls gameWindowClosed first.
  hide();
  auto* game = new GameWindow(session_, *this, [this] { gameWindowClosed(); });
  game->show();
}

void PracticeWindow::gameWindowClosed() {
  // The game's settings menu may have changed it.
  ui->flexibleRomajiAction->setChecked(session_.settings().flexibleRomaji);
  // The menus, buttons and caption follow the play mode the window now has.
  Apply(PracticeChoice::ComprehensiveKeepingLevel);
  show();
}

void PracticeWindow::openRomajiTableEditor() {
  // The editor writes roma.dat; the repaint once it has closed reads it (paintEvent).
  // A compositing desktop need not repaint a window a dialog uncovers, so repaint it.
  RomajiTableEditor editor(session_, this);
  RunModal(editor);
  repaint();
}

void PracticeWindow::chooseNInput() {
  NInputDialog dialog(this);
  dialog.PreselectNSpelling(session_.nSpelling());
  NSpelling nSpelling = session_.nSpelling();
  if (ApplyNSettingResult(RunModal(dialog), nSpelling)) session_.SetNSpelling(nSpelling);
}

// Counts from the next START: the settings menu is closed during a run.
void PracticeWindow::chooseFlexibleRomaji() {
  session_.settings().flexibleRomaji = ui->flexibleRomajiAction->isChecked();
  session_.SaveSettings();
}

void PracticeWindow::chooseSound() { ChooseSoundSettings(this, session_); }

SoundPlayer& PracticeWindow::soundPlayer() { return session_.sound(); }

void PracticeWindow::SetUpKeyboardGuide() {
  connect(ui->keyboardGuideAction, &QAction::triggered, this, [this] { chooseKeyboardGuide(); });
  auto* layouts = new QActionGroup(this);  // radio items
  for (auto [action, keyboard] : {std::pair{ui->jisKeyboardAction, KeyboardKind::Jis},
                                  std::pair{ui->usKeyboardAction, KeyboardKind::Us}}) {
    layouts->addAction(action);
    action->setChecked(session_.keyboardLayout() == keyboard);
    connect(action, &QAction::triggered, this, [this, keyboard] { chooseKeyboardLayout(keyboard); });
  }
  ShowKeyboardGuide();
}

void PracticeWindow::chooseKeyboardLayout(KeyboardKind keyboard) {
  (keyboard == KeyboardKind::Us ? ui->usKeyboardAction : ui->jisKeyboardAction)->setChecked(true);
  session_.settings().keyboardLayout = keyboard;
  session_.SaveSettings();
  ShowKeyboardGuide();
}

// Kept for the play mode on show: lessons and comprehensive practice each have their own.
void PracticeWindow::chooseKeyboardGuide() {
  SetKeyboardGuideOn(session_.settings(), settings_.playMode, ui->keyboardGuideAction->isChecked());
  session_.SaveSettings();
  ShowKeyboardGuide();
}

void PracticeWindow::ShowKeyboardGuide() {
  const bool on = KeyboardGuideOn(session_.settings(), settings_.playMode);
  ui->keyboardGuideAction->setChecked(on);
  if (!keyboardView_) {
    if (!on) return;
    // The window's content and the keyboard one above the other, the content where it was.
    auto* strip = new QWidget(this);
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* content = takeCentralWidget();
    layout->addWidget(content);
    keyboardView_ = new KeyboardView(strip);
    keyboardView_->setObjectName(QStringLiteral("keyboardView"));
    keyboardView_->setFixedSize(content->width(), keyboardView_->sizeHint().height());
    layout->addWidget(keyboardView_);
    setCentralWidget(strip);
    DisableInputMethod(strip);
    content->setFocus();
  }
  keyboardView_->setVisible(on);
  keyboardView_->setKeyboard(session_.keyboardLayout());
  // The window takes the size of what it shows now, not when the layouts next get round to it.
  centralWidget()->layout()->activate();
  layout()->activate();
  ShowGuideKey();
}

void PracticeWindow::ShowGuideKey() {
  if (keyboardView_ && keyboardView_->isVisibleTo(this)) keyboardView_->lightKey(GuideKeyOf(run_));
}

void PracticeWindow::FlashGuideMiss(const TypedKey& key) {
  if (keyboardView_ && keyboardView_->isVisibleTo(this)) keyboardView_->flashMiss(MissedGuideKey(key));
}

std::optional<ItemWeights> PracticeWindow::WeakKeyWeights(const PracticeSettings& runSettings) {
  const WeakKeyRunWeights run = WeakKeyWeightsForRun(runSettings, session_.history().store(), session_.Now(),
                                                     wordList_, session_.romajiTexts());
  if (run.tooLittleHistory && !toldTooLittleHistory_) {
    toldTooLittleHistory_ = true;
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                    tr("苦手キーを見つけるには、直近30日の記録がまだ足りません"
                       "（%1打鍵以上の記録が要ります）。\n"
                       "それまでは、ふつうの総合練習と同じように出題します。")
                        .arg(kMinHistoryPresses),
                    QMessageBox::Ok, this);
    RunModal(box);
  }
  return run.weights;
}

void PracticeWindow::showPastResults() {
  PastResultsWindow chart(session_.records(), this);
  RunModal(chart);
}

void PracticeWindow::showRanking() {
  RankingDialog ranking(session_.records(), this);
  RunModal(ranking);
}

void PracticeWindow::clearPastResults() {
  if (ConfirmClear(this, tr("過去成績をクリアします"))) ClearHistory(session_.records());
}

void PracticeWindow::clearRankings() {
  if (ConfirmClear(this, tr("ランキングをクリアします"))) ClearRankings(session_.records());
}

void PracticeWindow::showProgress() { ShowProgress(this, session_.history(), RunModeOf(settings_)); }
void PracticeWindow::showKeyFigures() {
  ShowKeyFigures(this, session_.history(), session_.keyboardLayout());
}
void PracticeWindow::exportHistory() { ExportHistory(this, session_.history()); }

void PracticeWindow::showHelp() { ShowHelp(this, ApplicationHelpFile(), 0, Language()); }

void PracticeWindow::showAbout() {
  AboutDialog version(this);
  RunModal(version);
}

void PracticeWindow::onTypedKey(int key) {
  if (key >= 0 && key <= 255) onTypedKey(TypedKey(static_cast<char>(key)));
}

void PracticeWindow::onTypedKey(const TypedKey& key) {
  if (!run_.AcceptsKeys()) return;
  session_.ReloadRomajiTable();  // this key may end the item, and the next one takes the table as it is
  const KeyResult result = run_.HandleKey(key, session_.Ticks(), session_.romajiTexts(), session_.random());
  session_.sound().Play(run_.sound);
  LogNextKey();
  if (result.outcome == KeyOutcome::Miss) {
    missFlashTimer->start();
    FlashGuideMiss(key);
  }
  if (result.outcome != KeyOutcome::Ignored) ShowView();
}

void PracticeWindow::onTick() {
  if (tickLog_) LogTick("tick");
  const TickResult tick = run_.Tick(session_.Ticks(), session_.random(), session_.records());
  session_.sound().Play(run_.sound);  // the jingle of an end plays under the result notice
  if (!run_.InRun()) tickTimer->stop();
  if (!tick.ran) return;
  ShowView();
  if (tick.end) {
    HistoryRun finished = tick.end->history;
    finished.finishedAt = session_.Now();  // when the run ended, not when the notice closed
    ApplyControlStates(CurrentControlStates());
    ShowResultNotice(*tick.end);
    session_.history().Keep(std::move(finished));  // written once this tick has returned
    session_.SaveRecords();  // so a crash loses at most the run under way
  }
  // The tick that ended the run draws its frame once the notice has been closed.
  RenderFrame(run_.frame);
  frameFromTick_ = true;
  ui->roadView->update();
}

// For scripted typing (bench/key-click-latency.sh): the key a hit needs now.
void PracticeWindow::LogNextKey() {
  if (tickLog_) std::fprintf(stderr, "vroomtap next-key %c\n", run_.typing.NextKey());
}

void PracticeWindow::ShowResultNotice(const RunEnd& end) {
  ResultNotice notice(this);
  notice.SetRunEnd(QString::fromStdString(end.message), end.ranked,
                   QString::fromStdString(end.rankInLine));
  RunModal(notice);
}

void PracticeWindow::onMissFlashTick() {
  if (!run_.flash.enabled) {
    missFlashTimer->stop();
    return;
  }
  const QColor colour = run_.flash.Step() == FlashColour::Yellow ? QColor(255, 255, 0) : QColor(255, 255, 255);
  for (ClickablePanel* panel : {ui->messagePanel, ui->keysLeftPanel, ui->itemPanel}) panel->setColor(colour);
  if (!run_.flash.enabled) missFlashTimer->stop();
}

void PracticeWindow::RenderFrame(const DrawList& frame) {
  FinishSetUp();
  RenderDrawList(road_, frame, sprites_);
}

void PracticeWindow::DrawIdleFrame() { RenderFrame(IdleChaseFrame()); }

void PracticeWindow::drawIdleRoad() {
  DrawIdleFrame();
  frameFromTick_ = false;
  ui->roadView->update();
}

// The romaji editor saves roma.dat, and a user may edit it by hand: looking at it on
// every repaint, at START and on every key is how a change reaches the next item.
void PracticeWindow::paintEvent(QPaintEvent* event) {
  session_.ReloadRomajiTable();
  QMainWindow::paintEvent(event);
}

void PracticeWindow::shutDown() {
  if (destroyed_) return;
  destroyed_ = true;
  tickTimer->stop();
  missFlashTimer->stop();
  session_.sound().Silence();
  if (ui) SetKeyPreview(false);
  session_.SaveBeforeExit(this);
}

void PracticeWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && ui) {
    ui->retranslateUi(this);
    RetranslateFromCode();
    reloadLanguagePictures();
    ReloadOpenHelp(this, ApplicationHelpFile(), Language());
  }
  QMainWindow::changeEvent(event);
}

// What the code puts on the window, again in the new language. The language is chosen
// between runs only (the view menu is closed during one).
void PracticeWindow::RetranslateFromCode() {
  setWindowTitle(QString::fromStdString(PracticeCaption(settings_)));
  PracticeView& view = run_.view;
  view.culprit.caption = culpritLevel_ ? FleeingCarKind(*culpritLevel_) : Tr("PracticeSettings", kUnknownFleeingCar);
  if (!run_.InRun()) view.message.caption = Tr("PracticeView", startPressed_ ? kStartPrompt : kInitialStartPrompt);
  for (LabelBinding& binding : labels_) binding.text.Forget();  // retranslateUi wrote some of them
  ShowView();  // the reading too: unless the user chose, it follows the language
  ApplyControlStates(CurrentControlStates());
  // A keyboard never chosen is the language's.
  (session_.keyboardLayout() == KeyboardKind::Us ? ui->usKeyboardAction : ui->jisKeyboardAction)->setChecked(true);
  ShowKeyboardGuide();
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  shutDown();
  event->accept();
  // Closing this window ends the program, even with the help window still open.
  QCoreApplication::quit();
}

}  // namespace vroomtap
