// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own side of a class, against a real class server: a run kept by the
// session reaches the server, and two students of one class, their teacher and another
// class's teacher each read, through the program's reads, what their role may and
// nothing else.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

#include "history/history_store.h"
#include "own_text/text_set.h"
#include "platform/save_file_dialog.h"
#include "session/class_outbox.h"
#include "session/class_reader.h"
#include "session/class_uploader.h"
#include "session/session.h"
#include "tests/class/postgres_commands.h"
#include "tests/core/temp_dir.h"
#include "tests/support/play_directory.h"
#include "tests/support/test_application.h"
#include "windows/class_window.h"

namespace vroomtap {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new testing::ApplicationEnvironment("class_program_tests"));

using testing::AdminQuery;
using testing::Env;
using testing::RunCommand;
using testing::ShellQuoted;

std::string ClassTool(const std::string& arguments) {
  return RunCommand(std::string(VROOMTAP_CLASS_TOOL) + " " + arguments + " 2>&1");
}

// Waits with the windows' event loop turning, as the program's would.
bool EventuallyWithEvents(const std::function<bool()>& condition, int withinMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < withinMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (condition()) return true;
  }
  return condition();
}

HistoryRun SampleRun(double speed, std::string setName = {}) {
  HistoryRun run;
  run.mode = setName.empty() ? RunMode::Practice : RunMode::OwnText;
  run.level = 1;
  run.points = speed;
  run.speed = speed;
  run.accuracy = 90;
  run.hits = 100;
  run.misses = 10;
  run.durationMs = 90'000;
  run.setName = std::move(setName);
  run.keys = {{'a', 50, 2, 200.0}, {'k', 50, 8, 250.0}};
  return run;
}

// Column 6 of the ranking says whether the row is the caller's.
std::map<std::string, bool> RankingNames(const ClassView& view) {
  std::map<std::string, bool> names;
  for (const auto& row : view.ranking.rows) names[row[1]] = row[6] == "t";
  return names;
}

int RunsInWeeks(const ClassView& view) {
  int runs = 0;
  for (const auto& row : view.weeks.rows) runs += std::stoi(row[2]);
  return runs;
}

std::string Misses(const ClassView& view, const std::string& key) {
  for (const auto& row : view.missedKeys.rows)
    if (row[0] == key) return row[1];
  return "none";
}

class ClassProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string server = ShellQuoted(Env("VROOMTAP_PG_ADMIN"));
    const std::string out = " --host 127.0.0.1 --out " + ShellQuoted(Env("VROOMTAP_PG_SCRATCH")) + " ";
    ASSERT_THAT(ClassTool("init " + server + " --class 3C"), HasSubstr("class created"));
    ASSERT_THAT(ClassTool("init " + server + " --class 3D"), HasSubstr("class created"));
    aiko_ = ClassTool("add-student " + server + " --class 3C" + out + "Aiko");
    ben_ = ClassTool("add-student " + server + " --class 3C" + out + "Ben");
    sato_ = ClassTool("add-teacher " + server + " --class 3C" + out + "Sato");
    dan_ = ClassTool("add-student " + server + " --class 3D" + out + "Dan");
    kato_ = ClassTool("add-teacher " + server + " --class 3D" + out + "Kato");
    for (const std::string* file : {&aiko_, &ben_, &sato_, &dan_, &kato_})
      ASSERT_TRUE(std::filesystem::exists(*file)) << *file;
  }

  // A program of the student's own: its play directory names the class in settings.ini,
  // and each run is kept as a finished run is, then waited for on the server.
  static void KeepRunsAs(const std::string& classFile, const std::vector<HistoryRun>& runs) {
    testing::PlayDirectory play(testing::PlayDirectory::Contents::Empty);
    std::ofstream(kSettingsFile) << "class_file=" << classFile << "\n";
    Session session;
    ASSERT_NE(session.classUploader(), nullptr);
    const int before = std::stoi(AdminQuery("SELECT count(*) FROM vroomtap.runs"));
    for (const HistoryRun& run : runs) session.KeepFinishedRun(run);
    ASSERT_TRUE(EventuallyWithEvents([&] { return session.classUploader()->Status().waiting == 0; }))
        << session.classUploader()->Status().problem;
    EXPECT_EQ(std::stoi(AdminQuery("SELECT count(*) FROM vroomtap.runs")), before + static_cast<int>(runs.size()));
  }

  static inline std::string aiko_, ben_, sato_, dan_, kato_;
};

TEST_F(ClassProgram, ARunKeptByTheSessionReachesTheServerAndTheWindowsHearOfIt) {
  testing::PlayDirectory play(testing::PlayDirectory::Contents::Empty);
  std::ofstream(kSettingsFile) << "class_file=" << aiko_ << "\n";
  const std::chrono::sys_seconds finished{std::chrono::seconds{1'798'000'000}};
  Session session({.clock = [finished] { return finished; }});
  ASSERT_NE(session.classUploader(), nullptr);
  QSignalSpy told(&session, &Session::classStatusChanged);
  const std::string before = AdminQuery("SELECT count(*) FROM vroomtap.runs");

  session.KeepFinishedRun(SampleRun(123.5));
  // The status reaches the windows' thread through its event loop.
  ASSERT_TRUE(EventuallyWithEvents([&] { return session.classStatus().lastSent.has_value(); }))
      << session.classUploader()->Status().problem;
  EXPECT_EQ(session.classStatus().waiting, 0);
  EXPECT_EQ(std::stoi(AdminQuery("SELECT count(*) FROM vroomtap.runs")), std::stoi(before) + 1);
  EXPECT_EQ(AdminQuery("SELECT speed, extract(epoch FROM finished_at)::bigint FROM vroomtap.runs ORDER BY kept_at DESC "
                       "LIMIT 1"),
            "123.5|1798000000");
  EXPECT_GT(told.count(), 0);

  // Leaving the class stops the uploader and empties the setting.
  session.SetClassFile("");
  EXPECT_EQ(session.classUploader(), nullptr);
  EXPECT_FALSE(session.classStatus().lastSent.has_value());
  session.KeepFinishedRun(SampleRun(99));
  EXPECT_EQ(testing::ReadAll(kSettingsFile), "class_file=\n");
}

// A profile's runs wait in the profile's own history.db, not the play directory's.
TEST_F(ClassProgram, AProfilesRunsWaitInItsOwnHistoryDb) {
  testing::PlayDirectory play(testing::PlayDirectory::Contents::Empty);
  std::filesystem::create_directories("profiles/Ben");
  std::ofstream("profiles/Ben/settings.ini") << "class_file=" << ben_ << "\n";
  Session session({.profileDirectory = "profiles/Ben"});
  ASSERT_NE(session.classUploader(), nullptr);
  session.KeepFinishedRun(SampleRun(77));
  ASSERT_TRUE(EventuallyWithEvents([&] { return session.classStatus().lastSent.has_value(); }))
      << session.classUploader()->Status().problem;
  EXPECT_FALSE(std::filesystem::exists(kHistoryFile));
  EXPECT_EQ(ClassOutbox("profiles/Ben/history.db").LastSent(), session.classStatus().lastSent);
}

TEST_F(ClassProgram, WithNoClassTheSessionStartsNoUploader) {
  testing::PlayDirectory play(testing::PlayDirectory::Contents::Empty);
  Session session;
  EXPECT_EQ(session.classUploader(), nullptr);
  session.KeepFinishedRun(SampleRun(50));
  EXPECT_FALSE(std::filesystem::exists("history.db") &&
               AdminQuery("SELECT count(*) FROM vroomtap.runs WHERE speed = 50") != "0");
}

TEST_F(ClassProgram, TwoStudentsTheirTeacherAndAnotherTeacherEachSeeWhatTheyMay) {
  AdminQuery("DELETE FROM vroomtap.runs; DELETE FROM vroomtap.student_bests; DELETE FROM vroomtap.assignments");
  KeepRunsAs(aiko_, {SampleRun(150), SampleRun(180)});
  KeepRunsAs(ben_, {SampleRun(200)});
  KeepRunsAs(dan_, {SampleRun(300), SampleRun(310), SampleRun(320)});

  const ClassView aiko = ReadClassView(aiko_);
  ASSERT_THAT(aiko.problem, IsEmpty());
  EXPECT_FALSE(aiko.teacher);
  // The whole class's ranking, Ben first by this week's best, Aiko marked as herself.
  ASSERT_EQ(aiko.ranking.rows.size(), 2u);
  EXPECT_EQ(aiko.ranking.rows[0][1], "Ben");
  EXPECT_EQ(aiko.ranking.rows[1][0], "2");
  EXPECT_EQ(aiko.ranking.rows[1][3], "3.0");  // two runs of 90 s
  EXPECT_EQ(RankingNames(aiko), (std::map<std::string, bool>{{"Aiko", true}, {"Ben", false}}));
  // Her own keys only, and no classmate's weeks.
  EXPECT_EQ(Misses(aiko, "k"), "16");
  EXPECT_THAT(aiko.weeks.rows, IsEmpty());

  const ClassView sato = ReadClassView(sato_);
  ASSERT_THAT(sato.problem, IsEmpty());
  EXPECT_TRUE(sato.teacher);
  EXPECT_EQ(RankingNames(sato), (std::map<std::string, bool>{{"Aiko", false}, {"Ben", false}}));
  EXPECT_EQ(RunsInWeeks(sato), 3);
  ASSERT_EQ(sato.weeks.rows.size(), 2u);  // one week each, by name
  EXPECT_EQ(sato.weeks.rows[0][0], "Aiko");
  EXPECT_EQ(sato.weeks.rows[1][0], "Ben");
  EXPECT_EQ(Misses(sato, "k"), "24");

  const ClassView kato = ReadClassView(kato_);
  ASSERT_THAT(kato.problem, IsEmpty());
  EXPECT_EQ(RankingNames(kato), (std::map<std::string, bool>{{"Dan", false}}));
  EXPECT_EQ(RunsInWeeks(kato), 3);
  EXPECT_EQ(Misses(kato, "k"), "24");
}

TEST_F(ClassProgram, ATeachersAssignmentReachesTheirStudentsOnlyAndTheirRunsOnItAreMarked) {
  AdminQuery("DELETE FROM vroomtap.assignments");
  const std::string set = "いぬ\tいぬ\nねこ\tねこ\n";
  EXPECT_THAT(PublishAssignment(aiko_, "宿題", set), Not(IsEmpty()));  // a student may not
  ASSERT_EQ(PublishAssignment(sato_, "課題1", set), "");

  const ClassView dan = ReadClassView(dan_);
  ASSERT_THAT(dan.problem, IsEmpty());
  EXPECT_THAT(dan.assignments.rows, IsEmpty());

  ClassView ben = ReadClassView(ben_);
  ASSERT_EQ(ben.assignments.rows.size(), 1u);
  EXPECT_EQ(ben.assignments.rows[0][1], "課題1");
  EXPECT_EQ(ben.assignments.rows[0][2], set);
  EXPECT_EQ(ben.assignments.rows[0][4], "0");

  // The student's program keeps it as a set of its own texts, once, and a set the
  // student made under that name is never written over.
  testing::TempDir play;
  EXPECT_EQ(KeepAssignmentsAsTextSets(ben.assignments, play.File("")), std::vector<std::string>{"課題1"});
  EXPECT_THAT(testing::ReadAll(TextSetPath("課題1", play.File(""))), HasSubstr(set));
  EXPECT_THAT(KeepAssignmentsAsTextSets(ben.assignments, play.File("")), IsEmpty());
  testing::TempDir own;
  std::filesystem::create_directories(own.File("texts"));
  own.Write("texts/課題1.tsv", "うみ\tうみ\n");
  EXPECT_THAT(KeepAssignmentsAsTextSets(ben.assignments, own.File("")), IsEmpty());
  EXPECT_EQ(testing::ReadAll(own.File("texts/課題1.tsv")), "うみ\tうみ\n");

  KeepRunsAs(ben_, {SampleRun(210, "課題1"), SampleRun(220, "課題1"), SampleRun(230, "ほか")});
  KeepRunsAs(aiko_, {SampleRun(240, "課題1")});
  ben = ReadClassView(ben_);
  ASSERT_EQ(ben.assignments.rows.size(), 1u);
  EXPECT_EQ(ben.assignments.rows[0][4], "2");  // his own
  const ClassView teacher = ReadClassView(sato_);
  ASSERT_EQ(teacher.assignments.rows.size(), 1u);
  EXPECT_EQ(teacher.assignments.rows[0][4], "3");  // the whole class's
}

// The class window as the teacher sees it: the four tables, filled from the server on a
// thread of its own, and the one shown exported as CSV; a student's shows two.
TEST_F(ClassProgram, TheTeachersClassWindowShowsTheClassAndExportsItAsCsv) {
  AdminQuery("DELETE FROM vroomtap.runs; DELETE FROM vroomtap.student_bests");
  KeepRunsAs(aiko_, {SampleRun(150)});
  KeepRunsAs(ben_, {SampleRun(200)});
  testing::TempDir play;
  ClassWindow window(sato_, play.File(""), nullptr);
  QSignalSpy shown(&window, &ClassWindow::viewShown);
  ASSERT_TRUE(EventuallyWithEvents([&] { return shown.count() == 1; }));
  auto* tabs = window.findChild<QTabWidget*>();
  ASSERT_EQ(tabs->count(), 4);
  auto* ranking = qobject_cast<QTableWidget*>(tabs->widget(0));
  ASSERT_EQ(ranking->rowCount(), 2);
  EXPECT_EQ(ranking->item(0, 1)->text(), QStringLiteral("Ben"));
  EXPECT_EQ(ranking->item(0, 2)->text(), QStringLiteral("200.0"));

  tabs->setCurrentIndex(0);
  const std::string csv = play.File("ranking.csv");
  const SaveFileAnswererGuard answer =
      SetSaveFileAnswerer([&](const SaveFileQuestion&) { return QString::fromStdString(csv); });
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text().startsWith(QStringLiteral("CSV"))) button->click();
  EXPECT_EQ(testing::ReadAll(csv),
            "順位,名前,今週の最高速度,今週の練習（分）,今週の回数,最高速度\r\n1,Ben,200.0,1.5,1,200.0\r\n"
            "2,Aiko,150.0,1.5,1,150.0\r\n");

  ClassWindow student(aiko_, play.File(""), nullptr);
  QSignalSpy studentShown(&student, &ClassWindow::viewShown);
  ASSERT_TRUE(EventuallyWithEvents([&] { return studentShown.count() == 1; }));
  EXPECT_EQ(student.findChild<QTabWidget*>()->count(), 2);
}

TEST(ClassTableCsv, FieldsAreQuotedAsTheHistoryExportQuotesThem) {
  std::ostringstream out;
  WriteClassTableCsv(out, {"student", "speed"}, ClassTable{{{"Aiko, \"A\"", "150.0"}, {"Ben\nB", ""}}});
  EXPECT_EQ(out.str(), "student,speed\r\n\"Aiko, \"\"A\"\"\",150.0\r\n\"Ben\nB\",\r\n");
}

}  // namespace
}  // namespace vroomtap
