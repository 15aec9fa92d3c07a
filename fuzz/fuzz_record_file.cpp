// rank.dat of any content: reading takes a prefix of the 48 numbers, all finite, and
// leaves the rest as they were; fewer rows read the same prefix; what is saved loads
// back whole, each value as C's "%e" would have rounded it.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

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

// How many values were read; checks that they form a prefix of finite numbers.
int ReadPrefix(RecordTable& table, int limit) {
  int read = 0;
  while (read < kValues && !std::isnan(Value(table, read))) ++read;
  for (int n = 0; n < read; ++n) Check(std::isfinite(Value(table, n)), "values read are finite");
  for (int n = read; n < kValues; ++n) {
    Check(std::isnan(Value(table, n)), "reading stops at the first unreadable number");
  }
  Check(read <= limit, "no more rows than asked for are read");
  return read;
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
  Check(LoadRecordFile(table, kRecordRows, path), "an existing file loads");
  const int read = ReadPrefix(table, kValues);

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
  Check(SaveRecordFile(table, saved), "the save succeeds");
  RecordTable back = Unread();
  LoadRecordFile(back, kRecordRows, saved);
  Check(ReadPrefix(back, kValues) == kValues, "a saved file holds 48 readable numbers");
  for (int n = 0; n < kValues; ++n) {
    const float expected = n < read ? ThroughPercentE(Value(table, n)) : 0.0f;
    Check(SameBits(Value(back, n), expected), "a value comes back as %e rounds it");
  }
  return 0;
}
