// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analyzer the own-text tests share: MeCab with the installed IPA dictionary and our
// own words, opened once (opening it reads a 50 MB dictionary).

#include <memory>
#include <string>

#include "own_text/mecab_analyzer.h"

namespace vroomtap::testing {

inline MecabAnalyzer& SharedAnalyzer() {
  static const std::unique_ptr<MecabAnalyzer> analyzer = [] {
    std::string problem;
    auto opened = MecabAnalyzer::Open(kIpaDictionaryDir, FindOwnWordDictionary(), problem);
    if (!opened) throw std::runtime_error(problem);
    return opened;
  }();
  return *analyzer;
}

}  // namespace vroomtap::testing
