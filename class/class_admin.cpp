// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/class_admin.h"

#include <libpq-fe.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "class/class_connection_file.h"
#include "class/class_schema.h"
#include "history/history_csv.h"

namespace vroomtap {

namespace {

// Carries out a teacher's commands on the class database over a borrowed libpq connection.
// Parameterised queries go through Run, multi-statement or parameterless SQL goes through
// RunScript, and both turn a failure into trimmed message text that is passed up to the caller.
// Changes happen inside a Transaction whose destructor undoes them on an early return. Adding a
// member ties server and disk together: role and row are created first, then the two files are
// written, and the commit comes last so that a failure before it can still be undone on both
// sides.
struct PgResultClearer {
  void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, PgResultClearer>;

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  // Only newlines and spaces at the end go; libpq ends its messages with a newline, while line
  // breaks inside a longer message stay.
  return text;
}

// Runs one statement with its values sent apart from the SQL text. A null result means failure
// with error set; on success error is left untouched, so callers test the pointer.
PgResult Run(PGconn* connection, const char* sql, const std::vector<std::string>& parameters, std::string& error) {
  // These pointers borrow from parameters, which must outlive the call. Values travel as
  // NUL-terminated text, and with no types given the server infers them, so "3" can fill a bigint
  // column.
  std::vector<const char*> values;
  for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
  PgResult result(
      PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
  const ExecStatusType status = PQresultStatus(result.get());
  // Both codes are success: a plain INSERT ends in COMMAND_OK, while a SELECT or an INSERT with
  // RETURNING ends in TUPLES_OK even when it yields no rows.
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    error = Trimmed(PQresultErrorMessage(result.get()));
    // When there is no result to ask, as after a lost connection, the result's message is empty
    // and the connection holds the reason.
    if (error.empty()) error = Trimmed(PQerrorMessage(connection));
    return nullptr;
  }
  return result;
}

// Several statements without parameters, as one string.
std::string RunScript(PGconn* connection, const char* sql) {
  // PQexec accepts several statements in one string, which PQexecParams does not. It stops at the
  // first that fails and returns the last result.
  PgResult result(PQexec(connection, sql));
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) return Trimmed(PQresultErrorMessage(result.get()));
  return {};
}

// A transaction rolled back unless committed.
class Transaction {
 public:
  // Constructing it sends nothing; Begin must be called and must succeed before there is anything
  // to roll back. The connection is borrowed and has to outlive this object.
  explicit Transaction(PGconn* connection) : connection_(connection) {}
  ~Transaction() {
    // PQexec hands over a result even for ROLLBACK, and it has to be freed. Its status is dropped,
    // since a destructor has no way to report it.
    if (open_) PQclear(PQexec(connection_, "ROLLBACK"));
  }
  std::string Begin() {
    const std::string error = RunScript(connection_, "BEGIN");
    open_ = error.empty();
    return error;
  }
  std::string Commit() {
    // Cleared before COMMIT is sent, because a COMMIT ends the transaction whether or not it
    // succeeds, and the destructor must not send a ROLLBACK after it.
    open_ = false;
    return RunScript(connection_, "COMMIT");
  }

 private:
  PGconn* connection_;
  bool open_ = false;
};

// Needed because CREATE ROLE takes no parameters, so the name must stand in the SQL text. The
// result includes the surrounding double quotes; libpq's buffer is copied and then released with
// PQfreemem.
std::string QuotedIdentifier(PGconn* connection, const std::string& name) {
  char* quoted = PQescapeIdentifier(connection, name.c_str(), name.size());
  std::string text = quoted ? quoted : "";
  PQfreemem(quoted);
  return text;
}

std::string QuotedLiteral(PGconn* connection, const std::string& value) {
  char* quoted = PQescapeLiteral(connection, value.c_str(), value.size());
  std::string text = quoted ? quoted : "";
  PQfreemem(quoted);
  return text;
}

// Returns the id as the server's text, ready for a role name or a parameter. A failed query and an
// unknown class both give an empty string with error set, so callers need only test for emptiness.
std::string ClassId(PGconn* connection, const std::string& className, std::string& error) {
  PgResult result = Run(connection, "SELECT id FROM vroomtap.classes WHERE name = $1", {className}, error);
  if (!result) return {};
  if (PQntuples(result.get()) == 0) {
    error = "no class named \"" + className + "\": run init first";
    return {};
  }
  return PQgetvalue(result.get(), 0, 0);
}

// A PostgreSQL role's name that tells nothing of the person: the database's, the
// class's and the member's numbers. Roles belong to the whole cluster, so the database's
// number keeps two databases' classes apart.
std::string MemberRoleName(PGconn* connection, const std::string& classId, MemberKind kind, std::string& error) {
  // nextval is not undone by a rollback, so an abandoned addition leaves a gap and its number is
  // not handed out again. Database 16384, class 3 and number 12 give vroomtap_d16384_c3_s12 for a
  // student. Even the largest values make 62 characters, inside PostgreSQL's default limit of 63
  // bytes for a name.
  PgResult result = Run(connection,
                        "SELECT (SELECT oid FROM pg_database WHERE datname = current_database()), "
                        "nextval('vroomtap.member_numbers')",
                        {}, error);
  if (!result) return {};
  return std::string("vroomtap_d") + PQgetvalue(result.get(), 0, 0) + "_c" + classId +
         (kind == MemberKind::Student ? "_s" : "_t") + PQgetvalue(result.get(), 0, 1);
}

std::string HostAsSeenFromHere(PGconn* connection) {
  const char* host = PQhost(connection);
  return host && *host ? host : "localhost";
}

// Resolves against the working directory and tidies the text without needing the file to exist:
// "./Mika" run from /srv becomes /srv/Mika. The connection file needs this, as it may be used from
// another directory.
std::string Absolute(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

}  // namespace

void PgConnectionCloser::operator()(PGconn* connection) const { PQfinish(connection); }

// PQconnectdb returns an object even when connecting fails, and that object holds the reason. The
// message is therefore copied before the return lets the unique_ptr close it.
PgConnection ConnectToServer(const std::string& conninfo, std::string& error) {
  PgConnection connection(PQconnectdb(conninfo.c_str()));
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    error = Trimmed(PQerrorMessage(connection.get()));
    return nullptr;
  }
  return connection;
}

std::string InitClass(PGconn* connection, const std::string& className, bool& created) {
  created = false;
  std::string error;
  // Schema and class share one transaction, so a script that fails halfway leaves no partial
  // schema for the next run to mistake for a complete one.
  Transaction transaction(connection);
  if (!(error = transaction.Begin()).empty()) return error;
  // to_regclass gives NULL for a missing table where a direct query would raise an error and abort
  // the transaction.
  PgResult exists = Run(connection, "SELECT to_regclass('vroomtap.classes') IS NOT NULL", {}, error);
  if (!exists) return error;
  if (std::string(PQgetvalue(exists.get(), 0, 0)) != "t") {
    if (!(error = RunScript(connection, ClassSchemaSql())).empty()) return error;
  }
  PgResult inserted = Run(connection,
                          "INSERT INTO vroomtap.classes (name) VALUES ($1) "
                          "ON CONFLICT (name) DO NOTHING RETURNING id",
                          {className}, error);
  if (!inserted) return error;
  if (!(error = transaction.Commit()).empty()) return error;
  // RETURNING yields a row only for a fresh insert; a name already present gives none. It is read
  // after the commit, so created is true only for a class that was really stored.
  created = PQntuples(inserted.get()) == 1;
  return {};
}

std::string AddClassMember(PGconn* connection, const std::string& className, const std::string& memberName,
                           MemberKind kind, const MemberFiles& files, std::string& classFilePath) {
  if (memberName.empty()) return "a name is needed";
  // One stem serves both files. Different names can share a stem, as "a/b" and "a_b" do; the
  // second is then refused by the check below when it goes to the same directory.
  const std::string stem = Absolute(files.directory + "/" + SafeFileStem(memberName));
  classFilePath = stem + kClassFileSuffix;
  const std::string passwordPath = stem + kPasswordFileSuffix;
  std::error_code ignored;
  // Checked before the server is touched, so a clash costs neither a role nor a member number. The
  // writers refuse existing files again on their own.
  for (const std::string& path : {classFilePath, passwordPath})
    if (std::filesystem::exists(path, ignored)) return path + ": exists already";

  std::string error;
  // From here each early return rolls back, which also removes the new role, because CREATE ROLE
  // is transactional in PostgreSQL.
  Transaction transaction(connection);
  if (!(error = transaction.Begin()).empty()) return error;
  const std::string classId = ClassId(connection, className, error);
  if (classId.empty()) return error;
  const std::string role = MemberRoleName(connection, classId, kind, error);
  if (role.empty()) return error;
  const std::string password = RandomPassword(24);
  if (password.empty()) return "/dev/urandom cannot be read";
  // Only the SCRAM verifier reaches the server: the password is in no statement (and so
  // in no server log).
  char* verifier = PQencryptPasswordConn(connection, password.c_str(), role.c_str(), "scram-sha-256");
  if (!verifier) return Trimmed(PQerrorMessage(connection));
  // A literal in the SQL text, again because CREATE ROLE takes no parameters. The copy is made
  // before libpq's verifier buffer is freed.
  const std::string quotedVerifier = QuotedLiteral(connection, verifier);
  PQfreemem(verifier);
  const std::string group = kind == MemberKind::Student ? "vroomtap_students" : "vroomtap_teachers";
  const std::string createRole =
      "CREATE ROLE " + QuotedIdentifier(connection, role) + " LOGIN PASSWORD " + quotedVerifier + " IN ROLE " + group;
  if (!(error = RunScript(connection, createRole.c_str())).empty()) return error;
  if (!Run(connection,
           "INSERT INTO vroomtap.members (role_name, class_id, display_name, is_teacher) "
           "VALUES ($1, $2, $3, $4)",
           {role, classId, memberName, kind == MemberKind::Teacher ? "true" : "false"}, error)) {
    // PostgreSQL derives this constraint name from the table and the columns of its UNIQUE clause,
    // so renaming or reordering those in the schema means changing it here. The key includes
    // is_teacher, so a student and a teacher may share a display name.
    if (error.find("members_class_id_is_teacher_display_name_key") != std::string::npos)
      return "\"" + memberName + "\" is in class \"" + className + "\" already";
    return error;
  }

  // Port and database come from the live connection, and the host too unless one was given. With a
  // CA file the member's program must verify the server's certificate and name; without one, TLS
  // is used if the server offers it.
  ClassConnection written{.host = files.host.empty() ? HostAsSeenFromHere(connection) : files.host,
                          .port = PQport(connection),
                          .dbname = PQdb(connection),
                          .user = role,
                          .sslmode = files.caFile.empty() ? "prefer" : "verify-full",
                          .sslrootcert = files.caFile.empty() ? "" : Absolute(files.caFile),
                          .passfile = passwordPath};
  if (!(error = WritePasswordFile(passwordPath, role, password)).empty()) return error;
  if (!(error = WriteClassConnectionFile(classFilePath, written)).empty()) {
    // Only the password file exists at this point. The transaction is still open, so returning
    // also takes back the role and the member row.
    std::filesystem::remove(passwordPath, ignored);
    return error;
  }
  // The commit comes after both files are written: files can be deleted if it fails, whereas a
  // committed role without its files would leave a login whose password nobody has.
  if (!(error = transaction.Commit()).empty()) {
    std::filesystem::remove(passwordPath, ignored);
    std::filesystem::remove(classFilePath, ignored);
    return error;
  }
  return {};
}

std::string WriteClassReport(PGconn* connection, const std::string& className, std::ostream& out) {
  std::string error;
  // The id itself is not used. The lookup tells an unknown class, which is an error, from a class
  // without runs, which gives just the header.
  if (ClassId(connection, className, error).empty()) return error;
  PgResult runs = Run(connection, ClassReportSql(), {className}, error);
  if (!runs) return error;
  out << "student,finished_at,mode,points,speed,accuracy\r\n";
  for (int row = 0; row < PQntuples(runs.get()); ++row) {
    // The six columns are taken by position, so the header above and the select list of
    // ClassReportSql must keep the same order and number.
    for (int column = 0; column < 6; ++column)
      out << (column ? "," : "") << CsvField(PQgetvalue(runs.get(), row, column));
    out << "\r\n";
  }
  // A failed stream stays failed, so this one test covers every write above.
  return out ? std::string() : std::string("the report could not be written");
}

std::string RandomPassword(int count) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr int kLetters = sizeof kAlphabet - 1;    // 62
  // 256 % 62 is 8, so the limit is 248 and each letter stands for exactly 4 of the byte values 0
  // to 247. Without it the first 8 letters would come up more often than the rest.
  constexpr int kEvenLimit = 256 - 256 % kLetters;  // bytes at or past it are drawn again
  std::ifstream urandom("/dev/urandom", std::ios::binary);
  std::string password;
  while (static_cast<int>(password.size()) < count) {
    char byte;
    if (!urandom.get(byte)) return {};
    // A plain char may be signed, and a negative value would pass the test below and index before
    // the alphabet. Byte 65 gives 65 % 62 = 3, a 'D'; byte 250 is skipped and another is read.
    const int value = static_cast<unsigned char>(byte);
    if (value < kEvenLimit) password += kAlphabet[value % kLetters];
  }
  return password;
}

}  // namespace vroomtap
