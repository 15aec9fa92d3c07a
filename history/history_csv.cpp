// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_csv.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/safe_file.h"
#include "history/history_time.h"

namespace vroomtap {

namespace {

constexpr const char* kLineEnd = "\r\n";

template <typename Number>
std::string NumberText(Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Fixed notation rounded to decimals, trailing zeros dropped: the figures were floats
// once, and their noise ("162.7118682861328") means nothing to a reader.
std::string FixedText(double value, int decimals) {
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

// A figure as the windows show it, with one decimal more: two below 1000, one from there
// up, where the windows show whole numbers.
int FigureDecimals(double value) { return std::fabs(value) < 1000 ? 2 : 1; }

std::string FigureText(double value) { return FixedText(value, FigureDecimals(value)); }

// Accuracy is cut, not rounded, as its label is, so that 100 still means no miss; cut
// after rounding to four decimals, so a float's 96.7 is not cut below itself.
std::string AccuracyText(double value) {
  const double scale = std::pow(10.0, FigureDecimals(value));
  return FixedText(std::trunc(std::round(value * 1e4) / 1e4 * scale) / scale, FigureDecimals(value));
}

// The fields every row starts with, for the run it belongs to.
void WriteRunStart(std::ostream& out, const HistoryRun& run) {
  out << NumberText(run.id) << ',' << FormatUtcTimestamp(run.finishedAt) << ',' << RunModeName(run.mode);
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void WriteRunsCsv(std::ostream& out, std::span<const HistoryRun> runs) {
  out << "id,finished_at,mode,level,points,speed,accuracy,hits,misses,duration_ms,outcome" << kLineEnd;
  for (const HistoryRun& run : runs) {
    WriteRunStart(out, run);
    out << ',' << NumberText(run.level) << ',' << FigureText(run.points) << ',' << FigureText(run.speed) << ','
        << AccuracyText(run.accuracy) << ',' << NumberText(run.hits) << ',' << NumberText(run.misses) << ','
        << NumberText(run.durationMs) << ',' << CsvField(run.outcome) << kLineEnd;
  }
}

void WriteKeyFiguresCsv(std::ostream& out, std::span<const HistoryRun> runs) {
  out << "run_id,finished_at,mode,key,hits,misses,mean_ms" << kLineEnd;
  for (const HistoryRun& run : runs) {
    for (const KeyFigure& figure : run.keys) {
      WriteRunStart(out, run);
      out << ',' << CsvField(KeyName(figure.key)) << ',' << NumberText(figure.hits) << ',' << NumberText(figure.misses)
          << ',' << (figure.meanMs ? FixedText(*figure.meanMs, 1) : "") << kLineEnd;
    }
  }
}

std::string KeyFiguresCsvPath(const std::string& runsPath) {
  std::filesystem::path path(runsPath);
  const std::string extension = path.has_extension() ? path.extension().string() : ".csv";
  path.replace_filename(path.stem().string() + "-keys" + extension);
  return path.string();
}

HistoryStatus SaveHistoryCsv(const std::string& runsPath, std::span<const HistoryRun> runs) {
  std::ostringstream runsText;
  WriteRunsCsv(runsText, runs);
  std::ostringstream keysText;
  WriteKeyFiguresCsv(keysText, runs);
  const std::string keysPath = KeyFiguresCsvPath(runsPath);
  if (!WriteFileReplacing(runsPath, runsText.str())) {
    return MakeHistoryStatus(HistoryOperation::Export, HistoryCause::Failed, "cannot write " + runsPath);
  }
  if (!WriteFileReplacing(keysPath, keysText.str())) {
    return MakeHistoryStatus(HistoryOperation::Export, HistoryCause::Failed, "cannot write " + keysPath);
  }
  return {};
}

}  // namespace vroomtap
