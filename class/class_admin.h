// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's commands on the class server, over an administrator's libpq connection
// (a role that may create roles): set up the schema and a class, add a student or a
// teacher with a login role and a connection file, and the class's runs as CSV. Every
// name reaches the server as a parameter or through libpq's quoting, so a class or a
// student called anything at all changes only what is stored.

#include <memory>
#include <ostream>
#include <string>

typedef struct pg_conn PGconn;

namespace vroomtap {

struct PgConnectionCloser {
  void operator()(PGconn* connection) const;
};
using PgConnection = std::unique_ptr<PGconn, PgConnectionCloser>;

// Null with error set when the server cannot be reached.
PgConnection ConnectToServer(const std::string& conninfo, std::string& error);

// Each returns empty on success, else what went wrong.

// Creates the schema when the database has none, and the class unless it exists;
// created says which.
std::string InitClass(PGconn* connection, const std::string& className, bool& created);

enum class MemberKind { Student, Teacher };

struct MemberFiles {
  std::string directory = ".";
  std::string host;    // the server's name as the member's computer reaches it; empty: as here
  std::string caFile;  // the server's CA: the member then connects with sslmode=verify-full
};

// A login role with a random password in the class, and the member's files in
// files.directory: <name>.vroomtap-class and the password file <name>.pgpass (mode
// 0600). Refuses a name the class has already, and files that exist.
std::string AddClassMember(PGconn* connection, const std::string& className, const std::string& memberName,
                           MemberKind kind, const MemberFiles& files, std::string& classFilePath);

// student, finished_at, mode, points, speed, accuracy: a header and one line per run.
std::string WriteClassReport(PGconn* connection, const std::string& className, std::ostream& out);

// count characters drawn evenly from A-Z, a-z and 0-9 out of /dev/urandom; empty when it
// cannot be read.
std::string RandomPassword(int count);

}  // namespace vroomtap
