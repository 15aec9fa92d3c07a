// SPDX-License-Identifier: GPL-3.0-or-later
// vroomtap-class: sets up a class on a PostgreSQL server, adds its students and
// teachers (each with a connection file to hand out), and writes the class's runs as CSV.

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "class/class_admin.h"

namespace {

using vroomtap::MemberKind;

// Turns the command line into one class operation on the server and reports how it went.
// ParseCommand checks the arguments before any connection is made, then main connects and hands
// the open connection to the call for the verb. Those calls return an error text, empty on
// success, which Fail prints. The exit status is 0 for success, 1 for a failed operation and 2 for
// wrong usage.
constexpr const char* kUsage =
    "usage: vroomtap-class init CONNINFO --class NAME\n"
    "       vroomtap-class add-student CONNINFO --class NAME [OPTIONS] STUDENT\n"
    "       vroomtap-class add-teacher CONNINFO --class NAME [OPTIONS] TEACHER\n"
    "       vroomtap-class report CONNINFO --class NAME\n"
    "CONNINFO is a libpq connection string of a role that may create roles.\n"
    "add-student and add-teacher write NAME.vroomtap-class and its password file\n"
    "NAME.pgpass (mode 0600). Their options:\n"
    "  --out DIR    where to write them (default: here)\n"
    "  --host HOST  the server's name as the member's computer reaches it\n"
    "  --ca FILE    the server's CA certificate: connect with sslmode=verify-full\n";

// className is never empty once parsing succeeds; memberName and files are filled in only for the
// two add verbs.
struct Command {
  std::string verb;
  std::string conninfo;
  std::string className;
  std::string memberName;
  vroomtap::MemberFiles files;
};

// Gives nullopt for any malformed command, which main answers with the usage text. The verb and
// CONNINFO are taken by position, so options can only follow them.
std::optional<Command> ParseCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return std::nullopt;
  Command command;
  command.verb = args[0];
  command.conninfo = args[1];
  const bool addsMember = command.verb == "add-student" || command.verb == "add-teacher";
  if (!addsMember && command.verb != "init" && command.verb != "report") return std::nullopt;
  std::vector<std::string> names;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Points at the field the next argument fills, or null if this is no option of the verb. The
    // member options exist only for the add verbs: "init ... --out x" gets null here and is
    // refused below as an unknown option.
    std::string* option = arg == "--class"                ? &command.className
                          : addsMember && arg == "--out"  ? &command.files.directory
                          : addsMember && arg == "--host" ? &command.files.host
                          : addsMember && arg == "--ca"   ? &command.files.caFile
                                                          : nullptr;
    if (option) {
      // Steps on to the value, failing if the option came last. The value is taken as it stands
      // even if it starts with "--", and a repeated option keeps its last value.
      if (++i == args.size()) return std::nullopt;
      *option = args[i];
    } else if (arg == "--") {
      // Everything after a bare "--" is a name, so a member whose name itself starts with "--" can
      // still be added.
      names.insert(names.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      names.push_back(arg);
    }
  }
  // The add verbs need exactly one name and the others none, so a name with a space must be
  // quoted: add-student with Ann Lee unquoted gives two names and is refused.
  if (command.className.empty() || names.size() != (addsMember ? 1u : 0u)) return std::nullopt;
  if (addsMember) command.memberName = names.front();
  return command;
}

int Fail(const std::string& error) {
  std::cerr << "vroomtap-class: " << error << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help asked for goes to stdout with status 0; the same text after a mistake goes to stderr with
  // status 2.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  const std::optional<Command> command = ParseCommand(args);
  if (!command) {
    std::cerr << kUsage;
    return 2;
  }
  std::string error;
  vroomtap::PgConnection connection = vroomtap::ConnectToServer(command->conninfo, error);
  if (!connection) return Fail(error);

  if (command->verb == "init") {
    bool created = false;
    error = vroomtap::InitClass(connection.get(), command->className, created);
    if (!error.empty()) return Fail(error);
    std::cout << (created ? "class created: " : "class exists already: ") << command->className << "\n";
  } else if (command->verb == "report") {
    // The report goes to stdout and errors to stderr, so redirected output holds no error text.
    error = vroomtap::WriteClassReport(connection.get(), command->className, std::cout);
    if (!error.empty()) return Fail(error);
  } else {
    // ParseCommand lets only four verbs through, so whatever is not add-student here is
    // add-teacher.
    const MemberKind kind = command->verb == "add-student" ? MemberKind::Student : MemberKind::Teacher;
    std::string classFile;
    error = vroomtap::AddClassMember(connection.get(), command->className, command->memberName, kind, command->files,
                                     classFile);
    if (!error.empty()) return Fail(error);
    std::cout << classFile << "\n";
  }
  return 0;
}
