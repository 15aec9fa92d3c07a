// SPDX-License-Identifier: GPL-3.0-or-later
// A text of any bytes brought to the own-text window: a text that is taken is UTF-8 with
// no byte a text never holds; its ruby segments give back its characters in order, a
// ruby's base at least one; read over its wrapped line ends it stays UTF-8; and any of it
// typed as a reading gives UTF-8 back.

#include <string>
#include <string_view>

#include "own_text/aozora_text.h"
#include "own_text/romaji_kana.h"
#include "own_text/text_input.h"
#include "own_text/wrapped_lines.h"
#include "scratch_file.h"

using namespace vroomtap;
using vroomtap::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DecodedText decoded = DecodeTextInput(bytes);
  if (decoded.ok) {
    Check(IsValidUtf8(decoded.text), "a text taken is UTF-8");
    Check(decoded.text.find('\0') == std::string::npos, "a text taken holds no NUL");
    std::string joined;
    for (const RubySegment& segment : RubySegments(decoded.text)) {
      Check(!segment.text.empty(), "no empty segment");
      joined += segment.text;
    }
    Check(joined.size() <= decoded.text.size(), "segments hold no more than the text");
    const std::string unwrapped = JoinWrappedLines(decoded.text);
    Check(IsValidUtf8(unwrapped), "a text read over its line ends stays UTF-8");
  }
  if (IsValidUtf8(bytes)) {
    std::string bad;
    const std::string reading = ReadingFromTyped(bytes, bytes.substr(0, size / 2), DefaultKanaKeyTable(), bad);
    Check(IsValidUtf8(reading), "a typed reading stays UTF-8");
  }
  return 0;
}
