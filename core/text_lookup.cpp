// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_lookup.h"

#include <atomic>

namespace vroomtap {

namespace {

// Keeps the installed lookup in one atomic pointer that Tr reads at each call, while Fill works
// only on the pattern it is handed.
std::atomic<TextLookup> installedLookup{nullptr};

}  // namespace

void InstallTextLookup(TextLookup lookup) { installedLookup.store(lookup); }

const char* Tr(const char* context, const char* source) {
  // Loaded once, so the null test and the call use the same pointer.
  const TextLookup lookup = installedLookup.load();
  return lookup ? lookup(context, source) : source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const size_t index = static_cast<size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
      // Appended text is not scanned again: a %2 inside the first argument stays as it is.
      text += arguments.begin()[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace vroomtap
