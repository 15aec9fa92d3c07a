#include "windows/practice_window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include "core/n_setting.h"
#include "platform/after_first_paint.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/clickable_panel.h"
#include "platform/clock_random.h"
#include "platform/command_wiring.h"
#include "platform/figure_label.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/history_keeper.h"
#include "platform/key_preview.h"
#include "platform/keyboard_view.h"
#include "platform/keys.h"
#include "platform/modal_runner.h"
#include "platform/road_view.h"
#include "platform/shift_jis.h"
#include "platform/sound_player.h"
#include "platform/tick_counter.h"
#include "platform/word_files.h"
#include "practice/next_key_guide.h"
#include "practice/practice_history.h"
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

// Item label sizes come in points; the window is laid out at 96 dots per inch.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void SetGlyphs(BitmapButton* button, const char* name) {
  const ButtonGlyphs glyphs = LoadButtonGlyphs(QString::fromLatin1(name));
  button->setGlyphs(glyphs.up, glyphs.disabled, glyphs.pressed);
}


}  // namespace

QString ApplicationHelpFile() {
  const QVariant file = qApp ? qApp->property("helpFile") : QVariant();
  return file.isValid() ? file.toString() : QString::fromLatin1(kHelpFile);
}


PracticeWindow::PracticeWindow(TickSource ticks, WallClock clock, QWidget* parent)
    : QMainWindow(parent),
      ticks_(ticks ? std::move(ticks) : TickSource(TickCountMs)),
      clock_(std::move(clock)),
      random_(MakeClockSeededRandom()),
      romajiTable_(DefaultRomajiTable()),
      tickLog_(TickLogOn()) {
  setFont(PGothicFont(12));  // also makes the Japanese faces known before the layout asks
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Where the window will stand: the mode choice is centred on it before the window's
  // widgets are made.
  setGeometry(189, 169, 740, 440);

  tickTimer = MakeWindowTimer(this, "tickTimer", kTickMs, Qt::PreciseTimer);
  missFlashTimer = MakeWindowTimer(this, "missFlashTimer", kFlashStepMs);
  connect(tickTimer, &QTimer::timeout, this, &PracticeWindow::onTick);
  connect(missFlashTimer, &QTimer::timeout, this, &PracticeWindow::onMissFlashTick);

  reloadRomajiTable();
  LoadRecordFile(records_);
  settings_.nSpelling = NSpellingFromSettingCell(records_);
  settingsFile_.Load();
  sound_ = new SoundPlayer(this);
  sound_->Configure(SoundSettingsOf(settingsFile_.settings));
  // The widgets, pictures, labels and the history wait until the window is about to show
  // (or the mode choice is on screen), so the program's first window comes up sooner.
  if (tickLog_) std::fprintf(stderr, "vroomtap created %lld\n", static_cast<long long>(TickCountMs()));
}

PracticeWindow::~PracticeWindow() { shutDown(); }

void PracticeWindow::FinishSetUp() {
  if (ui) return;
  BuildWidgets();
  LoadPictures();
  DrawIdleFrame();
  ShowView();
  ApplyControlStates(CurrentControlStates());
  history();  // a history that cannot be kept is told now rather than after the first run
}

void PracticeWindow::BuildWidgets() {
  ui = std::make_unique<Ui::PracticeWindow>();
  ui->setupUi(this);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(189, 169);
  DisableInputMethod(this);
  DisableInputMethod(ui->centralwidget);
  ui->centralwidget->setFocusPolicy(Qt::StrongFocus);
  ui->bigCountdownLabel->raise();  // over the road
  ConnectCommands();
  ui->chasePanel->setColor(kChasePanelYellow);
  ui->flexibleRomajiAction->setChecked(settingsFile_.settings.flexibleRomaji);
  SetUpKeyboardGuide();

  ui->roadView->setFrame(&road_.frameBuffer);
  ui->roadView->onPaint = [this] {
    if (!frameFromTick_ && !run_.InRun()) DrawIdleFrame();
    frameFromTick_ = false;
    if (tickLog_ && !firstFrameLogged_) {
      firstFrameLogged_ = true;
      std::fprintf(stderr, "vroomtap frame %lld\n", static_cast<long long>(TickCountMs()));
    }
  };
  BindLabels();
}

HistoryKeeper& PracticeWindow::history() {
  if (!history_) history_ = std::make_unique<HistoryKeeper>(kHistoryFile, clock_);
  return *history_;
}

void PracticeWindow::setVisible(bool visible) {
  if (visible) FinishSetUp();
  QMainWindow::setVisible(visible);
}

void PracticeWindow::LoadPictures() {
  ui->backgroundImage->setPixmap(LoadPicture("practice_background"));
  SetRoadPicture(road_, LoadBitmapResource(QStringLiteral("practice_road")));
  sprites_ = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));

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
}

void PracticeWindow::BindLabels() {
  labels_ = {
      {ui->itemTextLabel, &PracticeView::itemText, true, true, {}, false},
      {ui->itemKeysLabel, &PracticeView::itemKeys, true, true, {}, false},
      {ui->keysLeftLabel, &PracticeView::keysLeft, true, true, {}, false},
      {ui->messageLabel, &PracticeView::message, false, false, {}, false},
      {ui->bigCountdownLabel, &PracticeView::bigCountdown, false, false, {}, false},
      {ui->smallCountdownLabel, &PracticeView::smallCountdown, false, true, {}, false},
      {ui->pointsLabel, &PracticeView::points, false, false, {}, false},
      {ui->speedLabel, &PracticeView::speed, false, false, {}, false},
      {ui->missesLabel, &PracticeView::misses, false, true, {}, false},
      {ui->accuracyLabel, &PracticeView::accuracy, false, false, {}, false},
      {ui->gapLabel, &PracticeView::gap, false, true, {}, false},
      {ui->carSpeedLabel, &PracticeView::carSpeed, false, false, {}, false},
      {ui->culpritLabel, &PracticeView::culprit, false, true, {}, false},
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
    if (!binding.current || shown.caption != binding.shown) {
      binding.shown = shown.caption;
      binding.current = true;
      binding.label->setText(binding.shiftJis ? FromShiftJis(shown.caption)
                                              : QString::fromStdString(shown.caption));
      if (binding.figureRoom > 0) {
        FitFigure(*binding.label, binding.figureRoom);
      } else if (binding.autoSize) {
        binding.label->adjustSize();
      }
    }
    if (binding.label->isHidden() == shown.visible) binding.label->setVisible(shown.visible);
  }
  ApplyItemLayout();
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

void PracticeWindow::askPlayMode() {
  ModeChoiceDialog modeSelection(this);
  // While the user reads the choice, the rest of this window gets ready.
  AfterFirstPaint(modeSelection, this, [this] {
    FinishSetUp();
    sound_->Load();
  });
  const int mode = RunModal(modeSelection);
  FinishSetUp();
  if (tickLog_) std::fprintf(stderr, "vroomtap mode %lld\n", static_cast<long long>(TickCountMs()));
  // The dialog offers no other way out; were there one, the window's own state would stand.
  if (const std::optional<PracticeChoice> choice = StartUpChoice(mode)) Apply(*choice);
}

void PracticeWindow::startRun() {
  if (run_.InRun()) return;
  run_.PressStart();
  ShowView();
  ApplyControlStates(CurrentControlStates());
  if (IsLessonMode(settings_)) {
    LessonChoiceDialog lessonSelection(this);
    ChooseLesson(settings_, RunModal(lessonSelection));
  }
  // A file that cannot be read is replaced by the program's own copy, and the user told.
  ReportWordFile(ReadWordsForPlay(WordFileFor(settings_), BuiltInWordFile, wordList_), wordFileNotices_, this);
  reloadRomajiTable();
  settings_.flexibleRomaji = settingsFile_.settings.flexibleRomaji;
  run_.StartPracticeRun(settings_, wordList_, romajiTexts_, random_, WeakKeyWeightsForRun());
  LogNextKey();
  frameFromTick_ = false;
  ShowView();
  ApplyControlStates(CurrentControlStates());
  tickTimer->start();
}

void PracticeWindow::abortRun() {
  tickTimer->stop();
  run_.Abort();
  sound_->Play(run_.sound);
  ShowView();
  ApplyControlStates(CurrentControlStates());
}

void PracticeWindow::quit() { close(); }

void PracticeWindow::Apply(PracticeChoice choice) {
  const ChoiceResult result = Choose(settings_, choice);
  settings_ = result.settings;
  if (result.caption) setWindowTitle(QString::fromUtf8(result.caption));
  if (result.culprit) {
    run_.view.culprit.caption = result.culprit;
    ShowView();
  }
  ApplyControlStates(result.controls);
  ShowKeyboardGuide();
  if (result.openGame) OpenGameWindow();
}

void PracticeWindow::chooseLessons() { Apply(PracticeChoice::Lessons); }
void PracticeWindow::chooseComprehensivePractice() { Apply(PracticeChoice::ComprehensivePractice); }
void PracticeWindow::chooseWeakKeyPractice() { Apply(PracticeChoice::WeakKeyPractice); }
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

void PracticeWindow::OpenGameWindow() {
  // The game window frees itself when it closes and calls GameWindowClosed first.
  hide();
  auto* game = new GameWindow(GameWindowOwner{*this, romajiTexts_, settings_.nSpelling, settingsFile_, random_,
                                              ApplicationHelpFile(), [this] { GameWindowClosed(); }, wordFileNotices_,
                                              history(), ticks_, *sound_});
  game->show();
}

void PracticeWindow::GameWindowClosed() {
  // The game's settings menu may have changed it.
  ui->flexibleRomajiAction->setChecked(settingsFile_.settings.flexibleRomaji);
  // The menus, buttons and caption follow the play mode the window now has.
  Apply(PracticeChoice::ComprehensiveKeepingLevel);
  show();
}

void PracticeWindow::openRomajiTableEditor() {
  // The editor writes roma.dat; the repaint once it has closed reads it (reloadRomajiTable).
  // A compositing desktop need not repaint a window a dialog uncovers, so repaint it.
  RomajiTableEditor editor(this);
  RunModal(editor);
  repaint();
}

void PracticeWindow::chooseNInput() {
  NInputDialog dialog(this);
  dialog.PreselectNSpelling(settings_.nSpelling);
  if (ApplyNSettingResult(RunModal(dialog), settings_.nSpelling)) {
    StoreNSpellingInSettingCell(records_, settings_.nSpelling);
  }
}

// Counts from the next START: the settings menu is closed during a run.
void PracticeWindow::chooseFlexibleRomaji() {
  settingsFile_.settings.flexibleRomaji = ui->flexibleRomajiAction->isChecked();
  settingsFile_.Save();
}

void PracticeWindow::chooseSound() { ChooseSoundSettings(this, settingsFile_, *sound_); }

void PracticeWindow::SetUpKeyboardGuide() {
  connect(ui->keyboardGuideAction, &QAction::triggered, this, [this] { chooseKeyboardGuide(); });
  ShowKeyboardGuide();
}

// Kept for the play mode on show: lessons and comprehensive practice each have their own.
void PracticeWindow::chooseKeyboardGuide() {
  SetKeyboardGuideOn(settingsFile_.settings, settings_.playMode, ui->keyboardGuideAction->isChecked());
  settingsFile_.Save();
  ShowKeyboardGuide();
}

void PracticeWindow::ShowKeyboardGuide() {
  const bool on = KeyboardGuideOn(settingsFile_.settings, settings_.playMode);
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

std::optional<ItemWeights> PracticeWindow::WeakKeyWeightsForRun() {
  if (!settings_.weakKeys || IsLessonMode(settings_)) return std::nullopt;
  std::vector<KeyTotal> totals;
  // Weak keys are weak whatever was being played, so every mode counts.
  history().store().LoadKeyTotals(PeriodEnding(ProgressPeriod::Last30Days, history().Now()), std::nullopt, totals);
  std::optional<ItemWeights> weights = WeakKeyWeights(totals, wordList_, romajiTexts_, settings_.nSpelling);
  if (!weights && !toldTooLittleHistory_) {
    toldTooLittleHistory_ = true;
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                    QStringLiteral("苦手キーを見つけるには、直近30日の記録がまだ足りません"
                                   "（%1打鍵以上の記録が要ります）。\n"
                                   "それまでは、ふつうの総合練習と同じように出題します。")
                        .arg(kMinHistoryPresses),
                    QMessageBox::Ok, this);
    RunModal(box);
  }
  return weights;
}

// The chart and the ranking list read rank.dat themselves, so the table goes to the
// file first.
void PracticeWindow::showPastResults() {
  SaveRecordFile(records_);
  PastResultsWindow chart(this);
  RunModal(chart);
}

void PracticeWindow::showRanking() {
  SaveRecordFile(records_);
  RankingDialog ranking(this);
  RunModal(ranking);
}

void PracticeWindow::clearPastResults() {
  if (ConfirmClear(this, QStringLiteral("過去成績をクリアします"))) ClearHistory(records_);
}

void PracticeWindow::clearRankings() {
  if (ConfirmClear(this, QStringLiteral("ランキングをクリアします"))) ClearRankings(records_);
}

void PracticeWindow::showProgress() { ShowProgress(this, history(), RunModeOf(settings_)); }
void PracticeWindow::showKeyFigures() { ShowKeyFigures(this, history()); }
void PracticeWindow::exportHistory() { ExportHistory(this, history()); }

void PracticeWindow::showHelp() { ShowHelp(this, ApplicationHelpFile(), 0); }

void PracticeWindow::showAbout() {
  AboutDialog version(this);
  RunModal(version);
}

void PracticeWindow::onTypedKey(int key) {
  if (key >= 0 && key <= 255) onTypedKey(TypedKey(static_cast<char>(key)));
}

void PracticeWindow::onTypedKey(const TypedKey& key) {
  if (!run_.AcceptsKeys()) return;
  reloadRomajiTable();  // this key may end the item, and the next one takes the table as it is
  const KeyResult result = run_.HandleKey(key, ticks_(), romajiTexts_, random_);
  sound_->Play(run_.sound);
  LogNextKey();
  if (result.outcome == KeyOutcome::Miss) {
    missFlashTimer->start();
    FlashGuideMiss(key);
  }
  if (result.outcome != KeyOutcome::Ignored) ShowView();
}

void PracticeWindow::onTick() {
  if (tickLog_) std::fprintf(stderr, "vroomtap tick %lld\n", static_cast<long long>(TickCountMs()));
  const TickResult tick = run_.Tick(ticks_(), random_, records_);
  sound_->Play(run_.sound);  // the jingle of an end plays under the result notice
  if (!run_.InRun()) tickTimer->stop();
  if (!tick.ran) return;
  ShowView();
  if (tick.end) {
    HistoryRun finished = tick.end->history;
    finished.finishedAt = history().Now();  // when the run ended, not when the notice closed
    ApplyControlStates(CurrentControlStates());
    ShowResultNotice(*tick.end);
    history().Keep(std::move(finished));  // written once this tick has returned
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

void PracticeWindow::reloadRomajiTable() {
  // The romaji editor saves roma.dat, and a user may edit it by hand: looking at it on
  // every repaint, at START and on every key is how a change reaches the next item. The
  // look is a stat; the file is read only when it changed.
  romajiFile_.ReadIfChanged([this] {
    LoadRomajiTable(romajiTable_);
    romajiTexts_ = RomajiTextsOf(romajiTable_);
  });
}

void PracticeWindow::paintEvent(QPaintEvent* event) {
  reloadRomajiTable();
  QMainWindow::paintEvent(event);
}

void PracticeWindow::shutDown() {
  if (destroyed_) return;
  destroyed_ = true;
  tickTimer->stop();
  missFlashTimer->stop();
  sound_->Silence();
  if (ui) SetKeyPreview(false);
  SaveRecordFile(records_);
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  shutDown();
  event->accept();
  // Closing this window ends the program, even with the help window still open.
  QCoreApplication::quit();
}

}  // namespace vroomtap
