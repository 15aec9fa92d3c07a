// SPDX-License-Identifier: GPL-3.0-or-later
// Profiles as the program uses them: the start-up question, a switch between runs, and
// two people's runs kept apart, each in files of their own. Runs are played through the
// practice window as in its own tests: a scripted clock, ticks called directly, dialogs
// answered through the modal runner.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "core/profile_folders.h"
#include "history/history_store.h"
#include "history/history_time.h"
#include "platform/bitmap_button.h"
#include "platform/modal_runner.h"
#include "records/record_table.h"
#include "session/history_keeper.h"
#include "session/session.h"
#include "tests/core/temp_dir.h"
#include "windows/mode_choice_dialog.h"
#include "windows/practice_window.h"
#include "windows/profile_commands.h"
#include "windows/profile_dialog.h"
#include "windows/result_notice.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

// Drives profiles end to end in a temporary working directory and checks which folder the runs,
// settings and texts land in. A test installs an answerer for modal dialogs, then lets
// PlayProfiles, a Session or a dialog do the work while the answerer replies in the user's place.
// The runs share one scripted clock, now_, which the session reads through Options() and PlayRun
// moves forward. Results are then read back from disk by RecordedRuns and HistoryRuns, which take
// a folder, so the same check serves either profile. The answerer must be installed before
// anything that can open a dialog.
class ProfilesTest : public ::testing::Test {
 public:
  // The working directory is moved because the tests and the session name files by relative path,
  // such as "profiles/花子/rank.dat". The old path is noted before the move so that TearDown can
  // step out again before dir_ is destroyed.
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(VROOMTAP_DATA_DIR)) {
      if (entry.path().extension() == ".dat") fs::copy_file(entry.path(), dir_.path() / entry.path().filename());
    }
    previousDir_ = fs::current_path();
    fs::current_path(dir_.path());
  }
  void TearDown() override { fs::current_path(previousDir_); }

  // Answers the mode choice, the result notice and notices; a profile dialog goes to
  // onProfileDialog, and anything else fails the test.
  ModalAnswererGuard AnswerDialogs() {
    // The lambda captures this and looks up onProfileDialog at the moment a dialog appears, so a
    // test may replace that handler after installing the answerer, even from inside a running
    // session. Callers hold the returned guard in a local for the whole test.
    return SetModalAnswerer([this](QDialog& dialog) -> int {
      // The dialog's result code carries the play mode itself, hence the cast instead of Accepted.
      if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
      if (qobject_cast<ResultNotice*>(&dialog)) return 1;
      if (auto* profiles = qobject_cast<ProfileDialog*>(&dialog)) return onProfileDialog(*profiles);
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
        return QMessageBox::Ok;
      }
      ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
      return 0;
    });
  }

  // A comprehensive run at half the distance, typed without a miss to its end.
  void PlayRun(PracticeWindow& form) {
    form.findChild<QAction*>(QStringLiteral("distanceHalfAction"))->trigger();
    form.startRun();
    // The tick limit turns a run that never finishes into a failed assertion instead of a hang:
    // 3000 ticks of 50 move the clock by at most 150,000.
    for (int tick = 0; tick < 3000 && form.driver().run().InRun(); ++tick) {
      if (!form.driver().run().chase.countingDown) {
        // Up to five keys are typed per tick. InRun() is asked again before each one because the
        // previous key may have ended the run, leaving no next key to ask for.
        for (int i = 0; i < 5 && form.driver().run().InRun(); ++i) {
          form.onTypedKey(static_cast<unsigned char>(form.driver().run().typing.NextKey()));
        }
      }
      // The clock moves before the tick, so that Tick() finds 50 more on it than last time.
      now_ += 50;
      form.driver().Tick();
    }
    // A fatal assertion in a helper returns from the helper alone; the calling test carries on
    // after it, with the failure recorded.
    ASSERT_FALSE(form.driver().run().InRun()) << "the run did not end";
  }

  Session::Options Options() {
    Session::Options options;
    // Reads now_ through this on each call, so the session follows the clock as PlayRun advances
    // it. The fixture has to outlive any session given these options.
    options.ticks = [this] { return now_; };
    return options;
  }

  // The runs history.db in dir holds.
  static size_t HistoryRuns(const fs::path& dir) {
    HistoryStore store;
    const std::string path = (dir / kHistoryFile).string();
    // A missing file counts as no runs and is never handed to Open.
    if (!fs::exists(path)) return 0;
    EXPECT_TRUE(store.Open(path, SystemNowForTest()).message.empty());
    std::vector<HistoryRun> runs;
    EXPECT_TRUE(store.LoadRuns(TimeRange::Everything(), std::nullopt, runs).message.empty());
    return runs.size();
  }
  static std::chrono::sys_seconds SystemNowForTest() {
    return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  }
  // The runs among rank.dat's last ten in dir.
  static int RecordedRuns(const fs::path& dir) {
    RecordTable table;
    // A file that fails to load gives 0, the same as a table without runs, so an expected 0 would
    // not tell the two apart.
    if (!LoadRecordFile(table, kRecordRows, (dir / kRecordFile).string())) return 0;
    int runs = 0;
    // A row counts when its speed is above zero, since unused rows hold zero. The result cannot
    // exceed kPastResultRows, however many runs were played.
    for (int row = 0; row < kPastResultRows; ++row) runs += table.At(kSpeedColumn, row) > 0;
    return runs;
  }

  testing::TempDir dir_;
  fs::path previousDir_;
  std::int64_t now_ = 5'000'000;
  // By default a profile dialog is a failure; a test that expects one puts its own handler here
  // first.
  std::function<int(ProfileDialog&)> onProfileDialog = [](ProfileDialog&) {
    ADD_FAILURE() << "unexpected profile dialog";
    return QDialog::Rejected;
  };
};

TEST_F(ProfilesTest, TwoProfilesKeepTheirRunsApartAndASwitchSavesTheFirstOnesFiles) {
  ProfileFolders profiles;
  const std::string first = profiles.firstName();
  std::string problem;
  ASSERT_TRUE(profiles.Make("花子", problem)) << problem;
  const auto answers = AnswerDialogs();

  std::vector<std::string> played;
  // The callback is entered once for each profile's session. After the first pass a next profile
  // is set, so its 0 is not the final result; the second pass sets none, and its 7 comes back as
  // the code.
  const int code = PlayProfiles(profiles, first, Options(), [&](Session& session, PracticeWindow& form) {
    EXPECT_TRUE(form.askPlayMode());
    played.push_back(session.profileDirectory().string());
    // The directory was pushed just above, so a size of 1 means the first pass.
    if (played.size() == 1) {
      PlayRun(form);
      session.settings().flexibleRomaji = false;  // a setting of the first profile's own
      session.SaveSettings();
      // Between runs, 設定 → ユーザー… switches to 花子.
      onProfileDialog = [](ProfileDialog& dialog) {
        dialog.select("花子");
        return QDialog::Accepted;
      };
      // The modal runner answers the dialog within trigger(), so the chosen profile can be read on
      // the very next line.
      form.findChild<QAction*>(QStringLiteral("profilesAction"))->trigger();
      EXPECT_EQ(session.nextProfile(), std::optional<std::string>("花子"));
      return 0;
    }
    // The first profile's session has gone: its files hold its run, written before this
    // one was opened.
    EXPECT_EQ(RecordedRuns("."), 1);
    // "." is the first profile's folder, as its files lie directly in the working directory while
    // 花子's lie under profiles/.
    EXPECT_EQ(HistoryRuns("."), 1u);
    EXPECT_TRUE(session.settings().flexibleRomaji);  // 花子's own settings
    // Her own texts are hers alone.
    fs::create_directories("texts");
    fs::create_directories("profiles/花子/texts");
    // One text goes into each folder, so a menu that read the wrong one, or both, would list
    // "theirs".
    std::ofstream("texts/theirs.tsv") << "猫\tねこ\n";
    std::ofstream("profiles/花子/texts/mine.tsv") << "犬\tいぬ\n";
    auto* ownTexts = form.findChild<QMenu*>(QStringLiteral("ownTextMenu"));
    // The menu's items are looked at after this signal, which is emitted by hand because the menu
    // is never opened on screen.
    emit ownTexts->aboutToShow();
    QStringList listed;
    for (const QAction* item : ownTexts->actions()) listed << item->text();
    EXPECT_EQ(listed, QStringList{QStringLiteral("mine")});
    // Two runs here against one in the first pass: the counts 1 and 2 differ, so swapped or merged
    // folders show up in the checks below.
    PlayRun(form);
    PlayRun(form);
    form.close();
    return 7;
  });
  EXPECT_EQ(code, 7);
  EXPECT_EQ(played, (std::vector<std::string>{"", "profiles/花子"}));

  const fs::path hanako = dir_.path() / "profiles" / "花子";
  EXPECT_EQ(RecordedRuns(dir_.path()), 1);
  EXPECT_EQ(HistoryRuns(dir_.path()), 1u);
  EXPECT_EQ(RecordedRuns(hanako), 2);
  EXPECT_EQ(HistoryRuns(hanako), 2u);
  // Both settings files are loaded afresh from disk, so the checks see what was saved and not what
  // a session held in memory.
  SettingsFile hanakoSettings((hanako / kSettingsFile).string());
  hanakoSettings.Load();
  EXPECT_TRUE(hanakoSettings.settings.flexibleRomaji);
  SettingsFile firstSettings(dir_.File(kSettingsFile));
  firstSettings.Load();
  EXPECT_FALSE(firstSettings.settings.flexibleRomaji);
  // The switch is remembered for the next start.
  EXPECT_EQ(ProfileFolders().lastChosen(), "花子");
}

// Both folders get a leftover temporary file and a rank.dat that is not a proper table. Only the
// pair in the session's own folder may be touched; the pair at the top must stay as written.
TEST_F(ProfilesTest, ASessionKeepsToItsProfilesFolderForWhatItCleansAndCopiesAside) {
  fs::create_directories("profiles/花子");
  std::ofstream("rank.dat") << "top\n";
  std::ofstream("rank.dat.tmp-AbC123") << "the first profile's own leftover";
  std::ofstream("profiles/花子/rank.dat") << "1\n2\nbroken\n";
  std::ofstream("profiles/花子/rank.dat.tmp-XyZ789") << "left by a killed save";
  std::vector<std::string> told;
  const auto answers = SetModalAnswerer([&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) told.push_back(box->text().toStdString());
    return static_cast<int>(QMessageBox::Ok);
  });
  {
    Session::Options options = Options();
    options.profileDirectory = "profiles/花子";
    Session session(options);
    // The save runs while the session is alive, and the block then ends it, so the checks below
    // see the folder after both the save and the destruction.
    session.SaveRecords();
  }
  EXPECT_EQ(told.size(), 1u);  // the damaged file, copied aside
  EXPECT_FALSE(fs::exists("profiles/花子/rank.dat.tmp-XyZ789"));
  EXPECT_TRUE(fs::exists("rank.dat.tmp-AbC123"));
  EXPECT_EQ(testing::ReadAll("rank.dat"), "top\n");
  int copies = 0;
  for (const auto& entry : fs::directory_iterator("profiles/花子")) {
    // Matched by prefix because the copy's name goes on after the dash. The copy must hold the
    // damaged text unchanged, so nothing the user had is lost by the save.
    if (entry.path().filename().string().starts_with("rank.dat.damaged-")) {
      ++copies;
      EXPECT_EQ(testing::ReadAll(entry.path().string()), "1\n2\nbroken\n");
    }
  }
  EXPECT_EQ(copies, 1);
}

TEST_F(ProfilesTest, TheStartUpQuestionOffersTheLastChosenInItsLanguageAndKeepsTheChoice) {
  ProfileFolders profiles;
  const std::string first = profiles.firstName();
  std::string problem;
  ASSERT_TRUE(profiles.Make("Hanako", problem));
  ASSERT_TRUE(profiles.Choose("Hanako"));
  // The language is set in Hanako's own folder, so the English title "Users" shows that the
  // question took its language from the profile last chosen.
  std::ofstream(dir_.path() / "profiles" / "Hanako" / kSettingsFile) << "language=en\n";
  const auto answers = AnswerDialogs();

  std::string offered, title;
  onProfileDialog = [&](ProfileDialog& dialog) {
    offered = dialog.selected();
    title = dialog.windowTitle().toStdString();
    // isVisibleTo asks whether the button would show if the dialog did, which works for a dialog
    // that is not on screen.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("makeButton"))->isVisibleTo(&dialog));
    // Picks the profile that was not offered, so that the remembered choice has to change from
    // Hanako to the first one.
    dialog.select(first);
    return QDialog::Accepted;
  };
  EXPECT_EQ(AskProfileAtStart(profiles), std::optional<std::string>(first));
  EXPECT_EQ(offered, "Hanako");
  EXPECT_EQ(title, "Users");
  EXPECT_EQ(ProfileFolders().lastChosen(), first);

  // Closed: the program does not start, and the choice stays as it was.
  onProfileDialog = [](ProfileDialog&) { return QDialog::Rejected; };
  EXPECT_EQ(AskProfileAtStart(profiles), std::nullopt);
  EXPECT_EQ(ProfileFolders().lastChosen(), first);

  // With one profile there is nothing to ask.
  ASSERT_TRUE(profiles.Remove("Hanako", problem));
  onProfileDialog = [](ProfileDialog&) {
    ADD_FAILURE() << "asked with one profile";
    return QDialog::Rejected;
  };
  EXPECT_EQ(AskProfileAtStart(profiles), std::optional<std::string>(first));
}

TEST_F(ProfilesTest, TheProfileInUseIsNeitherRenamedNorRemovedAndARemovalIsAskedFirst) {
  ProfileFolders profiles;
  std::string problem;
  ASSERT_TRUE(profiles.Make("A", problem));
  ASSERT_TRUE(profiles.Make("B", problem));
  // Gives B a file to lose, so the refused removal can be seen to leave the folder's contents in
  // place.
  std::ofstream(dir_.path() / "profiles" / "B" / kRecordFile) << "kept\n";
  auto button = [](ProfileDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  };

  ProfileDialog dialog(profiles, ProfileDialog::Purpose::Manage, "A");
  EXPECT_EQ(dialog.selected(), "A");
  EXPECT_FALSE(button(dialog, "renameButton")->isEnabled());
  EXPECT_FALSE(button(dialog, "removeButton")->isEnabled());
  EXPECT_FALSE(button(dialog, "chooseButton")->isEnabled());  // A is where the user is
  dialog.select(profiles.firstName());
  EXPECT_TRUE(button(dialog, "renameButton")->isEnabled());
  // The first profile may be renamed but not removed, even though A is the one in use.
  EXPECT_FALSE(button(dialog, "removeButton")->isEnabled());

  dialog.select("B");
  int answer = QMessageBox::No;
  std::vector<std::string> asked;
  // Captures answer by reference: it is No for the first removal and is switched to Yes before the
  // second. Only message boxes add to asked; the name prompt does not.
  const auto answers = SetModalAnswerer([&](QDialog& shown) {
    if (auto* box = qobject_cast<QMessageBox*>(&shown)) asked.push_back(box->text().toStdString());
    if (auto* input = qobject_cast<QInputDialog*>(&shown)) {
      input->setTextValue(QStringLiteral("  ../C "));
      return static_cast<int>(QDialog::Accepted);
    }
    return answer;
  });
  dialog.removeProfile();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("B"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_.path() / "profiles" / "B" / kRecordFile));
  answer = QMessageBox::Yes;
  dialog.removeProfile();
  EXPECT_FALSE(fs::exists(dir_.path() / "profiles" / "B"));
  // Two rows remain, the first profile and A.
  EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("profileList"))->count(), 2);

  // A name that would leave profiles/ is refused and told; nothing is made.
  asked.clear();
  dialog.makeProfile();
  ASSERT_EQ(asked.size(), 1u);
  // From profiles/, "../C" would land beside it, and with the dots dropped it would land inside,
  // so both places are checked.
  EXPECT_FALSE(fs::exists(dir_.path() / "C"));
  EXPECT_FALSE(fs::exists(dir_.path() / "profiles" / "C"));
  EXPECT_EQ(profiles.names().size(), 2u);
}

}  // namespace
}  // namespace vroomtap
