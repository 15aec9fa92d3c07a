// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/pending_runs.h"

#include <charconv>
#include <optional>

#include "history/history_time.h"

namespace vroomtap {

namespace {

// Turns runs into tab-separated lines and reads them back. FormatPendingRuns writes each run's
// line, then its trace and keys, passing texts through Escaped so that a tab or line end in them
// cannot split a field or a line. ParsePendingRuns cuts the text at line ends, splits each line
// with Fields and offers it to ReadRun, ReadKey and ReadTrace in turn. These check the first field
// and the field count, so the writers and the readers must change together.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Undoes Escaped in one pass, so an escaped backslash followed by a plain t stays a backslash and
// a t, not a tab. A backslash at the very end, or before a character Escaped never puts there,
// gives nullopt.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (size_t n = 0; n < text.size(); ++n) {
    if (text[n] != '\\') {
      out += text[n];
      continue;
    }
    if (++n == text.size()) return std::nullopt;
    switch (text[n]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Shortest text that reads back as the same double.
std::string Exact(double value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc{} ? std::string(text, end) : "0";
}

// The whole field must be a number: "12x" stops before the end and an empty field has no digits,
// so both fail.
template <typename Number>
bool Read(std::string_view field, Number& value) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc{} && end == field.data() + field.size();
}

bool Read(std::string_view field, std::uint8_t& value, int base) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
  return error == std::errc{} && end == field.data() + field.size();
}

// Empty fields are kept, so a line ending in a tab ends in an empty field. ReadKey needs this,
// since a key without a mean time is written with nothing after its last tab.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// May leave run partly filled when it returns false, so the caller passes a fresh one and ignores
// it on failure.
bool ReadRun(const std::vector<std::string_view>& f, HistoryRun& run) {
  if (f.size() != 12 || f[0] != "run") return false;
  const std::optional<sys_seconds> finishedAt = ParseUtcTimestamp(f[1]);
  const std::optional<RunMode> mode = RunModeFromName(f[2]);
  const std::optional<std::string> outcome = Unescaped(f[10]);
  const std::optional<std::string> setName = Unescaped(f[11]);
  if (!finishedAt || !mode || !outcome || !setName) return false;
  run.finishedAt = *finishedAt;
  run.mode = *mode;
  run.outcome = *outcome;
  run.setName = *setName;
  return Read(f[3], run.level) && Read(f[4], run.points) && Read(f[5], run.speed) && Read(f[6], run.accuracy) &&
         Read(f[7], run.hits) && Read(f[8], run.misses) && Read(f[9], run.durationMs);
}

bool ReadKey(const std::vector<std::string_view>& f, KeyFigure& figure) {
  if (f.size() != 5 || f[0] != "key") return false;
  const std::optional<std::string> name = Unescaped(f[1]);
  const std::optional<char> key = name ? KeyFromName(*name) : std::nullopt;
  if (!key) return false;
  figure.key = *key;
  // An empty mean is valid: the key was never timed, and meanMs stays unset rather than 0.
  if (!f[4].empty()) {
    double meanMs = 0;
    if (!Read(f[4], meanMs)) return false;
    figure.meanMs = meanMs;
  }
  return Read(f[2], figure.hits) && Read(f[3], figure.misses);
}

// A chase's trace: "trace", the length's two percents and every step as two hex digits.
std::string TraceLine(const ChaseTrace& trace) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string steps;
  steps.reserve(trace.steps.size() * 2);
  for (const std::uint8_t step : trace.steps) {
    // High digit first: a step of 43 is 2 * 16 + 11, written "2b".
    steps += kHex[step >> 4];
    steps += kHex[step & 0xF];
  }
  return "trace\t" + std::to_string(trace.distancePercent) + "\t" + std::to_string(trace.timePercent) + "\t" + steps +
         "\n";
}

bool ReadTrace(const std::vector<std::string_view>& f, ChaseTrace& trace) {
  if (f.size() != 4 || f[0] != "trace" || f[3].size() % 2 != 0) return false;
  if (!Read(f[1], trace.distancePercent) || !Read(f[2], trace.timePercent)) return false;
  trace.steps.resize(f[3].size() / 2);
  for (size_t i = 0; i < trace.steps.size(); ++i) {
    if (!Read(f[3].substr(2 * i, 2), trace.steps[i], 16)) return false;
  }
  return true;
}

}  // namespace

std::string FormatPendingRuns(std::span<const HistoryRun> runs) {
  std::string text;
  for (const HistoryRun& run : runs) {
    text += "run\t" + FormatUtcTimestamp(run.finishedAt) + "\t" + RunModeName(run.mode) + "\t" +
            std::to_string(run.level) + "\t" + Exact(run.points) + "\t" + Exact(run.speed) + "\t" +
            Exact(run.accuracy) + "\t" + std::to_string(run.hits) + "\t" + std::to_string(run.misses) + "\t" +
            std::to_string(run.durationMs) + "\t" + Escaped(run.outcome) + "\t" + Escaped(run.setName) + "\n";
    if (run.chase) text += TraceLine(*run.chase);
    for (const KeyFigure& figure : run.keys) {
      text += "key\t" + Escaped(KeyName(figure.key)) + "\t" + std::to_string(figure.hits) + "\t" +
              std::to_string(figure.misses) + "\t" + (figure.meanMs ? Exact(*figure.meanMs) : "") + "\n";
    }
  }
  return text;
}

std::vector<HistoryRun> ParsePendingRuns(std::string_view text) {
  std::vector<HistoryRun> runs;
  HistoryRun run;
  bool inRun = false;
  // Only a line with its line end counts: a file cut short loses the run it cut.
  for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    const std::vector<std::string_view> fields = Fields(text.substr(0, end));
    HistoryRun next;
    KeyFigure figure;
    ChaseTrace trace;
    if (ReadRun(fields, next)) {
      // A new run line shows that the run before it is complete, so it is stored only now.
      if (inRun) runs.push_back(std::move(run));
      run = std::move(next);
      inRun = true;
    } else if (inRun && ReadKey(fields, figure)) {
      run.keys.push_back(figure);
    } else if (inRun && !run.chase && ReadTrace(fields, trace)) {
      run.chase = std::move(trace);
    } else {
      return runs;  // the run being read may lack keys: it is dropped with the rest
    }
  }
  // The run in hand is whole unless the cut line may be one of its keys or its trace.
  constexpr std::string_view kRunLine = "run\t";
  // After the loop, text holds what follows the last line end. If that is empty, "ru" or "run"
  // with its tab and more, the run in hand is kept. If it is "k" or the start of a key line, it
  // may be one of that run's own keys, so the run is dropped. The length check decides which of
  // the two strings has to be the prefix of the other.
  const bool cutInNextRun = text.size() >= kRunLine.size() ? text.starts_with(kRunLine) : kRunLine.starts_with(text);
  if (inRun && cutInNextRun) runs.push_back(std::move(run));
  return runs;
}

}  // namespace vroomtap
