// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <locale>
#include <optional>
#include <string>
#include <system_error>

#include "core/safe_file.h"
#include "records/record_table.h"

namespace vroomtap {

namespace {

// Skips a run of digits (hexadecimal ones when hex) and says how many there were.
int SkipDigits(const char*& at, const char* last, bool hex) {
  int count = 0;
  for (; at != last; ++at, ++count) {
    const unsigned char c = static_cast<unsigned char>(*at);
    const bool digit = c >= '0' && c <= '9';
    const bool hexLetter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit && !(hex && hexLetter)) break;
  }
  return count;
}

// Whether [first, last) is, whole, a number in the forms C's %e takes and strtof reads
// to its end: digits with at most one point and at least one digit, then an optional
// exponent (e for decimal, p for hexadecimal) of one optional sign and at least one
// decimal digit. The sign and "0x" before it are already taken off. std::from_chars
// alone is laxer than that (it reads a hexadecimal "p+-1" as "p-1"), so the form is
// checked here and from_chars only converts.
bool IsWholeNumber(const char* first, const char* last, bool hex) {
  const char* at = first;
  int digits = SkipDigits(at, last, hex);
  if (at != last && *at == '.') {
    ++at;
    digits += SkipDigits(at, last, hex);
  }
  if (digits == 0) return false;
  if (at == last) return true;
  if (*at != (hex ? 'p' : 'e') && *at != (hex ? 'P' : 'E')) return false;
  ++at;
  if (at != last && (*at == '+' || *at == '-')) ++at;
  return SkipDigits(at, last, false) > 0 && at == last;
}

// One number of rank.dat: the whole token must be a number in the forms C's %e takes
// (decimal or hexadecimal, optional sign). Anything else is no number (and reads as 0),
// infinities, NaNs and values beyond the range of a float included: a NaN would never
// leave a ranking once in it, and an infinity would hold a place for ever. Parsing does not depend on the
// process locale, which a window toolkit may have set to one with a decimal comma.
std::optional<float> RecordNumber(const std::string& token) {
  const char* first = token.data();
  const char* last = first + token.size();
  bool negative = false;
  if (first != last && (*first == '+' || *first == '-')) {
    negative = *first == '-';
    ++first;
  }
  const bool hex = last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
  if (hex) first += 2;
  if (!IsWholeNumber(first, last, hex)) return std::nullopt;
  float parsed = 0;
  auto [end, error] = std::from_chars(first, last, parsed, hex ? std::chars_format::hex : std::chars_format::general);
  if (error != std::errc() || end != last || !std::isfinite(parsed)) return std::nullopt;
  return negative ? -parsed : parsed;
}

void AppendNumber(std::string& out, float value) {
  // An infinity or a NaN goes out as the 0 the loader would read it as, so the file
  // holds only numbers; the table never holds one.
  double widened = std::isfinite(value) ? static_cast<double>(value) : 0.0;
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, widened, std::chars_format::scientific, 6);
  out.append(buffer, result.ptr);
}

}  // namespace

std::string FormatRecordFile(const RecordTable& table) {
  std::string out;
  for (int row = 0; row < kRecordRows; ++row) {
    for (int column = 0; column < kColumnCount; ++column) {
      if (column > 0) out += ' ';
      AppendNumber(out, table.At(column, row));
    }
    out += '\n';
  }
  return out;
}

RecordFileRead LoadRecordFile(RecordTable& table, int rows, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {.openError = OpenErrorOf(path)};
  in.imbue(std::locale::classic());
  const int count = std::clamp(rows, 0, kRecordRows) * kColumnCount;
  std::string token;
  int numbers = 0;
  // A bad token still takes its place: skipping it would shift every later value, and
  // stopping at it would lose them, the rankings and the ん setting among them.
  for (int n = 0; n < count && in >> token; ++n) {
    const std::optional<float> number = RecordNumber(token);
    table.At(n % kColumnCount, n / kColumnCount) = number.value_or(0.0f);
    if (number) ++numbers;
  }
  return {!in.bad(), !in.bad() && numbers == count};
}

SaveStatus SaveRecordFile(const RecordTable& table, const std::string& path, const SaveCalls& calls) {
  return WriteFileReplacing(path, FormatRecordFile(table), calls);
}

}  // namespace vroomtap
