// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/termination_signals.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "platform/display_loss.h"

namespace vroomtap {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler may only do what is async-signal-safe: it writes a byte to a pipe whose
// other end the event loop watches.
int pipeEnds[2] = {-1, -1};
std::atomic<bool> signalled{false};

extern "C" void OnTerminationSignal(int) {
  signalled.store(true);
  const char byte = 1;
  const int saved = errno;
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = saved;
}

void SetHandler(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> ended) : ended_(std::move(ended)) {
  signalled.store(false);
  // The display going away is a logout too, told by Qt rather than by a signal.
  EndWhenTheDisplayGoes([this] {
    signalled.store(true);
    if (ended_) ended_();
  });
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default action
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::onSignalled);
  SetHandler(OnTerminationSignal);
}

TerminationSignals::~TerminationSignals() {
  StopEndingWhenTheDisplayGoes();
  if (!notifier_) return;
  SetHandler(SIG_DFL);
  delete notifier_;
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

bool TerminationSignals::received() const { return signalled.load(); }

void TerminationSignals::onSignalled() {
  char bytes[16];
  while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  if (ended_) ended_();
  QCoreApplication::exit(0);
}

}  // namespace vroomtap
