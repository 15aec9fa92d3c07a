// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_lookup.h"

#include <cstring>

#include <gtest/gtest.h>

namespace vroomtap {
namespace {

TEST(Fill, PutsEachArgumentInItsPlaceAndLeavesOtherPercentsAlone) {
  EXPECT_EQ(Fill("%1 を保存できませんでした（%2）。", {"rank.dat", "ディスクがいっぱいです"}),
            "rank.dat を保存できませんでした（ディスクがいっぱいです）。");
  // Another language may put the figures in another order.
  EXPECT_EQ(Fill("%2 of %1", {"a", "b"}), "b of a");
  EXPECT_EQ(Fill("%1回（%2%）", {"3", "12.5"}), "3回（12.5%）");
  EXPECT_EQ(Fill("100% %3 %0 %", {"x"}), "100% %3 %0 %");  // no such argument: kept
  EXPECT_EQ(Fill("%1%1", {"%2", "y"}), "%2%2");            // an argument is not read again
}

const char* Upper(const char* context, const char* source) {
  return std::strcmp(context, "Test") == 0 && std::strcmp(source, "はい") == 0 ? "YES" : source;
}

TEST(Tr, GivesTheJapaneseSourceUntilALookupIsInstalled) {
  const char* source = "はい";
  EXPECT_EQ(Tr("Test", source), source);
  InstallTextLookup(Upper);
  EXPECT_STREQ(Tr("Test", source), "YES");
  EXPECT_STREQ(Tr("Other", source), "はい");
  InstallTextLookup(nullptr);
  EXPECT_EQ(Tr("Test", source), source);
}

}  // namespace
}  // namespace vroomtap
