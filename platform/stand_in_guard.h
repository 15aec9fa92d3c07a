// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A process-wide stand-in, such as a test's answerer for the dialogs a command opens deep
// inside a window: put in place for as long as the guard lives, and the one before it
// back when the guard goes.

#include <utility>

namespace vroomtap {

template <class StandIn>
class [[nodiscard]] StandInGuard {
 public:
  StandInGuard(StandIn& slot, StandIn standIn) : slot_(slot), previous_(std::exchange(slot, std::move(standIn))) {}
  ~StandInGuard() { slot_ = std::move(previous_); }
  StandInGuard(const StandInGuard&) = delete;
  StandInGuard& operator=(const StandInGuard&) = delete;

 private:
  StandIn& slot_;
  StandIn previous_;
};

}  // namespace vroomtap
