#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <locale>
#include <string>
#include <system_error>

#include "core/safe_file.h"
#include "records/record_table.h"

namespace vroomtap {

namespace {

// One number of rank.dat: the whole token must be a number in the forms C's %e takes
// (decimal or hexadecimal, optional sign). Infinities, NaNs and values beyond the range
// of a float are refused: a NaN would never leave a ranking once in it, and an
// infinity would hold a place for ever. Parsing does not depend on the process locale,
// which a window toolkit may have set to one with a decimal comma.
bool ParseRecordNumber(const std::string& token, float& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  bool negative = false;
  if (first != last && (*first == '+' || *first == '-')) {
    negative = *first == '-';
    ++first;
  }
  if (first == last || *first == '+' || *first == '-') return false;
  std::chars_format format = std::chars_format::general;
  if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
    format = std::chars_format::hex;
    first += 2;
  }
  float parsed = 0;
  auto [end, error] = std::from_chars(first, last, parsed, format);
  if (error != std::errc() || end != last || !std::isfinite(parsed)) return false;
  value = negative ? -parsed : parsed;
  return true;
}

void AppendNumber(std::string& out, float value) {
  // A value the loader would refuse must not go out, or every value after it would be
  // lost at the next start; the table never holds one, but the file must stay readable.
  double widened = std::isfinite(value) ? static_cast<double>(value) : 0.0;
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, widened,
                              std::chars_format::scientific, 6);
  out.append(buffer, result.ptr);
}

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

}  // namespace

bool LoadRecordFile(RecordTable& table, int rows, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.imbue(std::locale::classic());
  const int count = std::clamp(rows, 0, kRecordRows) * kColumnCount;
  std::string token;
  for (int n = 0; n < count; ++n) {
    float value = 0;
    if (!(in >> token) || !ParseRecordNumber(token, value)) break;
    table.At(n % kColumnCount, n / kColumnCount) = value;
  }
  return !in.bad();
}

bool SaveRecordFile(const RecordTable& table, const std::string& path) {
  return WriteFileReplacing(path, FormatRecordFile(table));
}

}  // namespace vroomtap
