// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PulseAudio server of the test's own in a temporary directory, with one null sink; it
// works as root, without D-Bus and without a display. Stopped when the object goes.

#include <chrono>
#include <string>
#include <thread>

#include <QTemporaryDir>

#include "tests/support/private_display.h"

namespace vroomtap::testing {

class PrivateSoundServer {
 public:
  PrivateSoundServer() {
    if (!ProgramOnPath("pulseaudio") || !ProgramOnPath("pactl")) return;
    const std::string dir = dir_.path().toStdString();
    const std::string socket = dir + "/native";
    address_ = "unix:" + socket;
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                  "--load=module-null-sink sink_name=vroomtap_test rate=22050",
                  "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                 dir + "/pulse.log", {{"HOME", dir}, {"XDG_RUNTIME_DIR", dir}, {"PULSE_RUNTIME_PATH", dir}});
    // Up once its socket answers; the first start on a machine may take a moment.
    for (int tries = 0; tries < 150 && !ready_; ++tries) {
      ready_ = CommandOutput("pactl -s " + address_ + " info 2>/dev/null").find("Server Name") != std::string::npos;
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  ~PrivateSoundServer() { EndChild(pid_); }
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  bool ready() const { return ready_; }
  const std::string& address() const { return address_; }
  // Whether a program has a stream open on the sink now.
  bool Playing() const {
    return !CommandOutput("pactl -s " + address_ + " list short sink-inputs 2>/dev/null").empty();
  }

 private:
  QTemporaryDir dir_;
  std::string address_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

}  // namespace vroomtap::testing
