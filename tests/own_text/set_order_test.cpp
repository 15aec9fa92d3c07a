// SPDX-License-Identifier: GPL-3.0-or-later
// How a set is drawn, kept beside it: read back as written, anything else read as the
// default (at random, from the first item), and carried along when the set is renamed
// or deleted.

#include "own_text/set_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "own_text/text_set.h"
#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

using testing::TempDir;

TEST(SetOrder, ReadsWhatItWroteAndTheDefaultForAnythingElse) {
  for (const SetOrder order : {SetOrder{}, SetOrder{true, 0}, SetOrder{true, 239}, SetOrder{false, 12}}) {
    EXPECT_EQ(ParseSetOrder(FormatSetOrder(order)), order) << FormatSetOrder(order);
  }
  // clang-format off
  const struct {
    const char* text;
    SetOrder order;
  } cases[] = {
      {"order text\r\nnext 5\r\n", {true, 5}},  // edited on Windows
      {"", {}},
      {"order text\nnext -3\n", {true, 0}},
      {"order text\nnext 5x\n", {true, 0}},
      {"order text\nnext 99999999999999\n", {true, 0}},
      {"order TEXT\nnext 4", {false, 4}},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ParseSetOrder(c.text), c.order) << c.text;
}

TEST(SetOrder, StartsOverWhenTheSetBecameShorter) {
  EXPECT_EQ(FirstItemInOrder({true, 2}, 3), 2);
  EXPECT_EQ(FirstItemInOrder({true, 3}, 3), 0);
}

TEST(SetOrder, IsKeptBesideTheSetAndGoesWithIt) {
  TempDir dir;
  const std::string at = dir.File("");
  std::string problem;
  ASSERT_TRUE(SaveTextSet("物語", {{"猫", "ねこ", "", ItemMark::None, ""}}, problem, at)) << problem;
  EXPECT_EQ(LoadSetOrder("物語", at), SetOrder{});  // no side file: at random
  ASSERT_TRUE(SaveSetOrder("物語", {true, 7}, problem, at)) << problem;
  EXPECT_EQ(LoadSetOrder("物語", at), (SetOrder{true, 7}));
  EXPECT_EQ(ListTextSets(at), std::vector<std::string>{"物語"});
  // The set file is as it was, so it reads as before.
  EXPECT_EQ(LoadTextSet("物語", DefaultKanaKeyTable(), at).items.size(), 1u);

  ASSERT_TRUE(RenameTextSet("物語", "昔話", problem, at)) << problem;
  EXPECT_EQ(LoadSetOrder("昔話", at), (SetOrder{true, 7}));
  EXPECT_FALSE(std::filesystem::exists(SetOrderPath("物語", at)));
  ASSERT_TRUE(DeleteTextSet("昔話", problem, at)) << problem;
  EXPECT_FALSE(std::filesystem::exists(SetOrderPath("昔話", at)));
  // A set made again under the name starts at random.
  ASSERT_TRUE(SaveTextSet("昔話", {{"猫", "ねこ", "", ItemMark::None, ""}}, problem, at)) << problem;
  EXPECT_EQ(LoadSetOrder("昔話", at), SetOrder{});

  EXPECT_FALSE(SaveSetOrder("../outside", {true, 1}, problem, at));
}

}  // namespace
}  // namespace vroomtap
