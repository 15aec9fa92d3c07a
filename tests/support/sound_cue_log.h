// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound cues of a scripted run as a table of (tick or key, cue): every short sound,
// the siren going on and off, and every change of the engine's step. The siren's levels
// are kept apart, one a cue that sets it.

#include <ostream>
#include <string>
#include <vector>

#include "core/sound_cues.h"

namespace vroomtap::testing {

struct CueRow {
  std::string when;  // "tick 20", "key 3", ...
  std::string cue;   // a sound's name, "siren on", "siren off", "engine 3", "engine off"
  bool operator==(const CueRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const CueRow& row) {
  return out << "{\"" << row.when << "\", \"" << row.cue << "\"}";
}

class SoundCueLog {
 public:
  void Note(const std::string& when, const SoundCues& cues) {
    for (SoundEffect effect : cues) rows.push_back({when, kSoundEffectNames[static_cast<int>(effect)]});
    if (cues.Siren() != SoundCues::kUnchanged) {
      const bool on = cues.Siren() > 0;
      if (on != sirenOn_) rows.push_back({when, on ? "siren on" : "siren off"});
      sirenOn_ = on;
      sirenLevels.push_back(cues.Siren());
    }
    if (cues.Engine() != SoundCues::kUnchanged && cues.Engine() != engine_) {
      engine_ = cues.Engine();
      rows.push_back({when, engine_ == SoundCues::kEngineOff ? "engine off" : "engine " + std::to_string(engine_)});
    }
  }

  std::vector<CueRow> rows;
  std::vector<int> sirenLevels;

 private:
  bool sirenOn_ = false;
  int engine_ = SoundCues::kEngineOff;
};

}  // namespace vroomtap::testing
