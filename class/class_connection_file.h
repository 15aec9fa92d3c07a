// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connection file a teacher hands to a student (or keeps for the teacher's own
// program): a libpq service file with one section, [vroomtap], so that
// `PGSERVICEFILE=<file> PGSERVICE=vroomtap psql` reaches the server as that role. The
// password is never in it: it names a libpq password file, mode 0600, beside it.

#include <optional>
#include <string>
#include <string_view>

namespace vroomtap {

struct ClassConnection {
  std::string host;
  std::string port;
  std::string dbname;
  std::string user;
  std::string sslmode;      // "verify-full" when sslrootcert names the server's CA
  std::string sslrootcert;  // may be empty
  std::string passfile;     // absolute when written

  bool operator==(const ClassConnection&) const = default;
};

inline constexpr const char* kClassFileSuffix = ".vroomtap-class";
inline constexpr const char* kPasswordFileSuffix = ".pgpass";

// A name made fit to be a file's name in a directory: no slash, no control character, no
// leading dot; everything else (a Japanese name) as it is. Never empty.
std::string SafeFileStem(std::string_view name);

// Both create the file and refuse one already there. Empty on success, else the reason.
std::string WriteClassConnectionFile(const std::string& path, const ClassConnection& connection);
std::string WritePasswordFile(const std::string& path, std::string_view user, std::string_view password);

// The [vroomtap] section of a connection file. A relative passfile is taken from the
// file's directory, and so is an absolute one that is missing there but present beside
// the file (the pair copied to another computer).
std::optional<ClassConnection> ReadClassConnectionFile(const std::string& path, std::string& error);

// A libpq connection string naming every field, each value quoted.
std::string ConnectionString(const ClassConnection& connection);

}  // namespace vroomtap
