// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_figures.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace vroomtap {

namespace {

using namespace std::chrono;

// Works out miss rates, moving averages, practice time per week and key rankings from the values
// passed in, keeping no state between calls. Both rankings go through FirstOf, which filters,
// sorts and cuts a copy, so the caller's totals stay as they were. Their last tie-break compares
// keys as unsigned bytes, which puts 0xA1 after 'z' even where char is signed.
unsigned char Byte(const KeyTotal& total) { return static_cast<unsigned char>(total.key); }

template <typename Before>
std::vector<KeyTotal> FirstOf(std::span<const KeyTotal> totals, std::size_t count, bool (*keep)(const KeyTotal&),
                              Before before) {
  std::vector<KeyTotal> chosen;
  std::copy_if(totals.begin(), totals.end(), std::back_inserter(chosen), keep);
  std::sort(chosen.begin(), chosen.end(), before);
  if (chosen.size() > count) chosen.resize(count);
  return chosen;
}

// iso_encoding runs from 1 for Monday to 7 for Sunday, so a Sunday goes back six days and a Monday
// stays put.
sys_days MondayOf(sys_days day) { return day - days{weekday{day}.iso_encoding() - 1}; }

}  // namespace

double MissRate(std::int64_t hits, std::int64_t misses) {
  const std::int64_t due = hits + misses;
  return due > 0 ? 100.0 * static_cast<double>(misses) / static_cast<double>(due) : 0.0;
}

std::vector<double> MovingAverage(std::span<const double> values, int window) {
  const std::size_t width = static_cast<std::size_t>(std::max(window, 1));
  std::vector<double> averages;
  averages.reserve(values.size());
  double sum = 0;
  for (std::size_t n = 0; n < values.size(); ++n) {
    sum += values[n];
    // With window 3 and values 3, 6, 9, 12, the last sum is 30 - 3 = 27 and its average 9; the
    // first two averages divide by 1 and 2.
    if (n >= width) sum -= values[n - width];
    averages.push_back(sum / static_cast<double>(std::min(n + 1, width)));
  }
  return averages;
}

std::vector<WeekPractice> PracticeTimePerWeek(std::span<const HistoryRun> runs, seconds utcOffset) {
  std::map<sys_days, WeekPractice> weeks;
  for (const HistoryRun& run : runs) {
    // The offset goes in before the cut to days: at +9 hours a run finished on Sunday at 20:00 UTC
    // counts for the week that starts on Monday.
    const sys_days monday = MondayOf(floor<days>(run.finishedAt + utcOffset));
    WeekPractice& week = weeks[monday];
    week.durationMs += run.durationMs;
    ++week.runs;
  }
  std::vector<WeekPractice> result;
  if (weeks.empty()) return result;
  for (sys_days monday = weeks.begin()->first; monday <= weeks.rbegin()->first; monday += days{7}) {
    const auto found = weeks.find(monday);
    WeekPractice week = found != weeks.end() ? found->second : WeekPractice{};
    week.monday = monday;
    // The ISO year is the year of the week's Thursday; week 1 holds the first Thursday.
    const year isoYear = year_month_day{monday + days{3}}.year();
    const sys_days firstThursday = sys_days{isoYear / January / Thursday[1]};
    week.isoYear = static_cast<int>(isoYear);
    // When the week's Thursday is the year's first, the difference is 0 and the week 1; 14 days
    // later it is 14 / 7 + 1 = 3.
    week.isoWeek = static_cast<unsigned>((monday + days{3} - firstThursday).count() / 7 + 1);
    result.push_back(week);
  }
  return result;
}

// Only hits count towards the minimum here: a key with 1 hit and 5 misses is left out, yet
// MostMissedKeys can rank it.
std::vector<KeyTotal> SlowestKeys(std::span<const KeyTotal> totals, std::size_t count) {
  return FirstOf(
      totals, count, [](const KeyTotal& t) { return t.meanMs.has_value() && t.hits >= kRankedSamples; },
      [](const KeyTotal& a, const KeyTotal& b) {
        // The filter has passed only totals with a mean, so both can be dereferenced.
        if (*a.meanMs != *b.meanMs) return *a.meanMs > *b.meanMs;
        if (a.missRate != b.missRate) return a.missRate > b.missRate;
        return Byte(a) < Byte(b);
      });
}

std::vector<KeyTotal> MostMissedKeys(std::span<const KeyTotal> totals, std::size_t count) {
  return FirstOf(
      totals, count, [](const KeyTotal& t) { return t.misses > 0 && t.hits + t.misses >= kRankedSamples; },
      [](const KeyTotal& a, const KeyTotal& b) {
        if (a.misses != b.misses) return a.misses > b.misses;
        if (a.missRate != b.missRate) return a.missRate > b.missRate;
        return Byte(a) < Byte(b);
      });
}

}  // namespace vroomtap
