// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <cstdio>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "core/kana_keys.h"
#include "core/text_lookup.h"
#include "history/history_store.h"
#include "history/history_time.h"
#include "platform/bitmap_resources.h"
#include "platform/clock.h"
#include "platform/modal_runner.h"
#include "session/class_uploader.h"
#include "session/history_keeper.h"
#include "platform/shift_jis.h"
#include "platform/system_keyboard.h"
#include "session/sound_player.h"
#include "session/translations.h"

namespace vroomtap {
namespace {

// A token shown to the user: decoded as the table's texts are, and cut short, since a
// stray line may be a whole paragraph.
std::string TokenAsShown(const std::string& bytes) {
  constexpr int kShownLetters = 24;
  QString text = FromShiftJis(bytes);
  if (text.size() > kShownLetters) text = text.left(kShownLetters) + QStringLiteral("…");
  return text.toStdString();
}

}  // namespace

Session::Session(Options options)
    : ticks_(options.ticks ? std::move(options.ticks) : TickSource(TickCountMs)),
      clock_(options.clock ? std::move(options.clock) : WallClock(SystemNow)),
      saveCalls_(std::move(options.saveCalls)),
      profileDirectory_(std::move(options.profileDirectory)),
      random_(MakeClockSeededRandom()),
      romajiTable_(DefaultRomajiFileEntries()),
      romajiTexts_(KanaKeyTableOf(romajiTable_)) {
  // A save killed mid-write leaves its temporary file beside the file it was writing.
  RemoveLeftoverTemporaryFiles(profileDirectory_.empty() ? std::string(".") : profileDirectory_.string(),
                               {kRecordFile, kRomajiFile, kSettingsFile});

  // The language first: what is told from here on is told in it.
  settingsFile_.Load();
  translations_ = std::make_unique<ProgramTranslations>();
  ApplyLanguage();
  ReloadRomajiTable();
  const RecordFileRead read = LoadRecordFile(records_, kRecordRows, ProfileFile(kRecordFile));
  if (read.whole) recordsInFile_ = records_;
  if (read && !read.whole) {
    damagedRecords_.pending = true;
    damagedRecords_.fault = Tr("RecordTable", kRecordFileFault);
    (void)KeepDamaged(damagedRecords_);  // told there; a copy that fails is tried again before the save
  } else if (read.openError != 0) {
    // A rank.dat that is there but cannot be read (a loop of links) is moved aside before
    // the first save puts a new one in its place, and the user hears of it.
    damagedRecords_.pending = true;
    damagedRecords_.fault = Fill(Tr("Session", "%1 を読めません（%2）。記録は空の表から始めます。"),
                                 {kRecordFile, ReadReason(read.openError)});
    (void)KeepDamaged(damagedRecords_);
  }
  nSpelling_ = NSpellingFromSettingCell(records_);
  sound_ = std::make_unique<SoundPlayer>();
  sound_->Configure(SoundSettingsOf(settingsFile_.settings));
  StartClassUploader();
}

Session::~Session() {
  classUploader_.reset();                         // its thread may still tell this session of its status
  UsePictureLanguage(DisplayLanguage::Japanese);  // as the translations go with the session
}

void Session::ApplyLanguage() {
  // QLocale() is the system's unless the program was told otherwise (as the tests are).
  const std::string locale = QLocale().name().toStdString();
  const DisplayLanguage wanted = ResolveLanguage(settingsFile_.settings.language, locale);
  UsePictureLanguage(wanted);  // before the windows hear of the change and load them again
  language_ = translations_->Apply(wanted);
  UsePictureLanguage(language_);  // Japanese after all when the translation would not load
}

void Session::SetLanguageChoice(LanguageChoice choice) {
  if (choice == settingsFile_.settings.language) return;
  settingsFile_.settings.language = choice;
  ApplyLanguage();
  SaveSettings();
}

KeyboardKind Session::keyboardLayout() const {
  if (settingsFile_.settings.keyboardLayout) return *settingsFile_.settings.keyboardLayout;
  if (!systemKeyboard_) systemKeyboard_ = SystemKeyboardLayout();
  return systemKeyboard_->value_or(DefaultKeyboardLayout(language_));
}

InputMethod Session::inputMethod() const {
  const InputMethod chosen = settingsFile_.settings.inputMethod.method;
  return chosen == InputMethod::ImportedTable && ChosenRomajiTable() == nullptr ? InputMethod::Romaji : chosen;
}

const ImportedKeyTable* Session::ChosenRomajiTable() const {
  const InputMethodChoice& choice = settingsFile_.settings.inputMethod;
  if (choice.method != InputMethod::ImportedTable) return nullptr;
  return romajiTables_.Table(choice.tableName, romajiTexts_);
}

void Session::SetInputMethod(const InputMethodChoice& choice) {
  if (choice == settingsFile_.settings.inputMethod) return;
  settingsFile_.settings.inputMethod = choice;
  SaveSettings();
  emit settingChanged();
}

KeyRules Session::KeyRulesFor(InputMethod method, NSpelling nSpelling, bool flexibleRomaji) const {
  switch (method) {
    case InputMethod::Kana: return KanaInputRules();
    case InputMethod::ImportedTable:
      return KeyRules{romajiTexts_, nSpelling, flexibleRomaji, nullptr, ChosenRomajiTable()};
    case InputMethod::Romaji: break;
  }
  return KeyRules{romajiTexts_, nSpelling, flexibleRomaji};
}

std::optional<TypedKey> Session::KeyAsTyped(const TypedKey& key, InputMethod method, char nextKey) const {
  const TypedKey typed =
      method == InputMethod::Kana ? AsKanaKey(key, nextKey, keyboardLayout() == KeyboardKind::Jis) : key;
  if (typed.silent) return std::nullopt;
  return typed;
}

std::string Session::ProfileFile(const char* name) const {
  return profileDirectory_.empty() ? std::string(name) : (profileDirectory_ / name).string();
}

HistoryKeeper& Session::history() {
  if (!history_) history_ = std::make_unique<HistoryKeeper>(ProfileFile(kHistoryFile), clock_);
  return *history_;
}

void Session::KeepFinishedRun(HistoryRun run) {
  if (!WorthKeeping(run)) {
    SaveRecordsIfChanged();
    return;
  }
  run.finishedAt = Now();
  if (classUploader_) classUploader_->Enqueue(run);
  HistoryKeeper& keeper = history();
  keeper.Keep(std::move(run));
  keeper.WriteWaitingRuns();
  // Not written within that moment (the file locked, the disk full): the run goes to the
  // pending file before the notice shows, so a kill while it is up loses nothing.
  keeper.KeepWaitingForNextStart();
  SaveRecordsIfChanged();
}

void Session::StartClassUploader() {
  ClassUploadOptions options;
  // Told on the uploader's thread: passed on through this session's event queue.
  options.statusChanged = [this, number = ++classUploaderNumber_](const ClassUploadStatus& status) {
    QMetaObject::invokeMethod(
        this,
        [this, number, status] {
          if (number != classUploaderNumber_) return;
          classStatus_ = status;
          emit classStatusChanged();
        },
        Qt::QueuedConnection);
  };
  classUploader_ =
      ClassUploader::StartIfSet(ProfileFile(kHistoryFile), settingsFile_.settings.classFile, std::move(options));
}

void Session::SetClassFile(const std::string& path) {
  classUploader_.reset();
  classStatus_ = {};
  settingsFile_.settings.classFile = path;
  SaveSettings();
  StartClassUploader();
  emit classStatusChanged();
}

void Session::SetNSpelling(NSpelling nSpelling) {
  nSpelling_ = nSpelling;
  StoreNSpellingInSettingCell(records_, nSpelling);
  emit settingChanged();
}

void Session::ReloadRomajiTable() {
  // The editor's table that could not be written stands until it is: the file is older.
  if (unsavedRomaji_) return;
  romajiFile_.ReadIfChanged([this] { LoadRomajiTable(); });
}

void Session::LoadRomajiTable() {
  const RomajiFileRead read = vroomtap::LoadRomajiTable(romajiTable_, ProfileFile(kRomajiFile));
  romajiTexts_ = KanaKeyTableOf(romajiTable_);
  std::string untypable = RomajiUntypableFault(read, TokenAsShown(read.firstUntypableToken));
  // The same entry is told once, however often the file is read again; a new one is told.
  if (untypable == toldUntypableRomaji_) untypable.clear();
  if (!untypable.empty()) toldUntypableRomaji_ = untypable;
  damagedRomaji_.pending = read && !read.whole();
  if (!damagedRomaji_.pending) {
    if (!untypable.empty()) Tell(untypable + "\n" + Tr("Session", "設定 → ローマ字設定で直してください。"));
    return;
  }
  damagedRomaji_.fault = RomajiFileFault(read, TokenAsShown(read.firstBadToken)) + "\n" +
                         (untypable.empty() ? std::string() : untypable + "\n") +
                         Tr("Session", "表がずれているかもしれません。設定 → ローマ字設定で確かめてください。");
  (void)KeepDamaged(damagedRomaji_);  // told there; a copy that fails is tried again before the save
}

SaveStatus Session::KeepDamaged(DamagedFile& file) {
  if (!file.pending) return {};
  std::string copy;
  const SaveStatus kept = KeepDamagedCopy(file.path, FormatCompactUtc(Now()), copy, saveCalls_);
  if (!kept) return kept;
  file.pending = false;
  if (!file.told) {
    file.told = true;
    Tell(file.fault + "\n" + Fill(Tr("Session", "元のファイルは %1 として残しました。"), {copy}));
  }
  return {};
}

SaveStatus Session::WriteRecords() {
  SaveStatus status = KeepDamaged(damagedRecords_);
  if (status) status = SaveRecordFile(records_, ProfileFile(kRecordFile), saveCalls_);
  if (status) recordsInFile_ = records_;
  return status;
}

SaveStatus Session::WriteSettings() {
  const SaveStatus status = settingsFile_.Save(saveCalls_);
  settingsUnsaved_ = !status;
  return status;
}

SaveStatus Session::WriteRomajiTable(const KanaKeyTable& texts) {
  SaveStatus status = KeepDamaged(damagedRomaji_);
  if (status) status = vroomtap::SaveRomajiTable(texts, ProfileFile(kRomajiFile), saveCalls_);
  if (status) {
    unsavedRomaji_.reset();
  } else {
    unsavedRomaji_ = texts;
    romajiTexts_ = texts;
  }
  return status;
}

void Session::SaveRecords() { TellFailure(kRecordFile, WriteRecords()); }

void Session::SaveRecordsIfChanged() {
  if (recordsInFile_ != records_) SaveRecords();
}

void Session::SaveSettings() {
  TellFailure(kSettingsFile, WriteSettings());
  emit settingChanged();
}

SaveStatus Session::SaveRomajiTable(const KanaKeyTable& texts) {
  const SaveStatus status = WriteRomajiTable(texts);
  TellFailure(kRomajiFile, status);
  return status;
}

std::vector<Session::FailedSave> Session::SaveEverythingUnsaved() {
  std::vector<FailedSave> failed;
  if (const SaveStatus status = WriteRecords(); !status) failed.push_back({kRecordFile, status});
  if (settingsUnsaved_) {
    if (const SaveStatus status = WriteSettings(); !status) failed.push_back({kSettingsFile, status});
  }
  if (unsavedRomaji_) {
    if (const SaveStatus status = WriteRomajiTable(*unsavedRomaji_); !status) failed.push_back({kRomajiFile, status});
  }
  return failed;
}

void Session::SaveBeforeExit(QWidget* parent) {
  // The process may end right after this (the display gone: no destructor runs).
  if (history_) history_->KeepWaitingForNextStart();
  for (std::vector<FailedSave> failed = SaveEverythingUnsaved(); !failed.empty(); failed = SaveEverythingUnsaved()) {
    if (unattended_) {
      // A question would hold up the logout for ever: the journal keeps what was lost.
      for (const FailedSave& save : failed) {
        std::fprintf(stderr, "vroomtap: %s not saved: %s\n", save.name, SaveReason(save.status).c_str());
        if (save.name == std::string(kRecordFile)) std::fputs(FormatRecordFile(records_).c_str(), stderr);
      }
      return;
    }
    std::string text;
    for (const FailedSave& save : failed) {
      text += Fill(Tr("Session", "%1 を保存できません（%2）。"), {save.name, SaveReason(save.status)}) + "\n";
    }
    text += Tr("Session",
               "原因を取り除いてからもう一度試すか、保存せずに終了するかを選んでください。\n"
               "保存せずに終了すると、保存できなかった内容は失われます。");
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(text),
                    QMessageBox::Retry | QMessageBox::Discard, parent);
    box.button(QMessageBox::Retry)->setText(QCoreApplication::translate("Session", "もう一度試す(&R)"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Session", "保存せずに終了(&Q)"));
    box.setDefaultButton(QMessageBox::Retry);
    if (RunModal(box) != QMessageBox::Retry) return;
  }
}

void Session::TellFailure(const char* fileName, const SaveStatus& status) {
  const std::string notice = saveNotices_.NoticeFor(fileName, status);
  if (!notice.empty()) Tell(notice);
}

void Session::Tell(const std::string& text) {
  // Over the window the user is in (a modal one first, the romaji editor saving): a box
  // of no owner is a window of its own, which a window manager may stack anywhere, behind
  // the modal window that waits for it among others.
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok, owner);
  RunModal(box);
}

}  // namespace vroomtap
