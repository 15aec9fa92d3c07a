// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/key_timing_collector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vroomtap {
namespace {

// A script of what happens during a run: 'h' key at ms, 'm' expected key, 'r' resume at ms.
struct Event {
  char what;
  char key;
  // Read only for 'h' and 'r'; an 'm' event carries 0 here because OnMiss takes no time.
  std::int64_t ms;
};

struct Case {
  const char* name;
  std::int64_t startMs;
  std::vector<Event> events;
  // Expected in byte order of the key, whatever order the script pressed them in. Each entry holds
  // the key, its hits, its misses and its mean time in ms, the last empty when no press was timed.
  std::vector<KeyFigure> figures;
};

// In the first case k takes 1300 - 1000 = 300 and 1900 - 1400 = 500 ms, a mean of 400. In the idle
// case the 27600 ms wait drops out while its hit stays, so k has 3 hits but a mean of (300 + 200)
// / 2 = 250; a wait of 5000 ms still counts for j.
TEST(KeyTimingCollector, FiguresOfAScriptedRun) {
  // clang-format off
  const Case cases[] = {
      {"each key timed from the previous correct one, the first from the start",
       1000,
       {{'h', 'k', 1300}, {'h', 'a', 1400}, {'h', 'k', 1900}, {'h', 'a', 2000}},
       {{'a', 2, 0, 100.0}, {'k', 2, 0, 400.0}}},
      {"a miss counts for the expected key and the time runs on to the correct press",
       0,
       {{'h', 's', 100}, {'m', 'h', 0}, {'m', 'h', 0}, {'h', 'h', 900}},
       {{'h', 1, 2, 800.0}, {'s', 1, 0, 100.0}}},
      {"a key only ever missed has no time", 0, {{'m', 'q', 0}}, {{'q', 0, 1, std::nullopt}}},
      {"after a pause the next key is timed from the resumption",
       0,
       {{'h', 'n', 200}, {'r', 0, 10000}, {'h', 'n', 10250}},
       {{'n', 2, 0, 225.0}}},
      {"an idle wait before a key is left out of its time; the hit counts, and the next key is timed from it",
       0,
       {{'h', 'k', 300}, {'h', 'k', 27900}, {'h', 'k', 28100}, {'h', 'j', 33100}},
       {{'j', 1, 0, 5000.0}, {'k', 3, 0, 250.0}}},
      {"a clock stepping back counts as no time, not as less than none",
       5000,
       {{'h', 'a', 4000}, {'h', 'a', 4100}},
       {{'a', 2, 0, 50.0}}},
      {"every byte has its own slot, in byte order",
       0,
       {{'h', static_cast<char>(0xB1), 10}, {'h', '\0', 30}, {'h', ',', 60}, {'h', static_cast<char>(0xFF), 100}},
       {{'\0', 1, 0, 20.0},
        {',', 1, 0, 30.0},
        {static_cast<char>(0xB1), 1, 0, 10.0},
        {static_cast<char>(0xFF), 1, 0, 40.0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new collector for each case, so that no case depends on StartRun clearing the one before.
    KeyTimingCollector collector;
    collector.StartRun(c.startMs);
    for (const Event& e : c.events) {
      if (e.what == 'h') collector.OnHit(e.key, e.ms);
      if (e.what == 'm') collector.OnMiss(e.key);
      if (e.what == 'r') collector.Resume(e.ms);
    }
    // Compares the whole list, so an extra key or a wrong order fails as well as a wrong figure.
    EXPECT_EQ(collector.Figures(), c.figures) << c.name;
  }
}

TEST(KeyTimingCollector, StartRunForgetsThePreviousRun) {
  KeyTimingCollector collector;
  collector.StartRun(0);
  collector.OnHit('a', 500);
  collector.OnMiss('b');
  // The second start must drop both the totals and the time of the last press: c is timed from
  // 1000, giving 200 ms, not from a's press at 500, which would give 700.
  collector.StartRun(1000);
  collector.OnHit('c', 1200);
  EXPECT_EQ(collector.Figures(), (std::vector<KeyFigure>{{'c', 1, 0, 200.0}}));
}

}  // namespace
}  // namespace vroomtap
