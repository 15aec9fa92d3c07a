// SPDX-License-Identifier: GPL-3.0-or-later
// The session's files: a save that fails is told once per file, what it held stays in
// memory and goes to the file at the next save once the cause is gone; closing asks
// about what still cannot be written; a damaged file is copied aside before it is
// written over.
//
// The causes: a play directory that may not be written (chmod when the tests run as a
// user; as root, who writes anyway, the temporary file's creation fails as it would), a
// full disk (the write fails with ENOSPC) and a directory where the file should be.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include "core/romaji_table.h"
#include "core/settings_file.h"
#include "platform/modal_runner.h"
#include "history/history_store.h"
#include "history/history_time.h"
#include "session/history_keeper.h"
#include "session/session.h"
#include "records/record_table.h"
#include "tests/core/temp_dir.h"
#include "tests/support/play_directory.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;

enum class Cause { ReadOnlyDirectory, FullDisk, DirectoryInTheWay };

class SessionFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    session_.reset();
    fs::permissions(fs::current_path(), fs::perms::owner_all, fs::perm_options::add);
  }

  Session& Open() {
    session_.reset();
    SaveCalls calls;
    calls.makeTemporary = [this](char* name) {
      if (readOnlyAsRoot_) {
        errno = EACCES;
        return -1;
      }
      return ::mkstemp(name);
    };
    calls.write = [this](int fd, const void* data, std::size_t size) -> ssize_t {
      if (diskFull_) {
        errno = ENOSPC;
        return -1;
      }
      return ::write(fd, data, size);
    };
    session_ = std::make_unique<Session>(Session::Options{nullptr, [] { return kNow; }, calls, {}});
    return *session_;
  }

  void Make(Cause cause, const char* file, bool on) {
    switch (cause) {
      case Cause::ReadOnlyDirectory:
        if (::geteuid() == 0) {
          readOnlyAsRoot_ = on;
        } else {
          fs::permissions(fs::current_path(), fs::perms::owner_write,
                          on ? fs::perm_options::remove : fs::perm_options::add);
        }
        break;
      case Cause::FullDisk: diskFull_ = on; break;
      case Cause::DirectoryInTheWay:
        if (on) {
          fs::remove(file);
          fs::create_directory(file);
        } else {
          fs::remove(file);
        }
        break;
    }
  }

  // Answers every message box, keeping its text; a question is answered with answer_.
  int Answer(QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) {
      ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
      return 0;
    }
    if (box->button(QMessageBox::Retry)) {
      questions_.push_back(box->text());
      if (beforeAnswer_) beforeAnswer_();
      return answer_;
    }
    told_.push_back(box->text());
    return QMessageBox::Ok;
  }

  static constexpr std::chrono::sys_seconds kNow{std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} +
                                                 std::chrono::hours{18} + std::chrono::minutes{30}};

  testing::PlayDirectory playDirectory_{testing::PlayDirectory::Contents::Empty};
  ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& d) { return Answer(d); });
  bool readOnlyAsRoot_ = false;
  bool diskFull_ = false;
  std::unique_ptr<Session> session_;
  std::vector<QString> told_;
  std::vector<QString> questions_;
  int answer_ = QMessageBox::Discard;
  std::function<void()> beforeAnswer_;
};

// Each file the program writes, each cause: told once, naming the file and the reason;
// the data kept; written at the next save once the cause is gone.
TEST_F(SessionFiles, AFailedSaveIsToldOnceKeptAndWrittenOnceTheCauseIsGone) {
  const struct {
    Cause cause;
    const char* reason;
  } causes[] = {{Cause::ReadOnlyDirectory, "書き込みが許されていません"},
                {Cause::FullDisk, "ディスクがいっぱいです"},
                {Cause::DirectoryInTheWay, "ファイルの代わりにフォルダーなどがあります"}};
  KanaKeyTable edited = DefaultKanaKeyTable();
  edited[0] = "aa";
  const struct {
    const char* file;
    std::function<void(Session&, int)> change;  // the nth change, and its save
    std::function<bool(Session&)> kept;         // the last change is in memory
    std::function<bool()> written;              // and in the file
  } files[] = {
      {kRecordFile,
       [](Session& s, int n) {
         s.records().At(kPointsColumn, 9) = 100.0f + n;
         s.SaveRecords();
       },
       [](Session& s) { return s.records().At(kPointsColumn, 9) == 102.0f; },
       [] {
         RecordTable table;
         return LoadRecordFile(table).read && table.At(kPointsColumn, 9) == 102.0f;
       }},
      {kSettingsFile,
       [](Session& s, int n) {
         s.settings().keyboardGuidePractice = true;
         s.settings().keyboardGuideLessons = n % 2 == 0;
         s.SaveSettings();
       },
       [](Session& s) { return s.settings().keyboardGuidePractice && s.settings().keyboardGuideLessons; },
       [] { return ReadAll(kSettingsFile) == "keyboard_guide_practice=1\n"; }},
      {kRomajiFile,
       [edited](Session& s, int n) {
         KanaKeyTable texts = edited;
         texts[1] = "i" + std::to_string(n);
         EXPECT_FALSE(s.SaveRomajiTable(texts).ok());
       },
       [](Session& s) { return s.romajiTexts()[0] == "aa" && s.romajiTexts()[1] == "i2"; },
       [] {
         RomajiFileEntries table = DefaultRomajiFileEntries();
         return LoadRomajiTable(table).opened && KanaKeyTableOf(table)[1] == "i2";
       }},
  };
  for (const auto& cause : causes) {
    for (const auto& file : files) {
      SCOPED_TRACE(::testing::Message() << file.file << ", " << cause.reason);
      for (const char* name : {kRecordFile, kSettingsFile, kRomajiFile}) fs::remove(name);
      Session& session = Open();
      told_.clear();
      Make(cause.cause, file.file, true);
      file.change(session, 1);
      file.change(session, 2);
      ASSERT_EQ(told_.size(), 1u);
      EXPECT_TRUE(told_[0].startsWith(QString::fromLatin1(file.file) + QStringLiteral(" を保存できませんでした")));
      EXPECT_TRUE(told_[0].contains(QString::fromUtf8(cause.reason))) << told_[0].toStdString();
      EXPECT_TRUE(file.kept(session));
      EXPECT_FALSE(fs::is_regular_file(file.file));

      Make(cause.cause, file.file, false);
      session.SaveBeforeExit(nullptr);  // the next save: here, the program's close
      EXPECT_TRUE(file.written());
      EXPECT_TRUE(questions_.empty());
      EXPECT_EQ(told_.size(), 1u);
    }
  }
}

// A finished run is kept at once, before any notice of it: in the history with the time it
// finished, and in rank.dat; a rank.dat that cannot be written is told once, as any save.
TEST_F(SessionFiles, AFinishedRunIsKeptAtOnceAndAFailedSaveIsToldOnce) {
  Session& session = Open();
  HistoryRun run;
  run.mode = RunMode::Lesson;
  run.hits = 40;
  session.records().At(kPointsColumn, 9) = 50.0f;
  session.KeepFinishedRun(run);
  std::vector<HistoryRun> kept;
  ASSERT_TRUE(session.history().store().LoadRuns(TimeRange::Everything(), std::nullopt, kept).ok);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].finishedAt, kNow);
  EXPECT_EQ(kept[0].hits, 40);
  RecordTable inFile;
  ASSERT_TRUE(LoadRecordFile(inFile).read);
  EXPECT_EQ(inFile.At(kPointsColumn, 9), 50.0f);
  EXPECT_TRUE(told_.empty());

  Make(Cause::FullDisk, kRecordFile, true);
  for (float points : {60.0f, 70.0f}) {
    session.records().At(kPointsColumn, 9) = points;
    session.KeepFinishedRun(run);
  }
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].startsWith(QString::fromLatin1(kRecordFile) + QStringLiteral(" を保存できませんでした")));
  ASSERT_TRUE(session.history().store().LoadRuns(TimeRange::Everything(), std::nullopt, kept).ok);
  EXPECT_EQ(kept.size(), 3u);  // the history is kept whatever becomes of rank.dat
}

// A run in which no key was typed stays out of the history; rank.dat is still saved.
TEST_F(SessionFiles, ARunWithoutAKeyIsNotKept) {
  Session& session = Open();
  HistoryRun idle;
  idle.mode = RunMode::Game;
  idle.outcome = "escaped";
  session.records().At(kPointsColumn, 9) = 50.0f;
  session.KeepFinishedRun(idle);
  std::vector<HistoryRun> kept;
  ASSERT_TRUE(session.history().store().LoadRuns(TimeRange::Everything(), std::nullopt, kept).ok);
  EXPECT_TRUE(kept.empty());
  RecordTable inFile;
  ASSERT_TRUE(LoadRecordFile(inFile).read);
  EXPECT_EQ(inFile.At(kPointsColumn, 9), 50.0f);
  HistoryRun oneMiss = idle;
  oneMiss.misses = 1;
  session.KeepFinishedRun(oneMiss);
  ASSERT_TRUE(session.history().store().LoadRuns(TimeRange::Everything(), std::nullopt, kept).ok);
  EXPECT_EQ(kept.size(), 1u);
}

// Whatever changes a setting, the session says so, so that every open window shows it.
TEST_F(SessionFiles, AChangedSettingIsAnnounced) {
  Session& session = Open();
  QSignalSpy changed(&session, &Session::settingChanged);
  session.settings().flexibleRomaji = true;
  session.SaveSettings();
  EXPECT_EQ(changed.count(), 1);
  session.SetNSpelling(NSpelling::TableEntryBeforeVowel);
  EXPECT_EQ(changed.count(), 2);
  session.SetLanguageChoice(LanguageChoice::English);
  EXPECT_EQ(changed.count(), 3);
  session.SetLanguageChoice(LanguageChoice::English);  // no change, no word
  EXPECT_EQ(changed.count(), 3);
  session.SetLanguageChoice(LanguageChoice::System);
}

// Closing while rank.dat cannot be written asks: trying again writes it once the cause is
// gone; quitting without saving leaves it unwritten. Nobody is asked after a signal.
TEST_F(SessionFiles, ClosingAsksToTryAgainOrToQuitWithoutSaving) {
  Session& session = Open();
  session.records().At(kSpeedColumn, 9) = 321.0f;
  Make(Cause::DirectoryInTheWay, kRecordFile, true);

  answer_ = QMessageBox::Retry;
  int asked = 0;
  beforeAnswer_ = [&] {
    if (++asked == 2) Make(Cause::DirectoryInTheWay, kRecordFile, false);  // mended during the second question
  };
  session.SaveBeforeExit(nullptr);
  ASSERT_EQ(questions_.size(), 2u);
  EXPECT_TRUE(questions_[0].contains(QStringLiteral("rank.dat を保存できません")));
  RecordTable written;
  ASSERT_TRUE(LoadRecordFile(written).read);
  EXPECT_EQ(written.At(kSpeedColumn, 9), 321.0f);

  questions_.clear();
  beforeAnswer_ = nullptr;
  fs::remove(kRecordFile);
  Make(Cause::DirectoryInTheWay, kRecordFile, true);
  answer_ = QMessageBox::Discard;
  session.SaveBeforeExit(nullptr);
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_TRUE(fs::is_directory(kRecordFile));

  questions_.clear();
  session.EndWithoutAsking();
  ::testing::internal::CaptureStderr();
  session.SaveBeforeExit(nullptr);
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(questions_.empty());
  EXPECT_NE(logged.find("rank.dat not saved"), std::string::npos) << logged;
  EXPECT_NE(logged.find("3.210000e+02"), std::string::npos) << "the table goes to the journal";
}

// A rank.dat or roma.dat that does not read whole is copied aside as it was before
// anything is written over it, and told once; what was read is used as ever.
TEST_F(SessionFiles, ADamagedFileIsCopiedAsideAndToldOnce) {
  const std::string damagedRank = "1.0 2.0 oops 4.0\n";
  std::ofstream(kRecordFile, std::ios::binary) << damagedRank;
  std::string roma;
  for (const std::string& text : DefaultKanaKeyTable()) roma += text + (text == "ka" ? "\nstray\n" : "\n");
  std::ofstream(kRomajiFile, std::ios::binary) << roma;

  Session& session = Open();
  EXPECT_EQ(session.records().At(kPointsColumn, 0), 1.0f);
  EXPECT_EQ(session.records().At(kPointsColumn, 1), 4.0f);  // the bad token kept its place
  EXPECT_EQ(session.romajiTexts()[6], "stray");             // read as ever: shifted
  ASSERT_EQ(told_.size(), 2u);
  const std::string copyName = ".damaged-20261215-183000";
  EXPECT_TRUE(told_[0].contains(QStringLiteral("roma.dat.damaged-20261215-183000")));
  EXPECT_TRUE(told_[0].contains(QStringLiteral("124 個あり、124 行目の「-」が余分です"))) << told_[0].toStdString();
  EXPECT_TRUE(told_[1].contains(QStringLiteral("rank.dat の一部が読めませんでした")));
  EXPECT_TRUE(told_[1].contains(QStringLiteral("rank.dat.damaged-20261215-183000")));
  EXPECT_EQ(ReadAll(std::string(kRecordFile) + copyName), damagedRank);
  EXPECT_EQ(ReadAll(std::string(kRomajiFile) + copyName), roma);

  session.SaveRecords();
  EXPECT_TRUE(session.SaveRomajiTable(DefaultKanaKeyTable()).ok());
  EXPECT_EQ(ReadAll(std::string(kRecordFile) + copyName), damagedRank);
  EXPECT_EQ(ReadAll(std::string(kRomajiFile) + copyName), roma);
  EXPECT_EQ(told_.size(), 2u);
}

// A rank.dat that is there but cannot be read, a loop of symbolic links, is told at start
// and moved aside as it is; the next save puts a new file in its place. A link to a file
// not made yet is no fault: the save makes the file at the link's end.
TEST_F(SessionFiles, ARecordFileThatCannotBeReadIsToldAndMovedAside) {
  fs::create_symlink("rank.dat.other", kRecordFile);
  fs::create_symlink(kRecordFile, "rank.dat.other");

  Session& session = Open();
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].contains(QStringLiteral("rank.dat を読めません（シンボリックリンクが循環しています）")))
      << told_[0].toStdString();
  EXPECT_TRUE(told_[0].contains(QStringLiteral("rank.dat.damaged-20261215-183000"))) << told_[0].toStdString();
  EXPECT_TRUE(fs::is_symlink("rank.dat.damaged-20261215-183000"));
  EXPECT_EQ(fs::read_symlink("rank.dat.damaged-20261215-183000"), "rank.dat.other");

  session.SaveRecords();
  EXPECT_EQ(told_.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kRecordFile)));
  RecordTable table{};
  EXPECT_TRUE(LoadRecordFile(table).whole);

  session_.reset();
  told_.clear();
  fs::remove(kRecordFile);
  fs::create_symlink("synced/rank.dat", kRecordFile);
  fs::create_directory("synced");
  Open().SaveRecords();
  EXPECT_TRUE(told_.empty()) << told_.front().toStdString();
  EXPECT_TRUE(fs::is_symlink(kRecordFile));
  EXPECT_TRUE(fs::is_regular_file("synced/rank.dat"));
}

// An entry no key can type is told at load as a stray token is, once however often the
// file is read again, and the table keeps it in its place.
TEST_F(SessionFiles, ARomajiEntryNoKeyCanTypeIsToldOnceAtLoad) {
  KanaKeyTable texts = DefaultKanaKeyTable();
  texts[1] = "i\x82\xA0";  // い and a full-width あ
  std::string roma;
  for (const std::string& text : texts) roma += text + "\n";
  std::ofstream(kRomajiFile, std::ios::binary) << roma;

  Session& session = Open();
  EXPECT_EQ(session.romajiTexts(), texts);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(
      told_[0].contains(QStringLiteral("roma.dat の 2 行目の「iあ」（69 82 A0）には、キーで打てない文字があります")))
      << told_[0].toStdString();
  EXPECT_FALSE(fs::exists(std::string(kRomajiFile) + ".damaged-20261215-183000")) << "the file is not damaged";

  // Changed elsewhere in the file, the same entry still there: not told again.
  texts[0] = "aa";
  const auto rewrite = [&texts](int seconds) {
    std::string content;
    for (const std::string& text : texts) content += text + "\n";
    std::ofstream(kRomajiFile, std::ios::binary | std::ios::trunc) << content;
    fs::last_write_time(kRomajiFile, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
  };
  rewrite(2);
  session.ReloadRomajiTable();
  EXPECT_EQ(session.romajiTexts()[0], "aa");
  EXPECT_EQ(told_.size(), 1u);
  // Another entry that cannot be typed is told.
  texts[1] = "i";
  texts[2] = "\x83\x45";  // ウ
  rewrite(4);
  session.ReloadRomajiTable();
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_TRUE(told_[1].contains(QStringLiteral("3 行目の「ウ」（83 45）"))) << told_[1].toStdString();
}

// A damaged file whose copy cannot be made is not written over: the save fails as the
// copy did, and goes through once the copy can be made.
TEST_F(SessionFiles, ADamagedFileIsNotWrittenOverUntilItsCopyIsMade) {
  std::ofstream(kRecordFile, std::ios::binary) << "garbage\n";
  diskFull_ = true;
  Session& session = Open();
  session.SaveRecords();
  EXPECT_EQ(ReadAll(kRecordFile), "garbage\n");
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].startsWith(QStringLiteral("rank.dat を保存できませんでした（ディスクがいっぱいです）")));

  diskFull_ = false;
  session.SaveRecords();
  EXPECT_EQ(ReadAll("rank.dat.damaged-20261215-183000"), "garbage\n");
  EXPECT_EQ(ReadAll(kRecordFile), FormatRecordFile(session.records()));
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_TRUE(told_[1].contains(QStringLiteral("rank.dat.damaged-20261215-183000")));
}

}  // namespace
}  // namespace vroomtap
