// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures at 1x and 2x: sizes, the seamless road, the sprite sheet and the
// spin masks, and that the committed files are what the generator draws.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "core/sprite_sheet.h"
#include "platform/bitmap_resources.h"
#include "platform/canvas.h"
#include "platform/road_renderer.h"
#include "tools/pictures/pictures.h"
#include "tests/support/test_colours.h"

namespace vroomtap {
namespace {

using testing::kBlack;
using testing::kWhite;

// The application comes from the ui_tests environment (platform_app_test.cpp).
class Pictures : public ::testing::Test {};

constexpr int kScales[] = {1, 2};

// A sprite as the windows cut it, at the sheet's scale.
QImage Cut(const QImage& sheet, Sprite s) { return CutSprites(sheet)[static_cast<int>(s)]; }

QRgb AsphaltOfGameRoad() { return LoadBitmapResource("game_road", 1).pixel(60, 0); }

TEST_F(Pictures, EveryPictureLoadsAtItsSize) {
  // clang-format off
  const struct {
    const char* name;
    int width, height;
  } cases[] = {
      {"practice_background", 473, 420},          {"game_control_board", 389, 142},
      {"game_top_bar", 389, 33},          {"practice_road", 270, 450},
      {"game_road", 300, 450},         {"car_sprites", 210, 300},
      {"title.png", 300, 80},       {"caption/mode.png", 70, 20},
      {"caption/level.png", 60, 20},
      {"caption/result_points.png", 100, 18},   {"caption/result_speed.png", 100, 18},
      {"caption/result_misses.png", 100, 18},   {"caption/result_accuracy.png", 100, 18},
      {"caption/unit_point.png", 56, 18},       {"caption/unit_keys_per_min.png", 56, 18},
      {"caption/unit_keys.png", 56, 18},        {"caption/unit_percent.png", 56, 18},
      {"caption/chase_speed.png", 125, 20},     {"caption/unit_kmh.png", 40, 18},
      {"caption/chase_distance.png", 125, 20},  {"caption/chase_culprit.png", 52, 20},
      {"caption/game_speed.png", 71, 14},       {"caption/game_distance.png", 99, 14},
      {"caption/game_speed_up.png", 85, 14},    {"caption/game_left.png", 57, 14},
      {"caption/game_right.png", 57, 14},       {"caption/game_speed_down.png", 99, 14},
  };
  // clang-format on
  for (const int scale : kScales) {
    for (const auto& c : cases) {
      const QImage image = LoadBitmapResource(c.name, scale);
      EXPECT_EQ(image.size(), QSize(c.width, c.height) * scale) << c.name << " at " << scale;
      // A 2x picture shows at the 1x picture's size.
      EXPECT_EQ(image.devicePixelRatio(), scale) << c.name;
      // Opaque pictures come as plain 32-bit pixels, ready for OR and AND.
      EXPECT_EQ(image.format(), QImage::Format_RGB32) << c.name;
    }
    EXPECT_TRUE(LoadBitmapResource("no_such_picture", scale).isNull());
  }
  for (int size : kWindowIconSizes) {
    const QImage icon = LoadBitmapResource(QString("icon/vroomtap%1.png").arg(size), 1);
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel()) << size;
  }
}

TEST_F(Pictures, ButtonsHaveThreeDistinctPicturesOfTheirSize) {
  // clang-format off
  // clang-format off
  const struct {
    const char* name;
    int width, height;
  } cases[] = {
      {"button/lesson", 70, 27}, {"button/practice", 70, 27}, {"button/game", 70, 27},
      {"button/start", 98, 33},  {"button/level1", 27, 27},   {"button/level2", 27, 27},
      {"button/level3", 27, 27}, {"button/game_start", 76, 28},
  };
  // clang-format on
  for (const auto& c : cases) {
    const ButtonGlyphs glyphs = LoadButtonGlyphs(c.name);
    // At the screen's scale, shown at the 1x size.
    const QSize size(c.width, c.height);
    EXPECT_EQ(glyphs.up.deviceIndependentSize().toSize(), size) << c.name;
    EXPECT_EQ(glyphs.disabled.deviceIndependentSize().toSize(), size) << c.name;
    EXPECT_EQ(glyphs.pressed.deviceIndependentSize().toSize(), size) << c.name;
    EXPECT_EQ(glyphs.up.size(), size * PictureScale()) << c.name;
    const QImage up = glyphs.up.toImage(), disabled = glyphs.disabled.toImage(), pressed = glyphs.pressed.toImage();
    EXPECT_NE(up, disabled) << c.name;
    EXPECT_NE(up, pressed) << c.name;
    EXPECT_NE(disabled, pressed) << c.name;
  }
}

// The scroll brings copies of rows 0..48 in at the top, so both roads must repeat every 49
// rows or a seam runs down the screen.
// At 2x the period is 98 device rows, the scroll's at that scale.
TEST_F(Pictures, RoadsRepeatEvery49Rows) {
  for (const int scale : kScales) {
    for (const char* name : {"practice_road", "game_road"}) {
      const QImage road = LoadBitmapResource(name, scale);
      const int period = 49 * scale;
      ASSERT_EQ(road.height(), 450 * scale) << name;
      int differing = 0;
      for (int y = 0; y + period < road.height(); ++y)
        for (int x = 0; x < road.width(); ++x)
          if (road.pixel(x, y) != road.pixel(x, y + period)) ++differing;
      EXPECT_EQ(differing, 0) << name << " at " << scale;
    }
  }
}

enum class Column { Verge, EdgeLine, Asphalt, Dashed, CentreLine };

// Every column of a kind holds what that kind must hold, in all 450 rows; from and to are
// 1x columns, each as many device columns as the road's scale.
void ExpectColumns(const QImage& road, int from, int to, Column kind, QRgb asphalt) {
  const int scale = static_cast<int>(road.devicePixelRatio());
  for (int x = from * scale; x < (to + 1) * scale; ++x) {
    int asphaltRows = 0, otherRows = 0;
    QRgb other = 0;
    bool oneOtherColour = true;
    for (int y = 0; y < road.height(); ++y) {
      const QRgb c = road.pixel(x, y);
      if (c == asphalt) {
        ++asphaltRows;
        continue;
      }
      if (otherRows++ == 0) other = c;
      if (c != other) oneOtherColour = false;
    }
    switch (kind) {
      case Column::Asphalt: EXPECT_EQ(otherRows, 0) << "column " << x; break;
      case Column::EdgeLine:
      case Column::CentreLine:
        EXPECT_EQ(asphaltRows, 0) << "column " << x;
        EXPECT_TRUE(oneOtherColour) << "column " << x;
        break;
      case Column::Dashed:
        EXPECT_GT(asphaltRows, 0) << "column " << x;
        EXPECT_GT(otherRows, 0) << "column " << x;
        EXPECT_TRUE(oneOtherColour) << "column " << x;
        break;
      case Column::Verge: EXPECT_EQ(asphaltRows, 0) << "column " << x; break;
    }
  }
}

TEST_F(Pictures, GameRoadLinesAndLanesLieInTheirColumns) {
  for (const int scale : kScales) {
    const QImage road = LoadBitmapResource("game_road", scale);
    const QRgb asphalt = AsphaltOfGameRoad();
    // clang-format off
    const struct {
      int from, to;
      Column kind;
    } cases[] = {
        {0, 29, Column::Verge},        {30, 34, Column::EdgeLine},  {35, 91, Column::Asphalt},
        {92, 95, Column::Dashed},      {96, 145, Column::Asphalt},  {146, 149, Column::CentreLine},
        {150, 207, Column::Asphalt},   {208, 211, Column::Dashed},  {212, 265, Column::Asphalt},
        {266, 270, Column::EdgeLine},  {271, 299, Column::Verge},
    };
    // clang-format on
    for (const auto& c : cases) ExpectColumns(road, c.from, c.to, c.kind, asphalt);
    EXPECT_EQ(road.pixel(30 * scale, 0), road.pixel(270 * scale, 0));
    EXPECT_NE(road.pixel(30 * scale, 0), road.pixel(146 * scale, 0));
  }
}

TEST_F(Pictures, PracticeRoadIsBareAsphaltWhereTheCarsDrive) {
  for (const int scale : kScales) {
    const QImage road = LoadBitmapResource("practice_road", scale);
    const QRgb asphalt = AsphaltOfGameRoad();
    // Lanes of cars 27 wide at x 42 and 48, 95, 151 and 199.
    for (auto [from, to] : {std::pair{42, 74}, {95, 121}, {151, 177}, {199, 225}})
      ExpectColumns(road, from, to, Column::Asphalt, asphalt);
  }
}

enum class Hue { Blue, Dark, Red, Yellow, Green };

bool IsHue(QRgb c, Hue hue) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  switch (hue) {
    case Hue::Blue: return b > r + 60 && b > g + 30;
    case Hue::Dark: return r < 64 && g < 64 && b < 72;
    case Hue::Red: return r > 150 && g < 80 && b < 80;
    case Hue::Yellow: return r > 180 && g > 140 && b < 90;
    case Hue::Green: return g > r + 50 && g > b + 40;
  }
  return false;
}

bool IsHeadlight(QRgb c) { return qRed(c) >= 248 && qGreen(c) >= 238 && qBlue(c) >= 180 && qBlue(c) <= 230; }

// Opaque sprites stand on the road: asphalt around a car of the right colour, its
// headlights at the end it drives towards (leaning the way it turns).
TEST_F(Pictures, OpaqueSpritesHoldTheirCarOnAsphalt) {
  for (const int scale : kScales) {
    const QImage sheet = LoadBitmapResource("car_sprites", scale);
    const QRgb asphalt = AsphaltOfGameRoad();
    enum Facing { Up, Down, UpLeft, UpRight };
    const struct {
      Sprite sprite;
      Hue body;
      Facing facing;
    } cases[] = {
        {Sprite::Player, Hue::Blue, Up},
        {Sprite::FleeingCar, Hue::Dark, Up},
        {Sprite::LaneCar1, Hue::Red, Up},
        {Sprite::LaneCar2, Hue::Yellow, Up},
        {Sprite::Oncoming1, Hue::Red, Down},
        {Sprite::Oncoming2, Hue::Yellow, Down},
        {Sprite::Oncoming3, Hue::Green, Down},
        {Sprite::SteepRight, Hue::Blue, UpRight},
        {Sprite::SteepLeft, Hue::Blue, UpLeft},
        {Sprite::SlightLeft, Hue::Blue, UpLeft},
        {Sprite::SlightRight, Hue::Blue, UpRight},
        {Sprite::FleeingCarTiltRight, Hue::Dark, UpRight},
        {Sprite::FleeingCarTiltLeft, Hue::Dark, UpLeft},
    };
    // clang-format on
    for (const auto& c : cases) {
      const QImage sprite = Cut(sheet, c.sprite);
      const int index = static_cast<int>(c.sprite);
      const int w = sprite.width(), h = sprite.height();
      for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_EQ(sprite.pixel(corner), asphalt) << "sprite " << index << " at " << scale;
      int car = 0, body = 0, lightsTop = 0, lightsBottom = 0, lightsLeanX = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const QRgb p = sprite.pixel(x, y);
          car += p != asphalt;
          body += IsHue(p, c.body);
          if (IsHeadlight(p)) {
            (y < h / 2 ? lightsTop : lightsBottom)++;
            lightsLeanX += 2 * x - (w - 1);
          }
        }
      EXPECT_GT(car, w * h * 4 / 10) << "sprite " << index;
      EXPECT_GT(body, w * h / 6) << "sprite " << index;
      if (c.facing == Down) {
        EXPECT_GT(lightsBottom, lightsTop) << "sprite " << index;
      } else {
        EXPECT_GT(lightsTop, lightsBottom) << "sprite " << index;
      }
      if (c.facing == UpLeft) {
        EXPECT_LT(lightsLeanX, 0) << "sprite " << index;
      } else if (c.facing == UpRight) {
        EXPECT_GT(lightsLeanX, 0) << "sprite " << index;
      }
    }
  }
}

// The game draws a spin as its mask with OR (the car's area turns white), then the picture
// with AND (white keeps the road, the car's pixels replace the white). Done on the road,
// that must leave the road untouched outside the car and show the picture inside it, with
// no fringe: at 2x too, where the car is drawn at 2x and the mask made from it. The front
// (the headlights) points the way the quarter turn says.
TEST_F(Pictures, SpinMasksPutTheSpinningCarOnTheRoad) {
  // clang-format off
  const struct {
    Sprite picture, mask;
    int frontX, frontY;  // signs of the front's offset from the centre
  } cases[] = {
      {Sprite::Spin0, Sprite::SpinMask0, +1, -1},
      {Sprite::Spin1, Sprite::SpinMask1, +1, +1},
      {Sprite::Spin2, Sprite::SpinMask2, -1, +1},
      {Sprite::Spin3, Sprite::SpinMask3, -1, -1},
  };
  // clang-format on
  for (const int scale : kScales) {
    const QImage sheet = LoadBitmapResource("car_sprites", scale);
    const QImage road = LoadBitmapResource("game_road", scale);
    const int size = 51 * scale;
    for (const auto& c : cases) {
      const int index = static_cast<int>(c.picture);
      const QImage picture = Cut(sheet, c.picture), mask = Cut(sheet, c.mask);
      ASSERT_EQ(mask.size(), QSize(size, size));
      const QPoint place = QPoint(112, 340) * scale;
      QImage frame = road.copy();
      DrawImage(frame, place.x(), place.y(), mask, RasterOp::Or);
      DrawImage(frame, place.x(), place.y(), picture, RasterOp::And);
      int shape = 0, notBlackOrWhite = 0, wrong = 0;
      double frontX = 0, frontY = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const QRgb m = mask.pixel(x, y);
          const QRgb shown = frame.pixel(place.x() + x, place.y() + y);
          const QRgb under = road.pixel(place.x() + x, place.y() + y);
          notBlackOrWhite += m != kBlack && m != kWhite;
          if (m == kWhite) {
            ++shape;
            wrong += shown != picture.pixel(x, y);
          } else {
            wrong += shown != under;
          }
          if (m == kWhite && IsHeadlight(picture.pixel(x, y))) {
            frontX += x - (size - 1) / 2.0;
            frontY += y - (size - 1) / 2.0;
          }
        }
      EXPECT_EQ(notBlackOrWhite, 0) << "spin " << index << " at " << scale;
      EXPECT_EQ(wrong, 0) << "spin " << index << " at " << scale;
      EXPECT_GT(shape, 600 * scale * scale) << "spin " << index << " at " << scale;
      EXPECT_LT(shape, size * size / 2) << "spin " << index << " at " << scale;
      EXPECT_GT(frontX * c.frontX, 0) << "spin " << index << " at " << scale;
      EXPECT_GT(frontY * c.frontY, 0) << "spin " << index << " at " << scale;
    }
  }
}

// In English the loaders take the English picture where there is one, of the Japanese
// one's size, and the Japanese one where the words are the same; back in Japanese, the
// Japanese ones again.
TEST_F(Pictures, EnglishPicturesStandInForTheJapaneseOnesWhereThereAreAny) {
  // clang-format off
  const struct {
    const char* name;
    bool ownEnglish;
  } cases[] = {
      {"button/lesson_up.png", true},         {"button/practice_disabled.png", true},
      {"caption/result_points.png", true},    {"caption/unit_keys_per_min.png", true},
      {"caption/chase_culprit.png", true},    {"caption/game_distance.png", true},
      {"button/start_up.png", false},         {"caption/mode.png", false},
      {"caption/game_speed_up.png", false},   {"practice_background", false},
  };
  // clang-format on
  for (const int scale : kScales) {
    for (const auto& c : cases) {
      const QString name = QString::fromLatin1(c.name);
      const QImage japanese = LoadBitmapResource(name, scale);
      UsePictureLanguage(DisplayLanguage::English);
      const QImage english = LoadBitmapResource(name, scale);
      UsePictureLanguage(DisplayLanguage::Japanese);
      ASSERT_FALSE(english.isNull()) << c.name;
      EXPECT_EQ(english.size(), japanese.size()) << c.name << " at " << scale;
      EXPECT_EQ(english.devicePixelRatio(), japanese.devicePixelRatio()) << c.name;
      EXPECT_EQ(english != japanese, c.ownEnglish) << c.name << " at " << scale;
      EXPECT_EQ(LoadBitmapResource(name, scale), japanese) << c.name << " back in Japanese";
    }
  }
  UsePictureLanguage(DisplayLanguage::English);
  EXPECT_TRUE(LoadBitmapResource("no_such_picture", 1).isNull());
  UsePictureLanguage(DisplayLanguage::Japanese);
}

// The generator draws the same pixels every time, and the committed pictures are its
// current output (a generator change without a regeneration fails here): the program's
// pictures as the program loads them, at their scale; the icon sizes that are only
// installed, from their files.
TEST_F(Pictures, CommittedPicturesAreTheGeneratorsOutput) {
  const auto first = pictures::DrawAllPictures();
  const auto second = pictures::DrawAllPictures();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    const pictures::Picture& picture = first[i];
    const std::string name = pictures::FileNameOf(picture).toStdString();
    EXPECT_EQ(picture.image, second[i].image) << name;
    const int scale = static_cast<int>(picture.image.devicePixelRatio());
    QImage committed = LoadBitmapResource(picture.name, scale);
    if (committed.isNull() && picture.name.startsWith("icon/")) {
      committed = QImage(QString(VROOMTAP_SOURCE_DIR "/resources/pictures/") + pictures::FileNameOf(picture));
    }
    ASSERT_FALSE(committed.isNull()) << name << " is neither among the resources nor an icon file";
    EXPECT_EQ(picture.image.convertToFormat(committed.format()), committed) << name;
  }
}

}  // namespace
}  // namespace vroomtap
