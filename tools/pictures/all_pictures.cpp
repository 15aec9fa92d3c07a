#include "tools/pictures/backgrounds.h"
#include "tools/pictures/buttons.h"
#include "tools/pictures/captions.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/roads.h"
#include "tools/pictures/sprite_sheet_picture.h"
#include "tools/pictures/title_icon.h"

namespace vroomtap::pictures {

namespace {

void DrawPicturesAt(const Fonts& fonts, int scale, std::vector<Picture>& all) {
  const QImage practiceBackground = DrawPracticeBackground(scale);
  const QImage controlBoard = DrawControlBoard(scale);
  const Picture pictures[] = {
      {"practice_background", practiceBackground},
      {"game_control_board", controlBoard},
      {"game_top_bar", DrawTopBar(scale)},
      {"practice_road", DrawPracticeRoad(scale)},
      {"game_road", DrawGameRoad(scale)},
      {"car_sprites", DrawSpriteSheet(scale)},
      {"title.png", DrawTitle(fonts, scale)},
  };
  all.insert(all.end(), std::begin(pictures), std::end(pictures));
  for (Picture& p : DrawCaptions(fonts, practiceBackground, controlBoard)) all.push_back(std::move(p));
  for (Picture& p : DrawButtons(fonts, practiceBackground, controlBoard)) all.push_back(std::move(p));
}

}  // namespace

std::vector<Picture> DrawAllPictures() {
  const Fonts fonts = LoadFonts();
  std::vector<Picture> all;
  for (int scale : {1, 2}) DrawPicturesAt(fonts, scale, all);
  for (int size : kIconSizes) all.push_back({QString("icon/vroomtap%1.png").arg(size), DrawIcon(size)});
  return all;
}

QString FileNameOf(const Picture& picture) {
  const QString base = picture.name.endsWith(".png") ? picture.name.chopped(4) : picture.name;
  const int scale = ScaleOf(picture.image);
  return scale > 1 ? base + QString("@%1x.png").arg(scale) : base + ".png";
}

}  // namespace vroomtap::pictures
