// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the whole program shares, owned in one place for its whole run: the romaji table
// and its watcher, the record table, the ん setting, the settings file, the history, the
// random source, the clocks, the word-file notices and the sound player. main makes it
// and hands it to the windows by reference; it holds no window.
//
// Every file it writes fails the same way: the save's status names the reason, the user
// is told once per file in a run of the program, and what was not saved stays here and
// is written at the next save. A damaged rank.dat or roma.dat is copied aside before
// anything is written over it.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/display_language.h"
#include "core/file_watch.h"
#include "core/input_method.h"
#include "core/key_rules.h"
#include "core/keyboard_kind.h"
#include "core/n_setting.h"
#include "core/random.h"
#include "core/romaji_table.h"
#include "core/safe_file.h"
#include "core/save_status.h"
#include "core/settings_file.h"
#include "core/typed_key.h"
#include "core/word_source.h"
#include "history/history_run.h"
#include "records/record_table.h"
#include "session/class_uploader.h"
#include "session/romaji_tables.h"

#include <QObject>

class QWidget;

namespace vroomtap {

class HistoryKeeper;
class ProgramTranslations;
class SoundPlayer;

class Session : public QObject {
  Q_OBJECT

 public:
  using TickSource = std::function<std::int64_t()>;
  using WallClock = std::function<std::chrono::sys_seconds()>;

  struct Options {
    TickSource ticks;     // the millisecond counter typing speeds are measured with; TickCountMs if empty
    WallClock clock;      // the time of day runs are kept with; the system clock if empty
    SaveCalls saveCalls;  // the system's own if empty; a test fails them
    // Where the profile keeps rank.dat, history.db, settings.ini, roma.dat and texts/;
    // empty for the working directory (the play directory, the first profile's). The
    // word lists and the help are read from the working directory whatever it is.
    std::filesystem::path profileDirectory;
  };

  // Reads roma.dat, rank.dat and settings.ini from the profile's directory once what
  // killed saves left there is gone. A damaged rank.dat or roma.dat
  // is copied aside and the user told, through the modal runner.
  explicit Session(Options options = {});
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The romaji table as roma.dat holds it, or as the romaji editor left it when the file
  // could not be written.
  const KanaKeyTable& romajiTexts() const { return romajiTexts_; }
  // Reads roma.dat when it changed since the last read: the look is a stat, so it is
  // cheap enough for every repaint, START and key.
  void ReloadRomajiTable();
  // The romaji editor's table: written to roma.dat, or, when that fails, told and used
  // as it is until a later save writes it.
  SaveStatus SaveRomajiTable(const KanaKeyTable& texts);

  // AZIK and the romaji tables imported into the profile's romaji_tables/.
  RomajiTables& romajiTables() { return romajiTables_; }
  const RomajiTables& romajiTables() const { return romajiTables_; }
  // The imported table input_method names, made ready over the romaji table; nullptr
  // when another way of typing is chosen, or the table is gone or does not read
  // (romajiTables().problem() says why).
  const ImportedKeyTable* ChosenRomajiTable() const;

  RecordTable& records() { return records_; }
  // Writes rank.dat: after every run that ends by itself and when the program closes.
  void SaveRecords();
  // Writes rank.dat only when the table holds what the file does not (a game run leaves
  // the table as it was; an earlier save may have failed).
  void SaveRecordsIfChanged();

  // How ん is typed in both windows, kept in the record table's setting cell.
  const NSpelling& nSpelling() const { return nSpelling_; }
  void SetNSpelling(NSpelling nSpelling);

  ProgramSettings& settings() { return settingsFile_.settings; }
  void SaveSettings();

  // The language the program speaks: settings.ini's choice, the system's resolved against
  // the locale; Japanese when the English translation could not be read.
  DisplayLanguage language() const { return language_; }
  LanguageChoice languageChoice() const { return settingsFile_.settings.language; }
  // Keeps the choice in settings.ini and speaks it at once: every widget is sent
  // QEvent::LanguageChange, where the windows put their texts and pictures in it.
  void SetLanguageChoice(LanguageChoice choice);
  // The keyboard drawn: the one chosen, or else the system's (SystemKeyboardLayout), or
  // else the language's (US in English, JIS in Japanese).
  KeyboardKind keyboardLayout() const;

  // The way of typing as chosen (settings.ini's input_method), and the one in use: the
  // choice, but romaji for an imported table this session does not hold.
  const InputMethodChoice& inputMethodChoice() const { return settingsFile_.settings.inputMethod; }
  InputMethod inputMethod() const;
  // Kept in settings.ini and shown by both windows; counts from the next START.
  void SetInputMethod(const InputMethodChoice& choice);
  // The keys the matcher types method with. nSpelling and flexibleRomaji are a run's
  // settings, which romaji follows; kana input has its own.
  KeyRules KeyRulesFor(InputMethod method, NSpelling nSpelling, bool flexibleRomaji) const;
  // A pressed key as method takes it: in kana input the kana of its position (on a
  // keyboard other than JIS, ー and ろ on the key left of 1: kStandInKanaKey), or an own
  // text's literal key as it typed when nextKey is one; none for a key that then types
  // nothing at all (TypedKey::Silent outside kana input).
  std::optional<TypedKey> KeyAsTyped(const TypedKey& key, InputMethod method, char nextKey = '\0') const;

  // The profile's directory, as the options gave it ("" for the working directory), and
  // the path of one of its files.
  const std::filesystem::path& profileDirectory() const { return profileDirectory_; }
  std::string ProfileFile(const char* name) const;
  // The profile to go on with once this session has closed; set by the user's switch
  // before the practice window closes.
  const std::optional<std::string>& nextProfile() const { return nextProfile_; }
  void SetNextProfile(std::string name) { nextProfile_ = std::move(name); }

  HistoryKeeper& history();  // opened when first asked for
  // A run that ended by itself, for either window, before anything is shown of it:
  // stamped with the time it finished, written to the history at once, and rank.dat saved
  // when the table holds what the file does not (a failed save told as every save's is).
  // A program that dies under the result notice loses nothing of the run.
  void KeepFinishedRun(HistoryRun run);
  // The class the runs are sent to, from settings.ini's class_file: none when unset.
  ClassUploader* classUploader() { return classUploader_.get(); }
  // As the uploader last told it; all zero when in no class.
  const ClassUploadStatus& classStatus() const { return classStatus_; }
  // Joins the class of a connection file (empty: leaves the class), kept in settings.ini,
  // the uploader stopped and started at once.
  void SetClassFile(const std::string& path);
  // The one sound player, configured from settings.ini; it loads nothing until Load().
  SoundPlayer& sound() { return *sound_; }
  RandomSource& random() { return random_; }
  WordFileNotices& wordFileNotices() { return wordFileNotices_; }
  std::int64_t Ticks() const { return ticks_(); }
  std::chrono::sys_seconds Now() const { return clock_(); }

  // The program is closing: rank.dat is written, and settings.ini and roma.dat when they
  // hold what an earlier save could not write. While one of them cannot be written the
  // user is asked whether to try again or to quit without saving.
  void SaveBeforeExit(QWidget* parent);
  // From now on nobody may be there to answer (a logout, a shutdown, Ctrl+C): closing
  // asks nothing, and what could not be saved is written to stderr instead.
  // Nor does the program go on with another profile.
  void EndWithoutAsking() {
    unattended_ = true;
    nextProfile_.reset();
  }

 signals:
  // A setting both windows show changed (settings.ini's, the ん setting, the language):
  // an open window shows it at once, whichever window changed it.
  void settingChanged();
  // The class uploader's status may have changed (told on the windows' thread).
  void classStatusChanged();

 private:
  struct DamagedFile {
    DamagedFile(const char* fileName, std::string filePath) : name(fileName), path(std::move(filePath)) {}
    const char* name;  // as the user is told of it
    std::string path;
    bool pending = false;  // found damaged and not copied aside yet
    bool told = false;
    std::string fault;  // the user's words for what is wrong with it
  };
  struct FailedSave {
    const char* name;
    SaveStatus status;
  };

  void StartClassUploader();
  void LoadRomajiTable();
  void ApplyLanguage();
  // Copies a damaged file aside before it is first written over; the copy's failure is
  // the save's.
  SaveStatus KeepDamaged(DamagedFile& file);
  SaveStatus WriteRecords();
  SaveStatus WriteSettings();
  SaveStatus WriteRomajiTable(const KanaKeyTable& texts);
  std::vector<FailedSave> SaveEverythingUnsaved();
  void TellFailure(const char* fileName, const SaveStatus& status);
  void Tell(const std::string& text);

  TickSource ticks_;
  WallClock clock_;
  SaveCalls saveCalls_;
  std::filesystem::path profileDirectory_;
  std::optional<std::string> nextProfile_;
  SeededRandom random_;
  RomajiFileEntries romajiTable_;
  KanaKeyTable romajiTexts_;
  ChangedFileReader romajiFile_{ProfileFile(kRomajiFile)};
  std::optional<KanaKeyTable> unsavedRomaji_;  // the editor's, not yet in roma.dat
  DamagedFile damagedRomaji_{kRomajiFile, ProfileFile(kRomajiFile)};
  std::string toldUntypableRomaji_;  // the last entry no key can type that was told
  // Made ready when first asked for, from the const accessors too.
  mutable RomajiTables romajiTables_{ProfileFile(kRomajiTableFolder), ShippedAzikTable()};
  RecordTable records_;
  std::optional<RecordTable> recordsInFile_;  // what rank.dat holds, as far as is known
  DamagedFile damagedRecords_{kRecordFile, ProfileFile(kRecordFile)};
  NSpelling nSpelling_ = NSpelling::Unset;
  SettingsFile settingsFile_{ProfileFile(kSettingsFile)};
  bool settingsUnsaved_ = false;
  std::unique_ptr<ProgramTranslations> translations_;
  DisplayLanguage language_ = DisplayLanguage::Japanese;
  // The system's keyboard, asked for once: the desktop's keymap is read in a round trip.
  mutable std::optional<std::optional<KeyboardKind>> systemKeyboard_;
  std::unique_ptr<HistoryKeeper> history_;
  std::unique_ptr<ClassUploader> classUploader_;  // stopped before the history closes
  ClassUploadStatus classStatus_;
  int classUploaderNumber_ = 0;  // a status told by an uploader since stopped is not shown
  std::unique_ptr<SoundPlayer> sound_;
  WordFileNotices wordFileNotices_;
  SaveNotices saveNotices_;
  bool unattended_ = false;
};

}  // namespace vroomtap
