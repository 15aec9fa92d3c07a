// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a session by signal: the program hears it in its event loop, as a close,
// and leaves every event loop, a modal dialog's too.

#include <gtest/gtest.h>

#include <csignal>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "session/termination_signals.h"

namespace vroomtap {
namespace {

void (*CurrentHandler(int signal))(int) {
  struct sigaction action = {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

TEST(TerminationSignals, EachSignalEndsEveryEventLoopAndTheDefaultsComeBack) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    int ended = 0;
    bool nestedLeft = false;
    bool inHandler = false;
    {
      const TerminationSignals watch([&ended] { ++ended; });
      EXPECT_FALSE(watch.received());
      // The signal comes while a modal dialog's loop runs inside the program's own.
      QTimer::singleShot(0, [&] {
        QEventLoop nested;
        QTimer::singleShot(0, [&] {
          ASSERT_EQ(raise(signal), 0);  // the process lives on: the handler only notes it
          inHandler = ended != 0;
          EXPECT_TRUE(watch.received());
        });
        nested.exec();
        nestedLeft = true;
      });
      QTimer giveUp;  // should nothing end the loops
      giveUp.setSingleShot(true);
      QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
      giveUp.start(5000);
      EXPECT_EQ(QCoreApplication::exec(), 0);
    }
    EXPECT_FALSE(inHandler) << "ended was called inside the signal handler";
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(nestedLeft);
    EXPECT_EQ(CurrentHandler(signal), SIG_DFL);
  }
}

}  // namespace
}  // namespace vroomtap
