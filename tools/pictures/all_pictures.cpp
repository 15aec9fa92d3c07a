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
      {"MYBMP", practiceBackground},
      {"MYBMP2", controlBoard},
      {"MYBMP3", DrawTopBar()},
      {"MYBMP4", DrawPracticeRoad()},
      {"MYBMP5", DrawGameRoad()},
      {"MYBMP6", DrawSpriteSheet()},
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
