// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An X server of the test's own (Xvfb, on a display number it picks itself, so tests
// running side by side never meet), and the programs a test starts on it.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vroomtap::testing {

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts args[0] (found on PATH) with env added to this process's environment, its
// output and errors appended to logPath, in directory dir unless empty; the child dies
// with the test. Everything it needs is made before the fork (Qt's threads may run here).
inline pid_t Spawn(const std::vector<std::string>& args, const std::string& logPath, const Environment& env = {},
                   const std::string& dir = {}, int keepOpen = -1) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& [name, value] : env) replaced = replaced || entry.rfind(name + "=", 0) == 0;
    if (!replaced) environment.push_back(entry);
  }
  for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
  std::vector<char*> envp, argv;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ::setpgid(0, 0);  // a ^C at the terminal reaches the test, which ends its children itself
  const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const int null = ::open("/dev/null", O_RDONLY);
  if (null >= 0) ::dup2(null, 0);
  if (log >= 0) {
    ::dup2(log, 1);
    ::dup2(log, 2);
  }
  for (int fd = 3; fd < 1024; ++fd) {
    if (fd != keepOpen) ::close(fd);
  }
  if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(126);
  ::execvpe(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// Waits up to timeout for pid to end; its wait status, or -1 if it is still running.
inline int WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0 || std::chrono::steady_clock::now() > until) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

inline void EndChild(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a shell command line and gives back what it printed, trailing line ends cut.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

inline bool ProgramOnPath(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

class PrivateDisplay {
 public:
  // Starts the server; name() is empty when it could not (no Xvfb here).
  explicit PrivateDisplay(const std::string& logPath = "/dev/null") {
    if (!ProgramOnPath("Xvfb")) return;
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                 logPath, {}, {}, ready[1]);
    ::close(ready[1]);
    std::string number;
    char c;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~PrivateDisplay() { EndChild(pid_); }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  const std::string& name() const { return name_; }
  pid_t pid() const { return pid_; }
  // The server goes as a crashed session's does, under the programs still on it.
  void Kill() { EndChild(pid_); }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace vroomtap::testing
