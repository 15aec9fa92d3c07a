// SPDX-License-Identifier: GPL-3.0-or-later
// The class server as its members meet it: each connects with the files the tool wrote
// and tries, in plain SQL, what it may and what it must not do.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "class/class_admin.h"
#include "class/class_connection_file.h"

namespace vroomtap {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Names that would change a command if they ever reached the SQL as text.
const std::string kClassA = "1年A組'); DROP TABLE vroomtap.runs; --";
// A double quote ends a quoted SQL identifier, so this class is found again only if its name
// travels as a value. The members carol and teacherB belong to it.
const std::string kClassB = "2-B \"quoted\"";
// The quote would close a quoted role name and let the rest run as SQL. The same quote has to come
// out doubled in the CSV report.
const std::string kAlice = "Alice\"; DROP ROLE vroomtap_admin; --";
// Three hazards in one name: bytes outside ASCII, an apostrophe that ends an SQL literal, and a
// comma that splits a CSV field unless the field is quoted.
const std::string kBob = "ボブ, O'Brien";
// Used as a path this would climb out of the output directory. The file test expects it flattened
// to _.._Carol.vroomtap-class.
const std::string kCarol = "../Carol";

// An unset variable comes back as an empty string, because building a std::string from a null
// pointer is undefined. Unset and empty therefore look alike, which the TLS test uses to decide
// whether to skip.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A file that cannot be opened reads as empty text with no error, so callers have to check that
// they got what they expected, as the password test does with its length of 24.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The command goes through the shell, so names and paths need ShellQuoted first. Only standard
// output is captured; callers add 2>&1 when they want the error text too. The status is the raw
// wait status from pclose: zero means a clean exit, but another value is not the exit code itself.
std::string RunCommand(const std::string& command, int* status = nullptr) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // The loop above has read to end of file, so the output is complete before pclose waits for the
  // command to finish.
  const int rc = pclose(pipe);
  if (status) *status = rc;
  return output;
}

// Nothing is special to the shell inside single quotes except the single quote itself, so each one
// closes the string, adds an escaped quote and opens it again: O'Brien becomes 'O'\''Brien'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What one statement did: its SQLSTATE when refused, else the rows it returned or touched.
struct Outcome {
  // Empty means the statement was accepted, so comparing it with "" is the test for success.
  std::string sqlstate;
  // Stays 0 for a refused statement as well, so a count of 0 says nothing until sqlstate has been
  // checked.
  int rows = 0;
  // Empty also when no row came back, or when the value is NULL, since libpq gives an empty string
  // for NULL.
  std::string first;  // the first value of the first row
};

// Refusals come back as data instead of failing the test, because many tests expect them. Outside
// an explicit transaction each PQexec call is a transaction of its own, so a refused statement
// does not spoil the next one on the same shared connection.
Outcome Try(PGconn* connection, const std::string& sql) {
  PGresult* result = PQexec(connection, sql.c_str());
  Outcome outcome;
  const ExecStatusType status = PQresultStatus(result);
  if (status == PGRES_TUPLES_OK) {
    outcome.rows = PQntuples(result);
    // The value belongs to the result, so it is copied into the string before PQclear frees it.
    if (outcome.rows > 0) outcome.first = PQgetvalue(result, 0, 0);
  } else if (status == PGRES_COMMAND_OK) {
    // PQcmdTuples gives the affected count as text, "1" for a DELETE of one row, and empty text
    // for commands such as CREATE ROLE, which atoi turns into 0.
    outcome.rows = std::atoi(PQcmdTuples(result));
  } else {
    // Errors that libpq raises itself, such as a lost connection, carry no SQLSTATE. The "?" keeps
    // them from passing for success.
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    outcome.sqlstate = state ? state : "?";
  }
  PQclear(result);
  return outcome;
}

// The last arrays run in parallel, one entry for each of two keys: a with mean 120.5, and a
// backslash with no mean. The backslash is escaped once for C++ and once for the array literal.
// The id is pasted in as it stands, so callers pass plain UUID text. to_string writes six
// decimals, so 123.25 is sent as 123.250000.
std::string KeepRun(const std::string& id, double speed) {
  return "SELECT vroomtap.keep_run('" + id + "', now(), 'practice', 2, 10, " + std::to_string(speed) +
         ", 97.5, 100, 3, 60000, '', '', '{\"a\",\"\\\\\"}', '{5,6}', '{1,0}', '{120.5,NULL}')";
}

// The suite shares one database and one open connection per member, and runs kept by one test are
// still there for the next. Later tests count on that: the ranking test expects bob at 180 and
// carol at 150, both stored by the refusal test. The tests therefore have to run in the order they
// are written, and a new run with a higher speed changes the expected rankings below it.
class ClassServer : public ::testing::Test {
 protected:
  // Runs once before the first test. The administrator connects and creates both classes, then
  // adds the members, whose files are read back at once and used to log in. A failed ASSERT leaves
  // this function early, with the remaining members not connected.
  static void SetUpTestSuite() {
    std::string error;
    // Ownership passes from the smart pointer to the static field, and TearDownTestSuite closes
    // it.
    admin_ = ConnectToServer(Env("VROOMTAP_PG_ADMIN"), error).release();
    ASSERT_NE(admin_, nullptr) << error;
    bool created = false;
    // The admin functions return an error text that is empty on success. Whether the class is new
    // comes back separately in created.
    ASSERT_EQ(InitClass(admin_, kClassA, created), "");
    ASSERT_TRUE(created);
    ASSERT_EQ(InitClass(admin_, kClassB, created), "");
    const MemberFiles files{.directory = Env("VROOMTAP_PG_SCRATCH"), .host = "127.0.0.1", .caFile = ""};
    // clang-format off
    const std::map<std::string, std::pair<std::string, MemberKind>> members = {
        {"alice", {kAlice, MemberKind::Student}},
        {"bob", {kBob, MemberKind::Student}},
        {"carol", {kCarol, MemberKind::Student}},
        {"teacherA", {"Sensei A", MemberKind::Teacher}},
        {"teacherB", {"Sensei B", MemberKind::Teacher}}};
    // clang-format on
    for (const auto& [who, member] : members) {
      // Class A gets alice, bob and teacherA; class B gets carol and teacherB. The row counts
      // expected further down, two students against one, follow from this split.
      const std::string& className = (who == "carol" || who == "teacherB") ? kClassB : kClassA;
      std::string path;
      ASSERT_EQ(AddClassMember(admin_, className, member.first, member.second, files, path), "") << who;
      classFiles_[who] = path;
      // The member logs in with what the written file says, not with the administrator's settings,
      // so a wrong file stops the suite here.
      std::optional<ClassConnection> connection = ReadClassConnectionFile(path, error);
      ASSERT_TRUE(connection) << error;
      PgConnection connected = ConnectToServer(ConnectionString(*connection), error);
      ASSERT_TRUE(connected) << who << ": " << error;
      // The role name differs from the display name, so it is kept for SET ROLE attempts and for
      // comparing with the student column.
      roles_[who] = connection->user;
      // The map owns the connection from here on, and the teardown loop closes it.
      connections_[who] = connected.release();
    }
  }
  static void TearDownTestSuite() {
    for (auto& [who, connection] : connections_) PQfinish(connection);
    PQfinish(admin_);
  }

  // at() throws for an unknown name, where operator[] would quietly add a null connection.
  static PGconn* As(const std::string& who) { return connections_.at(who); }
  // A failed query gives an empty string, which does not equal any count a test compares it with.
  static std::string Admin(const std::string& sql) { return Try(admin_, sql).first; }
  // PQescapeLiteral adds the surrounding quotes itself, so callers join the result into SQL
  // without adding their own. It needs an open connection because escaping depends on the client
  // encoding, and its memory has to go back through PQfreemem.
  static std::string Literal(const std::string& text) {
    char* quoted = PQescapeLiteral(admin_, text.c_str(), text.size());
    std::string literal = quoted;
    PQfreemem(quoted);
    return literal;
  }

  static inline PGconn* admin_ = nullptr;
  static inline std::map<std::string, PGconn*> connections_;
  static inline std::map<std::string, std::string> roles_;
  static inline std::map<std::string, std::string> classFiles_;
};

TEST_F(ClassServer, AMemberFileReachesTheServerAsItsRoleAndHoldsNoPassword) {
  const std::string& file = classFiles_.at("alice");
  int status = 0;
  // psql reads the member's file as a libpq service file with a section named vroomtap. With -X,
  // -A and -t it skips the startup file and prints the bare value, so the output is the role name
  // and a newline.
  const std::string user = RunCommand(
      "PGSERVICEFILE=" + ShellQuoted(file) + " PGSERVICE=vroomtap psql -XAtc 'SELECT current_user' 2>&1", &status);
  EXPECT_EQ(status, 0) << user;
  EXPECT_EQ(user, roles_.at("alice") + "\n");

  std::string error;
  const std::optional<ClassConnection> connection = ReadClassConnectionFile(file, error);
  ASSERT_TRUE(connection);
  const std::string passwordFile = ReadAll(connection->passfile);
  // A libpq password file keeps the password as the last field of a colon-separated line, so the
  // 24 characters after the last colon are taken.
  const std::string password = passwordFile.substr(passwordFile.rfind(':') + 1, 24);
  // Guards the next check, which means something only if a whole password was really read.
  ASSERT_EQ(password.size(), 24u);
  EXPECT_THAT(ReadAll(file), Not(HasSubstr(password)));
  struct stat info {};
  ASSERT_EQ(stat(connection->passfile.c_str(), &info), 0);
  // The mask drops the file type bits. libpq ignores a password file that group or others may
  // read, so any looser mode would also break the login.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  // A name with a slash stays in the directory it was written to.
  EXPECT_EQ(classFiles_.at("carol"), Env("VROOMTAP_PG_SCRATCH") + "/_.._Carol.vroomtap-class");
}

TEST_F(ClassServer, AFileNamingTheServersCaConnectsOverVerifiedTls) {
  if (Env("VROOMTAP_PG_CA").empty()) GTEST_SKIP() << "the test server has no TLS (no openssl)";
  std::string path, error;
  const MemberFiles files{
      .directory = Env("VROOMTAP_PG_SCRATCH"), .host = "127.0.0.1", .caFile = Env("VROOMTAP_PG_CA")};
  ASSERT_EQ(AddClassMember(admin_, kClassB, "TLS student", MemberKind::Student, files, path), "");
  std::optional<ClassConnection> connection = ReadClassConnectionFile(path, error);
  ASSERT_TRUE(connection) << error;
  // verify-full checks the certificate chain and also that the certificate matches the host in the
  // file, here 127.0.0.1.
  EXPECT_EQ(connection->sslmode, "verify-full");
  PgConnection verified = ConnectToServer(ConnectionString(*connection), error);
  ASSERT_TRUE(verified) << error;
  // Asks the server about this very session, so the answer does not rest on what the client
  // believes.
  EXPECT_EQ(Try(verified.get(), "SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()").first, "t");
  // Another CA's word for the same server is not taken.
  connection->sslrootcert = Env("VROOMTAP_PG_OTHER_CA");
  EXPECT_FALSE(ConnectToServer(ConnectionString(*connection), error));
  // The reason matters: a refusal for a wrong password or a closed port would pass the check above
  // without proving anything about the certificate.
  EXPECT_THAT(error, HasSubstr("certificate verify failed"));
  // The ranking's counts below stay as they were.
  Try(admin_, "DELETE FROM vroomtap.members WHERE display_name = 'TLS student'");
}

// What a school's IT would give a teacher: a role that may create roles and a database it
// may create a schema in, and no superuser.
TEST_F(ClassServer, ARoleThatMayCreateRolesIsAdministratorEnough) {
  // The three statements are sent one at a time because CREATE DATABASE cannot run inside a
  // transaction block.
  ASSERT_EQ(Try(admin_, "CREATE ROLE it_teacher LOGIN CREATEROLE PASSWORD 'it-pass'").sqlstate, "");
  ASSERT_EQ(Try(admin_, "CREATE DATABASE school2").sqlstate, "");
  ASSERT_EQ(Try(admin_, "GRANT CREATE ON DATABASE school2 TO it_teacher").sqlstate, "");
  std::string error;
  // A separate database gives this role its own schema and class, so nothing here shows up in the
  // counts of the other tests.
  PgConnection itTeacher = ConnectToServer(
      "host=127.0.0.1 port=" + Env("VROOMTAP_PG_PORT") + " dbname=school2 user=it_teacher password=it-pass", error);
  ASSERT_TRUE(itTeacher) << error;
  bool created = false;
  ASSERT_EQ(InitClass(itTeacher.get(), "k", created), "");
  // The host is left empty, unlike in the suite setup, and the files written must still lead both
  // members to the server.
  const MemberFiles files{.directory = Env("VROOMTAP_PG_SCRATCH"), .host = "", .caFile = ""};
  std::string studentFile, teacherFile;
  ASSERT_EQ(AddClassMember(itTeacher.get(), "k", "k-student", MemberKind::Student, files, studentFile), "");
  ASSERT_EQ(AddClassMember(itTeacher.get(), "k", "k-teacher", MemberKind::Teacher, files, teacherFile), "");
  // Gives null when the file cannot be read or the login fails, and leaves the reason in error for
  // the assertion that follows.
  const auto connect = [&](const std::string& file) {
    const auto connection = ReadClassConnectionFile(file, error);
    return connection ? ConnectToServer(ConnectionString(*connection), error) : nullptr;
  };
  PgConnection student = connect(studentFile);
  ASSERT_TRUE(student) << error;
  PgConnection teacher = connect(teacherFile);
  ASSERT_TRUE(teacher) << error;
  EXPECT_EQ(Try(student.get(), KeepRun("0a1b2c3d-0000-4000-8000-0000000000e1", 222)).first, "t");
  EXPECT_EQ(Try(student.get(), "UPDATE vroomtap.runs SET speed = 1").sqlstate, "42501");
  // The only student in the class has to be in first place, with the display name shown and not
  // the role.
  EXPECT_EQ(Try(student.get(), "SELECT student || '/' || place FROM vroomtap.class_ranking").first, "k-student/1");
  EXPECT_EQ(Try(teacher.get(), "SELECT count(*) FROM vroomtap.runs").first, "1");
  std::ostringstream report;
  EXPECT_EQ(WriteClassReport(itTeacher.get(), "k", report), "");
  EXPECT_THAT(report.str(), HasSubstr("k-student,"));
}

TEST_F(ClassServer, TheToolRefusesWhatWouldOverwriteOrDoubleAMember) {
  const std::string tool = std::string(VROOMTAP_CLASS_TOOL) + " ";
  const std::string server = ShellQuoted(Env("VROOMTAP_PG_ADMIN"));
  // A directory of its own keeps the files from the suite setup out of the way, so the refusal of
  // kAlice below has to come from the server's record of members, not from a file already there.
  const std::string out = " --out " + ShellQuoted(Env("VROOMTAP_PG_SCRATCH") + "/again") + " ";
  RunCommand("mkdir -p " + ShellQuoted(Env("VROOMTAP_PG_SCRATCH") + "/again"));
  int status = 0;
  EXPECT_EQ(RunCommand(tool + "init " + server + " --class 3C", &status), "class created: 3C\n");
  EXPECT_EQ(status, 0);
  const std::string addToA = tool + "add-student " + server + " --class " + ShellQuoted(kClassA) + out;
  EXPECT_THAT(RunCommand(addToA + ShellQuoted(kAlice) + " 2>&1", &status), HasSubstr("already"));
  EXPECT_NE(status, 0);
  const std::string addToC = tool + "add-student " + server + " --class 3C" + out;
  // The command already holds --class 3C. The later --class wins, so the tool must look for a
  // class that does not exist.
  EXPECT_THAT(RunCommand(addToC + "--class nowhere Dave 2>&1", &status), HasSubstr("no class named"));
  EXPECT_NE(status, 0);
  const std::string dave = RunCommand(addToC + "Dave 2>&1", &status);
  EXPECT_EQ(status, 0) << dave;
  EXPECT_THAT(RunCommand(addToC + "Dave 2>&1", &status), HasSubstr("exists already"));
  EXPECT_NE(status, 0);
  // With the server's CA named, the member's program insists on the server it names.
  const std::string eve = RunCommand(addToC + "--ca ca.crt Eve 2>&1", &status);
  ASSERT_EQ(status, 0) << eve;
  std::string error;
  // The tool prints the path of the new file and a newline, which is cut off here.
  const auto evesConnection = ReadClassConnectionFile(eve.substr(0, eve.size() - 1), error);
  ASSERT_TRUE(evesConnection) << error;
  EXPECT_EQ(evesConnection->sslmode, "verify-full");
  // The tool was given the relative name ca.crt and runs in this test's working directory. The
  // file has to hold the absolute path, or it would break for a program started elsewhere.
  EXPECT_EQ(evesConnection->sslrootcert, std::filesystem::current_path().string() + "/ca.crt");
  // Three commands named this student. The one for the unknown class and the repeated one must
  // have left no row behind.
  EXPECT_EQ(Admin("SELECT count(*) FROM vroomtap.members WHERE display_name = 'Dave'"), "1");
}

TEST_F(ClassServer, ARunIsKeptOnceWhateverTimesItIsSent) {
  const std::string id = "0a1b2c3d-0000-4000-8000-000000000001";
  // keep_run answers t when it stores the run and f when the id is already known, so a sender may
  // repeat itself after losing an answer.
  EXPECT_EQ(Try(As("alice"), KeepRun(id, 210)).first, "t");
  EXPECT_EQ(Try(As("alice"), KeepRun(id, 210)).first, "f");
  EXPECT_EQ(Admin("SELECT count(*) FROM vroomtap.runs WHERE id = '" + id + "'"), "1");
  // KeepRun sends two keys, so a second copy of the figures would make this 4.
  EXPECT_EQ(Admin("SELECT count(*) FROM vroomtap.run_keys WHERE run_id = '" + id + "'"), "2");
  EXPECT_EQ(Admin("SELECT string_agg(key || ':' || coalesce(mean_ms::text, '-'), ' ' ORDER BY key) "
                  "FROM vroomtap.run_keys WHERE run_id = '" +
                  id + "'"),
            "\\:- a:120.5");
  // Another student sending the same id keeps nothing of theirs over it.
  EXPECT_EQ(Try(As("bob"), KeepRun(id, 999)).first, "f");
  // The student column holds the role name, and it still names the first sender after the second
  // student's attempt.
  EXPECT_EQ(Admin("SELECT student FROM vroomtap.runs WHERE id = '" + id + "'"), roles_.at("alice"));
}

// Every member tries what must be refused, in plain SQL. Refusals are SQLSTATE 42501
// (insufficient privilege, or a row the policies do not allow).
TEST_F(ClassServer, WhatEachRoleMustNotDoIsRefused) {
  const std::string aliceRun = "0a1b2c3d-0000-4000-8000-0000000000a1";
  const std::string bobRun = "0a1b2c3d-0000-4000-8000-0000000000b1";
  const std::string carolRun = "0a1b2c3d-0000-4000-8000-0000000000c1";
  ASSERT_EQ(Try(As("alice"), KeepRun(aliceRun, 200)).first, "t");
  ASSERT_EQ(Try(As("bob"), KeepRun(bobRun, 180)).first, "t");
  ASSERT_EQ(Try(As("carol"), KeepRun(carolRun, 150)).first, "t");
  // The parenthesis is left open so that an attempt can add a column such as student or class_id.
  // The nine values below match the nine columns after id.
  const std::string columns = " (id, finished_at, mode, level, points, speed, accuracy, hits, misses, duration_ms";
  const std::string values = ", now(), 'game', 1, 1, 1, 1, 1, 1, 1";
  struct Attempt {
    std::string who;
    std::string sql;
  } const refused[] = {
      // A student keeps runs only as themself, in their class, and changes none.
      {"alice", "INSERT INTO vroomtap.runs" + columns + ", student) VALUES (gen_random_uuid()" + values + ", '" +
                    roles_.at("bob") + "')"},
      {"alice", "INSERT INTO vroomtap.runs" + columns + ", class_id) VALUES (gen_random_uuid()" + values +
                    ", (SELECT class_id FROM vroomtap.runs LIMIT 1) + 1)"},
      {"alice", "UPDATE vroomtap.runs SET speed = 999"},
      {"alice", "UPDATE vroomtap.run_keys SET hits = 999"},
      {"alice", "DELETE FROM vroomtap.run_keys"},
      {"alice", "INSERT INTO vroomtap.run_keys VALUES ('" + bobRun + "', 'z', 1, 0, NULL)"},
      {"alice", "INSERT INTO vroomtap.run_keys VALUES ('" + aliceRun + "', 'z', 1, 0, NULL)"},
      {"alice", "SELECT * FROM vroomtap.members"},
      {"alice", "SELECT * FROM vroomtap.classes"},
      {"alice", "SELECT * FROM vroomtap.student_bests"},
      {"alice", "INSERT INTO vroomtap.assignments (class_id, title, body) VALUES (1, 'x', 'y')"},
      {"alice", "SET ROLE " + roles_.at("bob")},
      {"alice", "SET ROLE " + roles_.at("teacherA")},
      {"alice", "DROP TABLE vroomtap.runs"},
      {"alice", "ALTER TABLE vroomtap.runs DISABLE ROW LEVEL SECURITY"},
      {"alice", "CREATE TABLE vroomtap.mine (x int)"},
      {"alice", "TRUNCATE vroomtap.runs"},
      // A teacher reads and keeps, changes and deletes nothing.
      {"teacherA", KeepRun("0a1b2c3d-0000-4000-8000-0000000000f1", 1)},
      {"teacherA", "UPDATE vroomtap.runs SET speed = 0"},
      {"teacherA", "DELETE FROM vroomtap.runs"},
      {"teacherA", "INSERT INTO vroomtap.runs" + columns + ") VALUES (gen_random_uuid()" + values + ")"},
      {"teacherB", "INSERT INTO vroomtap.assignments (class_id, title, body) VALUES (" +
                       Admin("SELECT id FROM vroomtap.classes WHERE name = " + Literal(kClassA)) + ", 'x', 'y')"},
  };
  // The exact code is required: a misspelled table or a syntax error would also fail, but with
  // another SQLSTATE, and must not count as a refusal.
  for (const Attempt& attempt : refused)
    EXPECT_EQ(Try(As(attempt.who), attempt.sql).sqlstate, "42501") << attempt.who << ": " << attempt.sql;

  // What the policies hide is not refused but simply not there.
  struct Seen {
    std::string who;
    std::string sql;
    // Rows returned by a SELECT, or rows removed by the DELETE, which runs without error yet
    // touches nothing.
    int rows;
    // clang-format off
  } const seen[] = {
      {"alice", "SELECT id FROM vroomtap.runs WHERE id IN ('" + bobRun + "', '" + carolRun + "')", 0},
      {"alice", "SELECT * FROM vroomtap.run_keys WHERE run_id = '" + bobRun + "'", 0},
      {"alice", "DELETE FROM vroomtap.runs WHERE id = '" + bobRun + "'", 0},
      {"teacherA", "SELECT id FROM vroomtap.runs WHERE id IN ('" + aliceRun + "', '" + bobRun + "')", 2},
      {"teacherA", "SELECT id FROM vroomtap.runs WHERE id = '" + carolRun + "'", 0},
      {"teacherA", "SELECT * FROM vroomtap.run_keys WHERE run_id = '" + bobRun + "'", 2},
      {"teacherA", "SELECT * FROM vroomtap.members WHERE NOT is_teacher", 2},
      {"teacherB", "SELECT id FROM vroomtap.runs WHERE id IN ('" + aliceRun + "', '" + bobRun + "')", 0},
      {"teacherB", "SELECT * FROM vroomtap.run_keys WHERE run_id = '" + aliceRun + "'", 0},
      {"teacherB", "SELECT * FROM vroomtap.members WHERE NOT is_teacher", 1},
      {"teacherB", "SELECT * FROM vroomtap.class_ranking", 1},
      {"carol", "SELECT * FROM vroomtap.class_ranking", 1},
  };
  // clang-format on
  for (const Seen& attempt : seen) {
    const Outcome outcome = Try(As(attempt.who), attempt.sql);
    // Checked together with the row count, since a refused statement also reports 0 rows.
    EXPECT_EQ(outcome.sqlstate, "") << attempt.who << ": " << attempt.sql;
    EXPECT_EQ(outcome.rows, attempt.rows) << attempt.who << ": " << attempt.sql;
  }
  // The speed is unchanged after the attempts to set it to 999 and to 0, and the row has outlived
  // both the student's and the teacher's DELETE.
  EXPECT_EQ(Admin("SELECT count(*) FROM vroomtap.runs WHERE id = '" + bobRun + "' AND speed = 180"), "1");
}

TEST_F(ClassServer, TheRankingShowsTheWholeClassButOnlyTheClass) {
  // The new best for alice, above the 210 and 200 from earlier tests, so only 300 may appear in
  // the ranking.
  ASSERT_EQ(Try(As("alice"), KeepRun("0a1b2c3d-0000-4000-8000-0000000000a2", 300)).first, "t");
  const std::string ranking =
      "SELECT string_agg(student || '=' || place || '/' || best_speed || (CASE WHEN is_me THEN '*' ELSE '' END), "
      "' ' ORDER BY place, student) FROM vroomtap.class_ranking";
  // The star marks the row of whoever asks. The same query from the teacher therefore gives the
  // same places with no star.
  const std::string expected = kAlice + "=1/300* " + kBob + "=2/180";
  EXPECT_EQ(Try(As("alice"), ranking).first, expected);
  EXPECT_EQ(Try(As("teacherA"), ranking).first, kAlice + "=1/300 " + kBob + "=2/180");
  EXPECT_EQ(Try(As("carol"), ranking).first, kCarol + "=1/150*");
}

TEST_F(ClassServer, AStudentDeletesTheirOwnRunAndItsFiguresGoWithIt) {
  const std::string id = "0a1b2c3d-0000-4000-8000-0000000000d1";
  // At 500 this run is bob's best, so deleting it has to change the ranking and not just the
  // table.
  ASSERT_EQ(Try(As("bob"), KeepRun(id, 500)).first, "t");
  EXPECT_EQ(Try(As("bob"), "SELECT best_speed FROM vroomtap.class_ranking WHERE is_me").first, "500");
  EXPECT_EQ(Try(As("bob"), "DELETE FROM vroomtap.runs WHERE id = '" + id + "'").rows, 1);
  EXPECT_EQ(Admin("SELECT count(*) FROM vroomtap.run_keys WHERE run_id = '" + id + "'"), "0");
  // With the 500 gone the best falls back to the 180 from the refusal test, so the ranking follows
  // the runs that remain.
  EXPECT_EQ(Try(As("bob"), "SELECT best_speed FROM vroomtap.class_ranking WHERE is_me").first, "180");
}

TEST_F(ClassServer, TheReportListsTheClassRunsWithTheNamesAsGiven) {
  ASSERT_EQ(Try(As("bob"), KeepRun("0a1b2c3d-0000-4000-8000-0000000000b9", 123.25)).first, "t");
  int status = 0;
  const std::string csv = RunCommand(std::string(VROOMTAP_CLASS_TOOL) + " report " +
                                         ShellQuoted(Env("VROOMTAP_PG_ADMIN")) + " --class " + ShellQuoted(kClassA),
                                     &status);
  ASSERT_EQ(status, 0) << csv;
  // Takes the text up to and including the first line feed, so the CRLF line ending is checked
  // too.
  EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "student,finished_at,mode,points,speed,accuracy\r\n");
  // The comma in the name makes the quotes necessary. The 20 is the start of the year in
  // finished_at.
  EXPECT_THAT(csv, HasSubstr("\"ボブ, O'Brien\",20"));
  EXPECT_THAT(csv, HasSubstr(",practice,10,123.25,97.5\r\n"));
  // CSV doubles a quote inside a quoted field, so the one quote in the name appears as two.
  EXPECT_THAT(csv, HasSubstr("\"Alice\"\"; DROP ROLE vroomtap_admin; --\","));
  EXPECT_THAT(csv, Not(HasSubstr("Carol")));
  EXPECT_EQ(Admin("SELECT count(*) FROM vroomtap.classes WHERE name = " + Literal(kClassA)), "1");
}

}  // namespace
}  // namespace vroomtap
