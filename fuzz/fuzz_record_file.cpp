// SPDX-License-Identifier: GPL-3.0-or-later
// rank.dat of any content: every token split at white space takes the next of the 48
// values, a number as C's strtof reads it and anything else (a word, an infinity, a NaN,
// a value beyond a float) as 0; the values after the last token keep what they held;
// fewer rows read the same values; what is saved loads back whole, each value as C's
// "%e" would have rounded it.

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "records/record_table.h"
#include "scratch_file.h"

using namespace vroomtap;
using vroomtap::fuzz::Check;

namespace {

constexpr int kValues = kRecordRows * kColumnCount;

// NaN marks a value the file did not supply: the reader never lets one in.
RecordTable Unread() {
  RecordTable table;
  for (auto& column : table.columns) column.fill(std::numeric_limits<float>::quiet_NaN());
  return table;
}

float& Value(RecordTable& table, int n) { return table.At(n % kColumnCount, n / kColumnCount); }

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// How many values were read; checks that they form a prefix, all finite.
int ReadPrefix(RecordTable& table, int limit) {
  int read = 0;
  while (read < kValues && !std::isnan(Value(table, read))) ++read;
  for (int n = 0; n < read; ++n) Check(std::isfinite(Value(table, n)), "values read are finite");
  for (int n = read; n < kValues; ++n) {
    Check(std::isnan(Value(table, n)), "values after the last token keep what they held");
  }
  Check(read <= limit, "no more rows than asked for are read");
  return read;
}

// The file's tokens, split at the white space of the C locale as the reader splits them.
std::vector<std::string> Tokens(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> tokens;
  std::string token;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

// What the token must read as, by strtof: 0 unless strtof takes the whole token as a
// finite number. Nothing is required of a value strtof finds too small for a normal
// float: the reader may read it as 0 or as the nearest subnormal.
std::optional<float> ExpectedValue(const std::string& token) {
  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(token.c_str(), &end);
  if (end != token.c_str() + token.size() || !std::isfinite(value)) return 0.0f;
  if (errno == ERANGE || (value != 0 && std::fabs(value) < FLT_MIN)) return std::nullopt;
  return value;
}

// The value as C's "%e" writes it and strtof reads it back: the reference for a round trip.
float ThroughPercentE(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%e", static_cast<double>(value));
  return std::strtof(text, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDir dir;
  const std::string path = dir.Write("rank.dat", data, size);

  RecordTable table = Unread();
  Check(LoadRecordFile(table, kRecordRows, path).read, "an existing file loads");
  const int read = ReadPrefix(table, kValues);

  // A bad token does not stop reading: every token counts, up to 48.
  const std::vector<std::string> tokens = Tokens(data, size);
  Check(read == std::min<int>(static_cast<int>(tokens.size()), kValues), "every token is read");
  for (int n = 0; n < read; ++n) {
    const std::optional<float> expected = ExpectedValue(tokens[n]);
    if (expected) Check(SameBits(Value(table, n), *expected), "a token reads as strtof or 0");
  }

  // The chart reads 10 rows and the ranking list 14: the same numbers, fewer of them.
  for (int rows : {10, 14}) {
    RecordTable part = Unread();
    LoadRecordFile(part, rows, path);
    const int partRead = ReadPrefix(part, rows * kColumnCount);
    Check(partRead == std::min(read, rows * kColumnCount), "fewer rows read the same prefix");
    for (int n = 0; n < partRead; ++n) {
      Check(SameBits(Value(part, n), Value(table, n)), "fewer rows read the same values");
    }
  }

  // Whatever the table holds (NaN included, which must not reach the file), the saved
  // file is read back whole.
  const std::string saved = dir.Path("saved-rank.dat");
  Check(SaveRecordFile(table, saved).ok(), "the save succeeds");
  RecordTable back = Unread();
  LoadRecordFile(back, kRecordRows, saved);
  Check(ReadPrefix(back, kValues) == kValues, "a saved file holds 48 readable numbers");
  for (int n = 0; n < kValues; ++n) {
    const float expected = n < read ? ThroughPercentE(Value(table, n)) : 0.0f;
    Check(SameBits(Value(back, n), expected), "a value comes back as %e rounds it");
  }
  return 0;
}
