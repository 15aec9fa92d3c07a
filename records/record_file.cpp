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
  if (first == last || *first == '+' || *first == '-') return std::nullopt;
  std::chars_format format = std::chars_format::general;
  if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
    format = std::chars_format::hex;
    first += 2;
    if (*first == '+' || *first == '-') return std::nullopt;  // from_chars would take a second sign
  }
  float parsed = 0;
  auto [end, error] = std::from_chars(first, last, parsed, format);
  if (error != std::errc() || end != last || !std::isfinite(parsed)) return std::nullopt;
  return negative ? -parsed : parsed;
}

void AppendNumber(std::string& out, float value) {
  // An infinity or a NaN goes out as the 0 the loader would read it as, so the file
  // holds only numbers; the table never holds one.
  double widened = std::isfinite(value) ? static_cast<double>(value) : 0.0;
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, widened,
                              std::chars_format::scientific, 6);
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
  if (!in) return {};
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
