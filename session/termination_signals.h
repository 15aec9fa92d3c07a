// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logout, a system shutdown, Ctrl+C in a terminal or the display going away ends the
// program the way closing its window does, so the window's own shutdown writes rank.dat and the history, instead of
// the process dying with this session's runs unsaved.

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace vroomtap {

class TerminationSignals : public QObject {
 public:
  // From now until it goes, SIGTERM, SIGHUP and SIGINT call ended in the event loop
  // (never inside the signal handler), and then every running event loop is left, a
  // modal dialog's included, so the program ends even with a dialog that cannot be
  // closed on screen. When the X server goes, ended is called too, and the process then
  // exits at once (platform/display_loss.h). One at a time in a process.
  explicit TerminationSignals(std::function<void()> ended);
  ~TerminationSignals() override;  // the signals' default actions come back

  // Whether a signal came, even if the event loop has not got to it yet.
  bool received() const;

 private:
  void onSignalled();

  std::function<void()> ended_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vroomtap
