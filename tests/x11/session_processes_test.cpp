// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as the user starts it, on an X server of the test's own:
// two copies on one play directory, and the ways a session can end under it (a kill, the
// display going away). The windows are found and worked with xdotool.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <sqlite3.h>

#include "records/record_table.h"
#include "tests/support/x11_application.h"
#include "tests/support/private_display.h"
#include "tests/support/private_sound_server.h"

namespace vroomtap {
namespace {

using namespace std::chrono_literals;
using testing::CommandOutput;
using testing::EndChild;
using testing::WaitForExit;
using testing::X11ApplicationEnvironment;

constexpr const char* kModeChoiceTitle = "モード選択";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A play directory with the shipped files, speaking Japanese whatever the machine's
// locale, since the windows are found by their Japanese titles.
class ProgramPlayDirectory {
 public:
  explicit ProgramPlayDirectory(const std::string& settings = {}) {
    for (const auto& entry : std::filesystem::directory_iterator(VROOMTAP_DATA_DIR)) {
      if (entry.path().extension() == ".dat") {
        std::filesystem::copy_file(entry.path(), path() + "/" + entry.path().filename().string());
      }
    }
    std::ofstream(path() + "/settings.ini") << "language=ja\n" << settings;
  }
  std::string path() const { return dir_.path().toStdString(); }
  std::string file(const char* name) const { return path() + "/" + name; }

 private:
  QTemporaryDir dir_;
};

class ProgramCopy {
 public:
  ProgramCopy(const ProgramPlayDirectory& play, const std::string& display, const testing::Environment& more = {})
      : display_(display), log_(play.file("program.log")) {
    testing::Environment env = {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"LANG", "C.UTF-8"}};
    env.insert(env.end(), more.begin(), more.end());
    pid_ = testing::Spawn({VROOMTAP_PROGRAM}, log_, env, play.path());
  }
  ~ProgramCopy() { EndChild(pid_); }
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;

  pid_t pid() const { return pid_; }
  const std::string& log() const { return log_; }

  // The id of this copy's window with the title (a pattern), once it is mapped; empty if
  // none comes within the timeout.
  std::string WaitForWindow(const std::string& title, std::chrono::milliseconds timeout = 20s) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    do {
      const std::string found = Xdotool("search --all --onlyvisible --pid " + std::to_string(pid_) + " --name " +
                                        Quoted(title) + " 2>/dev/null | head -1");
      if (!found.empty()) return found;
      std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < until);
    return {};
  }

  std::string Xdotool(const std::string& arguments) const {
    return CommandOutput("DISPLAY=" + display_ + " xdotool " + arguments);
  }

  // The wait status once it has ended, or -1 while it still runs after the timeout.
  int WaitForEnd(std::chrono::milliseconds timeout) {
    const int status = WaitForExit(pid_, timeout);
    if (status != -1) pid_ = -1;
    return status;
  }

  void Kill(int signal) { ::kill(pid_, signal); }

  void Click(const std::string& window, int x, int y) const {
    Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  }

  // Waits for a line of the log (VROOMTAP_TICK_LOG) to start with the text.
  bool WaitForLogLine(const std::string& start, std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    do {
      const std::string log = testing::ReadWholeFile(log_);
      if (log.rfind(start, 0) == 0 || log.find("\n" + start) != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }

 private:
  std::string display_;
  std::string log_;
  pid_t pid_ = -1;
};

// Comprehensive practice chosen in the mode choice, and START pressed: the chase is on
// once its countdown is over. Where to click is where bench/key-click-latency.sh clicks.
void StartAChase(const ProgramCopy& copy) {
  const std::string mode = copy.WaitForWindow(kModeChoiceTitle);
  ASSERT_FALSE(mode.empty()) << testing::ReadWholeFile(copy.log());
  std::this_thread::sleep_for(1s);  // the choices take clicks once the dialog has been painted
  copy.Click(mode, 144, 172);
  const std::string window = copy.WaitForWindow("^Vroomtap");
  ASSERT_FALSE(window.empty()) << testing::ReadWholeFile(copy.log());
  std::this_thread::sleep_for(500ms);
  copy.Click(window, 239, 273);
  ASSERT_TRUE(copy.WaitForLogLine("vroomtap next-key", 10s)) << testing::ReadWholeFile(copy.log());
}

// Types the key the run asks for, each once the program has taken the one before (the
// log names the next key after every key; one not taken is typed again), until a second window of the program is up:
// the result notice. Its id, or empty if the run did not end within the timeout.
std::string TypeUntilTheResultNotice(const ProgramCopy& copy, std::chrono::milliseconds timeout) {
  const std::map<char, std::string> keyNames = {
      {'-', "minus"}, {',', "comma"}, {'.', "period"}, {'\'', "apostrophe"}, {' ', "space"}};
  const std::string prefix = "vroomtap next-key ";
  size_t asked = 0;  // next-key lines answered
  auto lastLook = std::chrono::steady_clock::now(), typedAt = lastLook;
  const auto until = lastLook + timeout;
  while (std::chrono::steady_clock::now() < until) {
    const std::string log = testing::ReadWholeFile(copy.log());
    size_t lines = 0, last = std::string::npos;
    for (size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1)) {
      ++lines;
      last = at;
    }
    // A key typed in the countdown is not taken: asked again after a while.
    const bool unanswered = std::chrono::steady_clock::now() - typedAt > 300ms;
    if ((lines > asked || unanswered) && last != std::string::npos && last + prefix.size() < log.size()) {
      asked = lines;
      typedAt = std::chrono::steady_clock::now();
      const char key = log[last + prefix.size()];
      const auto named = keyNames.find(key);
      copy.Xdotool("key --delay 0 " + (named != keyNames.end() ? named->second : std::string(1, key)));
    } else {
      std::this_thread::sleep_for(2ms);
    }
    if (std::chrono::steady_clock::now() - lastLook > 500ms) {
      lastLook = std::chrono::steady_clock::now();
      const std::string windows =
          copy.Xdotool("search --all --onlyvisible --pid " + std::to_string(copy.pid()) + " --name '.*' 2>/dev/null");
      const size_t lineEnd = windows.rfind('\n');
      if (lineEnd != std::string::npos) return windows.substr(lineEnd + 1);
    }
  }
  return {};
}

// The runs history.db holds (-1 when it cannot be read).
int HistoryRuns(const std::string& path) {
  sqlite3* db = nullptr;
  int runs = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* count = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM runs", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW) {
      runs = sqlite3_column_int(count, 0);
    }
    sqlite3_finalize(count);
  }
  sqlite3_close(db);
  return runs;
}

bool Exited(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string Describe(int status) {
  if (status == -1) return "still running";
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exited with " + std::to_string(WEXITSTATUS(status));
}

class SessionProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!X11ApplicationEnvironment::OnRealDisplay() || !testing::ProgramOnPath("xdotool")) {
      GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    display_ = X11ApplicationEnvironment::DisplayName();
  }

  // The pid of the program that owns the window with the keyboard focus ("" for none).
  std::string FocusedPid(const ProgramCopy& copy) const {
    return copy.Xdotool("getwindowfocus getwindowpid 2>/dev/null");
  }

  std::string display_;
};

TEST_F(SessionProcesses, ASecondCopyOnADirectoryInUseBringsTheFirstToTheFrontAndEnds) {
  ProgramPlayDirectory play;
  ProgramCopy first(play, display_);
  ASSERT_FALSE(first.WaitForWindow(kModeChoiceTitle).empty()) << testing::ReadWholeFile(first.log());

  // Another program's window has the keyboard: this test's own.
  QWidget elsewhere;
  elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
  elsewhere.resize(200, 100);
  elsewhere.show();
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (FocusedPid(first) != std::to_string(::getpid()) && std::chrono::steady_clock::now() < until) {
    elsewhere.activateWindow();
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_EQ(FocusedPid(first), std::to_string(::getpid()));

  ProgramCopy second(play, display_);
  const int status = second.WaitForEnd(10s);
  EXPECT_TRUE(Exited(status)) << "the second copy " << Describe(status);
  EXPECT_TRUE(second.WaitForWindow(kModeChoiceTitle, 0ms).empty()) << "the second copy showed a window";

  // The first copy's mode choice, the window it was showing, has the keyboard now.
  const auto raised = std::chrono::steady_clock::now() + 5s;
  while (FocusedPid(first) != std::to_string(first.pid()) && std::chrono::steady_clock::now() < raised) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(FocusedPid(first), std::to_string(first.pid()));
  EXPECT_EQ(first.WaitForEnd(0ms), -1) << "the first copy ended";
}

TEST_F(SessionProcesses, ALockLeftByAKilledCopyDoesNotBlock) {
  ProgramPlayDirectory play;
  {
    ProgramCopy killed(play, display_);
    ASSERT_FALSE(killed.WaitForWindow(kModeChoiceTitle).empty()) << testing::ReadWholeFile(killed.log());
    killed.Kill(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(killed.WaitForEnd(5s)));
  }
  EXPECT_TRUE(std::filesystem::exists(play.file("vroomtap.lock")));  // left behind, as a crash leaves it

  ProgramCopy next(play, display_);
  EXPECT_FALSE(next.WaitForWindow(kModeChoiceTitle).empty()) << testing::ReadWholeFile(next.log());
  EXPECT_EQ(next.WaitForEnd(0ms), -1) << "the next copy ended";
}

TEST_F(SessionProcesses, ARunFinishedBeforeAKillWhileItsNoticeIsUpIsKept) {
  ProgramPlayDirectory play("sound=0\n");
  ProgramCopy copy(play, display_, {{"VROOMTAP_TICK_LOG", "1"}});
  StartAChase(copy);
  ASSERT_FALSE(TypeUntilTheResultNotice(copy, 150s).empty())
      << "no result notice; windows: "
      << copy.Xdotool("search --all --onlyvisible --pid " + std::to_string(copy.pid()) +
                      " --name '.*' getwindowname %@ 2>&1")
      << "\n"
      << testing::ReadWholeFile(copy.log()).substr(0, 2000);

  copy.Kill(SIGKILL);
  EXPECT_TRUE(WIFSIGNALED(copy.WaitForEnd(5s)));
  RecordTable records{};
  ASSERT_TRUE(LoadRecordFile(records, kRecordRows, play.file("rank.dat")).whole) << "rank.dat lacks the run";
  EXPECT_GT(records.At(kSpeedColumn, kPastResultRows - 1), 0.0f) << "the newest run has no speed";
  EXPECT_EQ(HistoryRuns(play.file("history.db")), 1);
}

TEST_F(SessionProcesses, TheDisplayGoingAwayMidChaseWithSoundOnEndsTheProgramCleanlyWithItsRecords) {
  testing::PrivateSoundServer sound;
  if (!sound.ready()) GTEST_SKIP() << "no PulseAudio here";
  testing::PrivateDisplay display;  // this one goes, so not the test's own
  ASSERT_FALSE(display.name().empty());
  ProgramPlayDirectory play;
  ProgramCopy copy(play, display.name(), {{"PULSE_SERVER", sound.address()}, {"VROOMTAP_TICK_LOG", "1"}});
  StartAChase(copy);
  // The countdown, and a second of the chase; and the sound's stream open, which on a busy
  // machine may take longer than that.
  const auto midChase = std::chrono::steady_clock::now() + 4500ms;
  const auto soundBound = std::chrono::steady_clock::now() + 30s;
  while (!sound.Playing() && std::chrono::steady_clock::now() < soundBound) std::this_thread::sleep_for(100ms);
  std::this_thread::sleep_until(midChase);
  ASSERT_TRUE(sound.Playing()) << testing::ReadWholeFile(copy.log());
  ASSERT_FALSE(std::filesystem::exists(play.file("rank.dat")));

  display.Kill();
  const int status = copy.WaitForEnd(20s);
  EXPECT_TRUE(Exited(status)) << Describe(status) << "\n" << testing::ReadWholeFile(copy.log());
  // Written at the end, as a logout writes it: the records and the "ん" setting.
  RecordTable records{};
  EXPECT_TRUE(LoadRecordFile(records, kRecordRows, play.file("rank.dat")).whole);
}

}  // namespace
}  // namespace vroomtap
