// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/picture_kit.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/worded_pictures.h"

#include "core/sprite_sheet.h"

#include <QFontMetricsF>

#include <map>

namespace vroomtap::pictures {

namespace {

// Lays the pictures of scale 1 out on one sheet, enlarged and labelled with name and size, and
// adds mock windows put together from the same pictures. DrawContactSheet fills a lookup by name
// and a list of tiles, appends the previews, works out all the places and creates the sheet last,
// when its height is known. The previews fetch pictures with at(), which throws if a name is
// absent, so the list passed in must hold all the names they use at scale 1. The English previews
// use the same painting code with a different lookup.
constexpr int kScale = 2;
constexpr int kContactWidth = 2000;
constexpr int kGap = 24;
constexpr int kLabelHeight = 22;
const QColor kBackdrop(54, 58, 66);

using Library = std::map<QString, QImage>;

// The right and bottom edges are exclusive, as the size is a plain difference. The piece is then
// brought to its shown size without smoothing, so no blended colours arise along its edges.
QImage Cut(const QImage& sheet, Sprite s) {
  const SpriteCut& c = CutOf(s);
  return sheet.copy(c.left, c.top, c.right - c.left, c.bottom - c.top)
      .scaled(c.width, c.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Dark lines along the top and left edges make the panel look slightly sunken.
void WhitePanel(QPainter& p, QRect r, const QColor& c = Qt::white) {
  p.fillRect(r, c);
  p.setPen(QColor(128, 128, 128));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
}

// The practice window as the pictures will meet in it, with a chase in progress.
QImage PracticePreview(const Library& lib, const Fonts& fonts) {
  QImage frame = NewOpaque(740, 420, Qt::black);
  QPainter p(&frame);
  Antialias(p);
  p.drawImage(0, 0, lib.at("practice_background"));
  WhitePanel(p, QRect(16, 16, 449, 89));
  WhitePanel(p, QRect(16, 120, 449, 41));
  WhitePanel(p, QRect(96, 168, 305, 33));
  // Captions and buttons go exactly where DrawCaptions and DrawButtons cut them from the
  // background. At another place a patch of the wrong ground would show around them.
  p.drawImage(48, 210, lib.at("caption/mode.png"));
  p.drawImage(346, 210, lib.at("caption/level.png"));
  p.drawImage(10, 240, lib.at("button/lesson_up.png"));
  // The three kinds of button picture appear side by side here: raised, chosen and pressed.
  p.drawImage(88, 240, lib.at("button/practice_disabled.png"));
  p.drawImage(48, 270, lib.at("button/game_pressed.png"));
  p.drawImage(192, 240, lib.at("button/start_up.png"));
  p.drawImage(328, 240, lib.at("button/level1_up.png"));
  p.drawImage(368, 240, lib.at("button/level2_disabled.png"));
  p.drawImage(408, 240, lib.at("button/level3_up.png"));
  WhitePanel(p, QRect(24, 304, 233, 97));
  const char* names[] = {"points", "speed", "misses", "accuracy"};
  const char* units[] = {"point", "keys_per_min", "keys", "percent"};
  const int rows[] = {8, 29, 51, 72};
  for (int i = 0; i < 4; ++i) {
    // The panel's corner is at 24,304 and the offsets count from there, so the third row lies at y
    // 304 + 51 = 355.
    p.drawImage(24 + 4, 304 + rows[i], lib.at(QString("caption/result_%1.png").arg(names[i])));
    p.drawImage(24 + 172, 304 + rows[i], lib.at(QString("caption/unit_%1.png").arg(units[i])));
    // Sample values where the labels show them.
    const char* values[] = {"315", "186", "4", "97.5"};
    PlainText(p, QRectF(24 + 112, 304 + rows[i], 60, 18), MakeFont(fonts.gothic, 16, true), QString(":  ") + values[i],
              Qt::red, Qt::AlignLeft);
  }
  WhitePanel(p, QRect(312, 280, 145, 129), kChasePanelYellow);
  p.drawImage(312 + 10, 280 + 6, lib.at("caption/chase_speed.png"));
  p.drawImage(312 + 92, 280 + 33, lib.at("caption/unit_kmh.png"));
  p.drawImage(312 + 10, 280 + 56, lib.at("caption/chase_distance.png"));
  p.drawImage(312 + 6, 280 + 105, lib.at("caption/chase_culprit.png"));
  PlainText(p, QRectF(312 + 40, 280 + 28, 49, 25), MakeFont(fonts.gothic, 24, true), "60", Qt::blue);
  PlainText(p, QRectF(312 + 56, 280 + 78, 80, 25), MakeFont(fonts.pgothic, 24, true), "142", Qt::blue, Qt::AlignLeft);
  PlainText(p, QRectF(312 + 60, 280 + 104, 80, 20), MakeFont(fonts.pgothic, 19, true), "走り屋", Qt::red,
            Qt::AlignLeft);
  const QImage& sheet = lib.at("car_sprites");
  // A copy that shares its pixels until it is painted on, so the cars drawn below do not end up in
  // the library's road.
  QImage road = lib.at("practice_road");
  {
    // The inner block ends this painter before the road itself is drawn into the frame.
    QPainter r(&road);
    r.drawImage(95, 120, Cut(sheet, Sprite::FleeingCar));
    r.drawImage(42, 40, Cut(sheet, Sprite::LaneCar2));
    r.drawImage(151, 90, Cut(sheet, Sprite::Oncoming1));
    r.drawImage(199, 300, Cut(sheet, Sprite::Oncoming3));
    r.drawImage(199, 20, Cut(sheet, Sprite::Oncoming2));
    r.drawImage(74, 252, Cut(sheet, Sprite::SteepLeft));
    r.drawImage(95, 360, Cut(sheet, Sprite::LaneCar1));
  }
  // Shows the top left 267 by 420 of the road. It covers the background's last column, 472, and
  // ends at 738, so the frame's last column stays black.
  p.drawImage(472, 0, road, 0, 0, 267, 420);
  return frame;
}

// The game window: top bar, road with traffic and a spin, control board.
QImage GamePreview(const Library& lib) {
  // The height is the board's top at 456 plus its 142 rows.
  QImage frame = NewOpaque(389, 598, QColor(1, 131, 82));
  QPainter p(&frame);
  p.drawImage(0, 0, lib.at("game_top_bar"));
  WhitePanel(p, QRect(128, 7, 233, 20));
  const QImage& sheet = lib.at("car_sprites");
  QImage road = lib.at("game_road");
  {
    QPainter r(&road);
    r.drawImage(104, 150, Cut(sheet, Sprite::FleeingCar));
    r.drawImage(48, 60, Cut(sheet, Sprite::FleeingCarTiltLeft));
    r.drawImage(48, 250, Cut(sheet, Sprite::LaneCar1));
    r.drawImage(168, 40, Cut(sheet, Sprite::Oncoming2));
    r.drawImage(224, 200, Cut(sheet, Sprite::Oncoming3));
    r.drawImage(172, 340, Cut(sheet, Sprite::SlightRight));
    // A spin, drawn the way the game does it: mask with OR, then the picture with AND.
    const QImage mask = Cut(sheet, Sprite::SpinMask1), spin = Cut(sheet, Sprite::Spin1);
    // OR with a white mask pixel turns the road white, and the AND that follows then lets the
    // picture's own colour through. Where the mask is black and the picture white, both steps
    // leave the road as it is. The order matters: with the AND first, the white of the mask would
    // wipe out the picture.
    r.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    r.drawImage(52, 340, mask);
    r.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    r.drawImage(52, 340, spin);
  }
  // The road fills the gap between bar and board: it starts at y 31 and, being 425 high, ends
  // where the board begins at 456.
  p.drawImage(45, 31, road, 0, 0, 300, 425);
  p.drawImage(0, 456, lib.at("game_control_board"));
  const QPoint board(0, 456);
  WhitePanel(p, QRect(board + QPoint(112, 10), QSize(169, 23)));
  WhitePanel(p, QRect(board + QPoint(16, 40), QSize(89, 20)));
  WhitePanel(p, QRect(board + QPoint(288, 40), QSize(89, 20)));
  for (QRect r : {QRect(136, 54, 130, 22), QRect(64, 78, 130, 22), QRect(200, 78, 129, 22), QRect(136, 102, 130, 22)})
    WhitePanel(p, r.translated(board));
  p.drawImage(board + QPoint(24, 20), lib.at("caption/game_speed.png"));
  p.drawImage(board + QPoint(285, 20), lib.at("caption/game_distance.png"));
  p.drawImage(board + QPoint(155, 36), lib.at("caption/game_speed_up.png"));
  p.drawImage(board + QPoint(3, 80), lib.at("caption/game_left.png"));
  p.drawImage(board + QPoint(330, 80), lib.at("caption/game_right.png"));
  p.drawImage(board + QPoint(152, 124), lib.at("caption/game_speed_down.png"));
  p.drawImage(board + QPoint(16, 104), lib.at("button/game_start_up.png"));
  return frame;
}

// The pictures as a window in that language takes them: its own where it has one.
Library InLanguage(const Library& lib, DisplayLanguage language) {
  const QString folder = LanguageFolder(language);
  Library chosen = lib;
  // Without a folder there are no names to replace, and an empty prefix would match all of them.
  if (folder.isEmpty()) return chosen;
  for (const auto& [name, image] : lib) {
    // Cutting off the folder gives the name the previews ask for, so the language's picture takes
    // the place of the common one. Pictures without such a version stay as they are. The loop
    // reads `lib` and writes to `chosen`, so the map being walked does not change.
    if (name.startsWith(folder)) chosen[name.mid(folder.size())] = image;
  }
  return chosen;
}

struct Tile {
  QString label;
  QImage image;  // already at its shown size
};

}  // namespace

QImage DrawContactSheet(const std::vector<Picture>& pictures) {
  const Fonts fonts = LoadFonts();
  const QFont labelFont = MakeFont(fonts.pgothic, 15, true);
  Library lib;
  std::vector<Tile> tiles;
  for (const Picture& picture : pictures) {
    // The previews place pictures by their size at scale 1, so sharper versions stay out of both
    // the lookup and the tiles.
    if (ScaleOf(picture.image) != 1) continue;
    lib[picture.name] = picture.image;
    tiles.push_back(
        {picture.name + QString("  %1x%2").arg(picture.image.width()).arg(picture.image.height()),
         picture.image.scaled(picture.image.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation)});
  }
  // Previews come after the loop because they need the complete lookup. They are shown at their
  // own size, not doubled.
  tiles.push_back({"preview: practice window (1x)", PracticePreview(lib, fonts)});
  tiles.push_back({"preview: game window (1x)", GamePreview(lib)});
  const Library english = InLanguage(lib, DisplayLanguage::English);
  tiles.push_back({"preview: practice window, English (1x)", PracticePreview(english, fonts)});
  tiles.push_back({"preview: game window, English (1x)", GamePreview(english)});

  // Shelf layout: left to right, a new shelf when the row is full.
  std::vector<QPoint> places;
  int x = kGap, y = kGap, shelf = 0;
  for (const Tile& t : tiles) {
    // A small picture can be narrower than its label, so the wider of the two counts and labels do
    // not run into each other.
    const int w = qMax(t.image.width(), int(QFontMetricsF(labelFont).horizontalAdvance(t.label)));
    // A tile 946 wide at x 24 puts the next one at 994, where another of 946 needs 994 + 946 + 24
    // = 1964 and still fits. The second condition keeps a tile too wide for the sheet from leaving
    // an empty shelf above it.
    if (x + w + kGap > kContactWidth && x > kGap) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    places.push_back(QPoint(x, y));
    x += w + kGap;
    // The tallest tile sets the height of its shelf, label included.
    shelf = qMax(shelf, kLabelHeight + t.image.height());
  }
  // The last shelf has not been added to y yet, so its height and a closing gap are added here.
  QImage sheet = NewOpaque(kContactWidth, y + shelf + kGap, kBackdrop);
  QPainter p(&sheet);
  Antialias(p);
  for (size_t i = 0; i < tiles.size(); ++i) {
    PlainText(p, QRectF(places[i].x(), places[i].y(), kContactWidth, kLabelHeight - 4), labelFont, tiles[i].label,
              QColor(236, 236, 236), Qt::AlignLeft);
    p.drawImage(places[i] + QPoint(0, kLabelHeight), tiles[i].image);
  }
  return sheet;
}

}  // namespace vroomtap::pictures
