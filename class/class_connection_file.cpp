// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/class_connection_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace vroomtap {

namespace {

// The fields by their libpq names, in the order they are written; Connection is
// ClassConnection or const ClassConnection.
template <typename Connection>
auto Fields(Connection& c) {
  using Field = std::pair<const char*, decltype(&c.host)>;
  // The writer, the reader and ConnectionString all loop over this list, so a field added to
  // ClassConnection must be added here too or it is neither saved nor read. The pointers lead into
  // c and are valid only while it lives; for a const connection they are pointers to const.
  return std::array<Field, 7>{Field{"host", &c.host},        Field{"port", &c.port},
                              Field{"dbname", &c.dbname},    Field{"user", &c.user},
                              Field{"sslmode", &c.sslmode},  Field{"sslrootcert", &c.sslrootcert},
                              Field{"passfile", &c.passfile}};
}

bool HoldsLineBreakOrNul(std::string_view text) {
  // The length 3 is given because the set contains a NUL, where a plain C string would end. A line
  // break inside a value would begin a new line in the file and be read as a setting or entry of
  // its own.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Creates path with mode 0600, failing when it exists, and writes text into it.
std::string WriteNewPrivateFile(const std::string& path, const std::string& text) {
  // O_EXCL makes the existence check and the creation one step, so a file that appears after the
  // caller's own check is still not overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return path + ": " + std::strerror(errno);
  // The mode asked for is narrowed by the umask, never widened; make it exact.
  ::fchmod(fd, 0600);
  std::size_t written = 0;
  // write may take fewer bytes than offered, so the loop goes on from where it stopped; an
  // interruption by a signal before anything was written is simply retried.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Built before close and unlink, either of which may change errno.
      const std::string reason = path + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(path.c_str());
      return reason;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) return path + ": " + std::strerror(errno);
  return {};
}

// A field of a password file, ':' and '\' escaped with a backslash.
std::string PasswordFileField(std::string_view text) {
  // The colon separates fields in this format, so a:b\c is written as a\:b\\c and reads back as
  // one field.
  std::string field;
  for (char c : text) {
    if (c == ':' || c == '\\') field += '\\';
    field += c;
  }
  return field;
}

// Dropping '\r' lets a file saved with Windows line ends be read. Text of nothing but blanks
// becomes empty.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Quotes allow spaces and empty values in a connection string, and only a quote or backslash needs
// escaping inside them: it's becomes 'it\'s'.
std::string ConnectionValue(std::string_view value) {
  std::string quoted = "'";
  for (char c : value) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

}  // namespace

std::string SafeFileStem(std::string_view name) {
  std::string stem;
  for (char c : name) {
    // As a signed char, the bytes of UTF-8 text beyond ASCII would be negative, pass the < 0x20
    // test and turn into underscores.
    const auto byte = static_cast<unsigned char>(c);
    stem += (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) ? '_' : c;
  }
  // Slashes are already replaced by now: "../x" has become ".._x" and ends as "_.._x". An empty
  // name becomes "_".
  if (stem.empty() || stem.front() == '.') stem.insert(stem.begin(), '_');
  return stem;
}

std::string WriteClassConnectionFile(const std::string& path, const ClassConnection& connection) {
  std::string text =
      "# A Vroomtap class connection; keep it beside its password file. To try it:\n"
      "# PGSERVICEFILE=<this file> PGSERVICE=vroomtap psql\n"
      "[vroomtap]\n";
  for (const auto& [key, value] : Fields(connection)) {
    // Returned before the file is created, so a refused value leaves nothing on disk.
    if (HoldsLineBreakOrNul(*value)) return std::string(key) + ": holds a line break";
    // Empty fields are left out, which lets libpq apply its own default for them.
    if (!value->empty()) text += std::string(key) + "=" + *value + "\n";
  }
  return WriteNewPrivateFile(path, text);
}

std::string WritePasswordFile(const std::string& path, std::string_view user, std::string_view password) {
  if (HoldsLineBreakOrNul(user) || HoldsLineBreakOrNul(password)) return "a line break in the role or password";
  // The stars match any host, port and database, so the entry still applies if the server is
  // reached under another name; only the role has to match.
  return WriteNewPrivateFile(path, "*:*:*:" + PasswordFileField(user) + ":" + PasswordFileField(password) + "\n");
}

std::optional<ClassConnection> ReadClassConnectionFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // A key absent from the file leaves its field empty, and only user is required below. Unknown
  // keys are passed over, and a repeated key takes its last value.
  ClassConnection connection;
  bool inSection = false, sawSection = false;
  std::string line;
  while (std::getline(in, line)) {
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (trimmed.front() == '[') {
      // Another section's header switches reading off again, so its settings do not mix with ours.
      inSection = trimmed == "[vroomtap]";
      sawSection = sawSection || inSection;
      continue;
    }
    // Split at the first '=', so a value may itself contain one.
    const auto equals = trimmed.find('=');
    if (!inSection || equals == std::string::npos) continue;
    const std::string key = Trimmed(std::string_view(trimmed).substr(0, equals));
    const std::string value = Trimmed(std::string_view(trimmed).substr(equals + 1));
    for (const auto& [name, field] : Fields(connection))
      if (key == name) *field = value;
  }
  if (!sawSection || connection.user.empty()) {
    error = path + ": no [vroomtap] section naming a user";
    return std::nullopt;
  }
  namespace fs = std::filesystem;
  const fs::path beside = fs::path(path).parent_path();
  // A relative path is joined to the file's directory. An absolute one is replaced only when it is
  // missing and a file of the same name lies beside this one; if neither exists it stays as
  // written.
  if (!connection.passfile.empty()) {
    const fs::path named(connection.passfile);
    std::error_code ignored;
    if (named.is_relative()) connection.passfile = (beside / named).string();
    else if (!fs::exists(named, ignored) && fs::exists(beside / named.filename(), ignored))
      connection.passfile = (beside / named.filename()).string();
  }
  return connection;
}

std::string ConnectionString(const ClassConnection& connection) {
  std::string text;
  for (const auto& [key, value] : Fields(connection)) {
    // Empty values are skipped, because host='' would be passed as a setting of its own. Two
    // fields come out as host='db' port='5432'.
    if (value->empty()) continue;
    if (!text.empty()) text += ' ';
    text += std::string(key) + "=" + ConnectionValue(*value);
  }
  return text;
}

}  // namespace vroomtap
