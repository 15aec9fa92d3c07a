// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/practice_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>

#include "core/n_setting.h"
#include "platform/after_first_paint.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/clickable_panel.h"
#include "platform/command_wiring.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/keys.h"
#include "platform/modal_runner.h"
#include "platform/road_view.h"
#include "platform/tick_log.h"
#include "platform/window_placement.h"
#include "practice/next_key_guide.h"
#include "practice/practice_history.h"
#include "session/session.h"
#include "session/sound_player.h"
#include "windows/about_dialog.h"
#include "windows/class_commands.h"
#include "windows/game_window.h"
#include "windows/history_commands.h"
#include "windows/kana_chart_window.h"
#include "windows/keyboard_guide_strip.h"
#include "windows/input_method_menu.h"
#include "windows/language_menu.h"
#include "windows/mode_choice_dialog.h"
#include "windows/n_input_dialog.h"
#include "windows/own_text_commands.h"
#include "windows/practice_labels.h"
#include "windows/practice_controls.h"
#include "windows/practice_pictures.h"
#include "windows/profile_commands.h"
#include "windows/radio_family.h"
#include "windows/records_commands.h"
#include "windows/romaji_table_editor.h"
#include "windows/setting_toggles.h"
#include "windows/sound_dialog.h"
#include "ui_practice_window.h"

namespace vroomtap {
namespace {

const QColor kChasePanelYellow(255, 255, 150);

// Where the window stands: the mode choice is centred on it before its widgets are made.
constexpr int kWindowLeft = 189, kWindowTop = 169;
constexpr int kWindowWidth = 740, kWindowHeight = 440;

}  // namespace

PracticeWindow::PracticeWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), driver_(session, prompts_, this), tickLog_(TickLogOn()) {
  setFont(PGothicFont(12));  // also makes the Japanese faces known before the layout asks
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setGeometry(kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight);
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
  ConnectDriver();
  ShowView();
  ShowControls();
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
  MakeRadioFamilies();
  ui->chasePanel->setColor(kChasePanelYellow);
  connect(ui->ownTextMenu, &QMenu::aboutToShow, this, [this] {
    FillOwnTextMenu(ui->ownTextMenu, session_.profileDirectory().string(), driver_.settings().ownTextSet,
                    [this](const std::string& name) { chooseOwnText(name); });
  });
  ui->viewMenu->addMenu(new LanguageMenu(session_, this));
  ui->settingsMenu->insertMenu(ui->settingsMenu->actions().value(0), new InputMethodMenu(session_, this));
  // Each counts from the next START or shows at once (the settings menus are closed during a run).
  WireSettingToggles(this, session_,
                     {{ui->flexibleRomajiAction, [](ProgramSettings& s, bool on) { s.flexibleRomaji = on; }},
                      {ui->showReadingAction, [](ProgramSettings& s, bool on) { s.showReading = on; }},
                      {ui->hideKeyLineAction, [](ProgramSettings& s, bool on) { s.hideKeyLine = on; }},
                      {ui->showMeaningsAction, [](ProgramSettings& s, bool on) { s.showMeanings = on; }}});
  new ClassCommands(this, ui->settingsMenu, ui->recordsMenu, session_);  // and the status bar
  ShowSettings();

  ui->roadView->setFrame(&road_.frameBuffer);
  ui->roadView->onPaint = [this] {
    if (!frameFromTick_ && !driver_.run().InRun()) DrawIdleFrame();
    frameFromTick_ = false;
    if (tickLog_ && !firstFrameLogged_) {
      firstFrameLogged_ = true;
      LogTick("frame");
    }
  };
  labels_ = new PracticeLabels(*ui, driver_, session_, this);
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
  if (ui) LoadPracticeLanguagePictures(*ui);  // before set-up they are loaded in the language of that time
}

void PracticeWindow::ConnectCommands() {
  WireMenuItems(this, {
                          {ui->startAction, &PracticeWindow::startRun},
                          {ui->abortAction, &PracticeWindow::abortRun},
                          {ui->pauseAction, &PracticeWindow::togglePause},
                          {ui->quitAction, &PracticeWindow::quit},
                          {ui->lessonAction, &PracticeWindow::chooseLessons},
                          {ui->comprehensiveAction, &PracticeWindow::chooseComprehensivePractice},
                          {ui->weakKeysAction, &PracticeWindow::chooseWeakKeyPractice},
                          {ui->gameAction, &PracticeWindow::chooseGame},
                          {ui->soundAction, &PracticeWindow::chooseSound},
                          {ui->romajiTableAction, &PracticeWindow::openRomajiTableEditor},
                          {ui->nInputAction, &PracticeWindow::chooseNInput},
                          {ui->ownTextEditorAction, &PracticeWindow::openOwnTextWindow},
                          {ui->profilesAction, &PracticeWindow::manageProfiles},
                          {ui->keyboardGuideAction, &PracticeWindow::chooseKeyboardGuide},
                          {ui->pastResultsAction, &PracticeWindow::showPastResults},
                          {ui->rankingAction, &PracticeWindow::showRanking},
                          {ui->clearPastResultsAction, &PracticeWindow::clearPastResults},
                          {ui->clearRankingsAction, &PracticeWindow::clearRankings},
                          {ui->progressAction, &PracticeWindow::showProgress},
                          {ui->keyFiguresAction, &PracticeWindow::showKeyFigures},
                          {ui->exportHistoryAction, &PracticeWindow::exportHistory},
                          {ui->helpContentsAction, &PracticeWindow::showHelp},
                          {ui->kanaChartAction, &PracticeWindow::showKanaChart},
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
  // Letters are typed, so pausing takes keys that type nothing; the shortcut map has them
  // before the key preview does.
  ui->pauseAction->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::CTRL | Qt::Key_P)});
}

// Each family's item holds the value it chooses; adding one is a row here, its text in the
// .ui and the translation.
void PracticeWindow::MakeRadioFamilies() {
  modeFamily_ = MakeRadioFamily<ModeItem>(this,
                                          {{ui->lessonAction, ModeItem::Lesson},
                                           {ui->comprehensiveAction, ModeItem::Comprehensive},
                                           {ui->weakKeysAction, ModeItem::WeakKeys},
                                           {ui->gameAction, ModeItem::Game}},
                                          nullptr);  // wired as commands: a mode is a choice of its own
  levelFamily_ = MakeRadioFamily<PracticeLevel>(this,
                                                {{ui->wordLevelAction, PracticeLevel::Word},
                                                 {ui->shortSentenceLevelAction, PracticeLevel::ShortSentence},
                                                 {ui->sentenceLevelAction, PracticeLevel::Sentence}},
                                                [this](PracticeLevel level) { driver_.ChooseLevel(level); });
  distanceFamily_ = MakeRadioFamily<float>(this,
                                           {{ui->distanceHalfAction, 0.5f},
                                            {ui->distanceNormalAction, 1.0f},
                                            {ui->distanceDoubleAction, 2.0f},
                                            {ui->distanceTripleAction, 3.0f}},
                                           [this](float factor) { driver_.ChooseDistance(factor); });
  timeFamily_ = MakeRadioFamily<float>(
      this, {{ui->timeShortAction, 0.5f}, {ui->timeNormalAction, 1.0f}, {ui->timeLongAction, 2.0f}},
      [this](float factor) { driver_.ChooseTime(factor); });
  keyboardFamily_ = MakeRadioFamily<KeyboardKind>(this,
                                                  {{ui->jisKeyboardAction, KeyboardKind::Jis},
                                                   {ui->usKeyboardAction, KeyboardKind::Us},
                                                   {ui->ukKeyboardAction, KeyboardKind::Uk},
                                                   {ui->germanKeyboardAction, KeyboardKind::De},
                                                   {ui->frenchKeyboardAction, KeyboardKind::Fr},
                                                   {ui->dvorakKeyboardAction, KeyboardKind::Dvorak}},
                                                  [this](KeyboardKind keyboard) { chooseKeyboardLayout(keyboard); });
  opponentFamily_ = MakeRadioFamily<Opponent>(this,
                                              {{ui->levelOpponentAction, Opponent::FleeingCar},
                                               {ui->paceOpponentAction, Opponent::YourPace},
                                               {ui->ghostOpponentAction, Opponent::Ghost}},
                                              [this](Opponent opponent) {
                                                session_.settings().opponent = opponent;
                                                session_.SaveSettings();
                                              });
}

// What the driver emits, shown: nothing here decides anything about the run.
void PracticeWindow::ConnectDriver() {
  connect(&driver_, &PracticeDriver::viewChanged, this, &PracticeWindow::FollowView);
  connect(&driver_, &PracticeDriver::controlsChanged, this, &PracticeWindow::ShowControls);
  connect(&driver_, &PracticeDriver::choiceMade, this, &PracticeWindow::ShowChoice);
  connect(&driver_, &PracticeDriver::frameReady, this, &PracticeWindow::ShowFrame);
  connect(&driver_, &PracticeDriver::runStarted, this, [this] { frameFromTick_ = false; });
  connect(&driver_, &PracticeDriver::missed, this, [this](const TypedKey& key) { keyboardGuide_.FlashMiss(key); });
  connect(&driver_, &PracticeDriver::flashStepped, this, &PracticeWindow::FlashPanels);
  connect(&session_, &Session::settingChanged, this, &PracticeWindow::ShowSettings);
}

// The labels follow the view by themselves (PracticeLabels); the window follows with what
// the view says of the keys.
void PracticeWindow::ShowView() {
  labels_->Show();
  FollowView();
}

void PracticeWindow::FollowView() {
  SetKeyPreview(driver_.run().view.keyPreview);
  keyboardGuide_.LightKey(GuideKeyOf(driver_.run()));
  ShowMeanings();
}

void PracticeWindow::ShowControls() {
  const ControlStates c = driver_.controls();
  EnableControls(*ui, c);
  ShowChosen(modeFamily_, c.modeChosen);
  ShowChosen(levelFamily_, c.levelChosen);
  ShowChosen(distanceFamily_, c.distanceChosen);
  ShowChosen(timeFamily_, c.timeChosen);
  ui->pauseAction->setChecked(c.paused);
}

void PracticeWindow::ShowChoice(const ChoiceResult& result) {
  if (result.caption) setWindowTitle(QString::fromUtf8(result.caption));
  if (!result.ownTextCaption.empty()) setWindowTitle(QString::fromStdString(result.ownTextCaption));
  ShowKeyboardGuide();
  if (result.openGame) openGameWindow();
}

// The session's settings as the menus show them, whichever window changed them.
void PracticeWindow::ShowSettings() {
  if (!ui) return;
  ui->flexibleRomajiAction->setChecked(session_.settings().flexibleRomaji);
  ui->showReadingAction->setChecked(ShowsReading(session_.settings(), session_.language()));
  ui->hideKeyLineAction->setChecked(session_.settings().hideKeyLine);
  ShowChosen(keyboardFamily_, session_.keyboardLayout());  // a keyboard never chosen is the language's
  ShowChosen(opponentFamily_, session_.settings().opponent);
  ShowKeyboardGuide();
  if (labels_) ShowView();  // the reading and the meanings follow their settings
}

void PracticeWindow::ShowFrame() {
  RenderFrame(driver_.run().frame);
  frameFromTick_ = true;
  ui->roadView->update();
}

void PracticeWindow::FlashPanels(bool lit) {
  const QColor colour = lit ? QColor(255, 255, 0) : QColor(255, 255, 255);
  for (ClickablePanel* panel : {ui->messagePanel, ui->keysLeftPanel, ui->itemPanel}) panel->setColor(colour);
}

// Key preview: while a run takes keys, every key typed anywhere in this window comes
// to the driver first, whichever control has the focus (see keyPreviewFilter_).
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
  if (const std::optional<PracticeChoice> choice = StartUpChoice(mode)) driver_.Choose(*choice);
  return true;
}

void PracticeWindow::openOwnTextWindow() {
  OpenOwnTextWindow(this, session_.romajiTexts(), session_.nSpelling(), session_.profileDirectory().string());
}

void PracticeWindow::manageProfiles() { ManageProfiles(this, session_); }

void PracticeWindow::openGameWindow() {
  // The game window frees itself when it closes and calls gameWindowClosed first.
  hide();
  auto* game = new GameWindow(session_, *this, [this] { gameWindowClosed(); });
  game->show();
}

void PracticeWindow::gameWindowClosed() {
  // The menus, buttons and caption follow the play mode the window now has.
  driver_.Choose(PracticeChoice::ComprehensiveKeepingLevel);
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

void PracticeWindow::chooseSound() { ChooseSoundSettings(this, session_); }

SoundPlayer& PracticeWindow::soundPlayer() { return session_.sound(); }

void PracticeWindow::ShowMeanings() {
  if (ui)
    meaningsStrip_.Follow(*ui->showMeaningsAction, meanings_, session_.settings().showMeanings,
                          driver_.run().view.itemText);
}

void PracticeWindow::chooseKeyboardLayout(KeyboardKind keyboard) {
  session_.settings().keyboardLayout = keyboard;
  session_.SaveSettings();
}

// Kept for the play mode on show: lessons and comprehensive practice each have their own.
void PracticeWindow::chooseKeyboardGuide() {
  SetKeyboardGuideOn(session_.settings(), driver_.settings().playMode, ui->keyboardGuideAction->isChecked());
  session_.SaveSettings();
}

void PracticeWindow::ShowKeyboardGuide() {
  if (!ui) return;
  const bool on = KeyboardGuideOn(session_.settings(), driver_.settings().playMode);
  ui->keyboardGuideAction->setChecked(on);
  keyboardGuide_.Show(on, session_.keyboardLayout());
  keyboardGuide_.LightKey(GuideKeyOf(driver_.run()));
}

void PracticeWindow::showPastResults() { ShowPastResults(this, session_.records()); }
void PracticeWindow::showRanking() { ShowRanking(this, session_.records()); }
void PracticeWindow::clearPastResults() { AskToClearPastResults(this, session_.records()); }
void PracticeWindow::clearRankings() { AskToClearRankings(this, session_.records()); }
void PracticeWindow::showProgress() { ShowProgress(this, session_, RunModeOf(driver_.settings())); }
void PracticeWindow::showKeyFigures() { ShowKeyFigures(this, session_.history(), session_.keyboardLayout()); }
void PracticeWindow::exportHistory() { ExportHistory(this, session_.history()); }
void PracticeWindow::showHelp() { ShowHelp(this, ApplicationHelpFile(), 0, session_.language()); }

void PracticeWindow::showKanaChart() {
  if (!kanaChart_) kanaChart_ = new KanaChartWindow(session_, this);
  kanaChart_->showChart();
}

void PracticeWindow::showAbout() {
  AboutDialog version(this);
  RunModal(version);
}

void PracticeWindow::onTypedKey(int key) {
  if (key >= 0 && key <= 255) driver_.TypeKey(TypedKey(static_cast<char>(key)));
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
  driver_.Stop();
  session_.sound().Silence();
  if (ui) SetKeyPreview(false);
  session_.SaveBeforeExit(this);
}

void PracticeWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) driver_.Pause();
  if (event->type() == QEvent::LanguageChange && ui) {
    ui->retranslateUi(this);
    setWindowTitle(QString::fromStdString(PracticeCaption(driver_.settings())));
    labels_->Forget();  // retranslateUi wrote some of them; the view's texts go in translated again
    ShowView();
    ShowControls();
    ShowSettings();
    reloadLanguagePictures();
    ReloadOpenHelp(this, ApplicationHelpFile(), session_.language());
  }
  QMainWindow::changeEvent(event);
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  shutDown();
  event->accept();
  // Closing this window ends the program, even with the help window still open.
  QCoreApplication::quit();
}

}  // namespace vroomtap
