#include "tools/pictures/backgrounds.h"
#include "tools/pictures/buttons.h"
#include "tools/pictures/captions.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/roads.h"
#include "tools/pictures/sprite_sheet_picture.h"
#include "tools/pictures/title_icon.h"

namespace vroomtap::pictures {

std::vector<Picture> DrawAllPictures() {
  const Fonts fonts = LoadFonts();
  const QImage practiceBackground = DrawPracticeBackground();
  const QImage controlBoard = DrawControlBoard();
  std::vector<Picture> all = {
      {"practice_background", practiceBackground},
      {"game_control_board", controlBoard},
      {"game_top_bar", DrawTopBar()},
      {"practice_road", DrawPracticeRoad()},
      {"game_road", DrawGameRoad()},
      {"car_sprites", DrawSpriteSheet()},
      {"title.png", DrawTitle(fonts)},
  };
  for (int size : {32, 64, 128, 256})
    all.push_back({QString("icon/vroomtap%1.png").arg(size), DrawIcon(size)});
  for (Picture& p : DrawCaptions(fonts, practiceBackground, controlBoard)) all.push_back(std::move(p));
  for (Picture& p : DrawButtons(fonts, practiceBackground, controlBoard)) all.push_back(std::move(p));
  return all;
}

QString FileNameOf(const QString& resourceName) {
  return resourceName.endsWith(".png") ? resourceName : resourceName + ".png";
}

}  // namespace vroomtap::pictures
