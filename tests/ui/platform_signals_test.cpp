// The end of a session by signal: the program hears it in its event loop, as a close.

#include <gtest/gtest.h>

#include <csignal>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/termination_signals.h"

namespace vroomtap {
namespace {

void (*CurrentHandler(int signal))(int) {
  struct sigaction action = {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

TEST(TerminationSignals, EachSignalReachesTheEventLoopAndTheDefaultsComeBack) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    int ended = 0;
    {
      const TerminationSignals watch([&ended] { ++ended; });
      EXPECT_FALSE(watch.received());
      ASSERT_EQ(raise(signal), 0);  // the process lives on: the handler only notes it
      EXPECT_TRUE(watch.received());
      EXPECT_EQ(ended, 0) << "called inside the signal handler";
      QElapsedTimer waited;
      waited.start();
      while (ended == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
      EXPECT_EQ(ended, 1);
    }
    EXPECT_EQ(CurrentHandler(signal), SIG_DFL);
  }
}

}  // namespace
}  // namespace vroomtap
