// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running part of a test in a forked child: for limits, mounts and kills that must not
// touch the test process itself. The child reports its failed checks as text.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace vroomtap::testing {

// What happened in a child, collected as text: empty when every check held.
class ChildChecks {
 public:
  void Expect(bool ok, const std::string& what) {
    if (!ok) failures_ += what + "\n";
  }
  const std::string& Failures() const { return failures_; }

 private:
  std::string failures_;
};

inline constexpr int kChildSkipped = 77;

struct ChildOutcome {
  bool skipped = false;
  std::string report;  // failures, or why the child could not set up
};

// Runs body in a forked child. body returns false when its setup is impossible here
// (its report then says why), and the test is skipped.
inline ChildOutcome RunInChild(const std::function<bool(ChildChecks&)>& body) {
  int out[2];
  if (::pipe(out) != 0) return {false, "pipe failed"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    ChildChecks checks;
    const bool setUp = body(checks);
    const std::string& report = checks.Failures();
    if (!report.empty() && ::write(out[1], report.data(), report.size()) < 0) ::_exit(2);
    ::_exit(setUp ? 0 : kChildSkipped);
  }
  ::close(out[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return {false, report + "child died"};
  if (WEXITSTATUS(status) == kChildSkipped) return {true, report};
  if (WEXITSTATUS(status) != 0) report += "child exited with " + std::to_string(WEXITSTATUS(status));
  return {false, report};
}

// A mount namespace of the child's own, so what it mounts is gone when it exits.
inline bool PrivateMounts(ChildChecks& checks) {
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    checks.Expect(false, std::string("no private mount namespace: ") + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace vroomtap::testing
