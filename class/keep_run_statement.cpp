// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/keep_run_statement.h"

#include <charconv>
#include <cstdio>
#include <fstream>

#include "history/history_time.h"

namespace vroomtap {

namespace {

// The shortest text that reads back as the same double.
std::string Number(double value) {
  // The shortest form of a double takes at most 24 characters, so the buffer holds any value;
  // to_chars writes no terminating zero, hence the string built from the end pointer.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Elements go in unquoted, so each must return a plain number or the bare word NULL, which
// PostgreSQL reads as a null element: {120,NULL,95.5}.
template <typename Each>
std::string NumberArrayLiteral(const std::vector<KeyFigure>& keys, Each each) {
  std::string literal = "{";
  for (const KeyFigure& key : keys) {
    // Longer than the opening brace means an element came before; this holds because each returns
    // no empty text.
    if (literal.size() > 1) literal += ',';
    literal += each(key);
  }
  return literal + "}";
}

}  // namespace

std::string TextArrayLiteral(const std::vector<std::string>& elements) {
  std::string literal = "{";
  for (const std::string& element : elements) {
    if (literal.size() > 1) literal += ',';
    literal += '"';
    for (char c : element) {
      // Inside the quotes only these two characters need a backslash: the key " becomes "\"",
      // while a comma or brace stays as it is.
      if (c == '"' || c == '\\') literal += '\\';
      literal += c;
    }
    literal += '"';
  }
  return literal + "}";
}

// The order here is that of $1 to $16 in kKeepRunStatement. The last four arrays all walk
// run.keys, so one index means the same key in each.
std::array<std::string, kKeepRunParameterCount> KeepRunParameters(std::string_view uploadId, const HistoryRun& run) {
  std::vector<std::string> keyNames;
  for (const KeyFigure& key : run.keys) keyNames.push_back(KeyName(key.key));
  return {std::string(uploadId),
          FormatUtcTimestamp(run.finishedAt),
          RunModeName(run.mode),
          std::to_string(run.level),
          Number(run.points),
          Number(run.speed),
          Number(run.accuracy),
          std::to_string(run.hits),
          std::to_string(run.misses),
          std::to_string(run.durationMs),
          run.outcome,
          run.setName,
          TextArrayLiteral(keyNames),
          NumberArrayLiteral(run.keys, [](const KeyFigure& k) { return std::to_string(k.hits); }),
          NumberArrayLiteral(run.keys, [](const KeyFigure& k) { return std::to_string(k.misses); }),
          NumberArrayLiteral(run.keys,
                             [](const KeyFigure& k) { return k.meanMs ? Number(*k.meanMs) : std::string("NULL"); })};
}

std::string RandomUuid() {
  unsigned char bytes[16];
  std::ifstream urandom("/dev/urandom", std::ios::binary);
  // A failed or short read gives an empty string, not a UUID made of unset bytes.
  if (!urandom.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return {};
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the RFC 4122 variant
  std::string text;
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping of hex digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    text += hex;
  }
  return text;
}

}  // namespace vroomtap
