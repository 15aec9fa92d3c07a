// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/backgrounds.h"
#include "tools/pictures/buttons.h"
#include "tools/pictures/captions.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/roads.h"
#include "tools/pictures/sprite_sheet_picture.h"
#include "tools/pictures/title_icon.h"

namespace vroomtap::pictures {

namespace {

// The captions and buttons, the pictures that carry words, in one language; they are cut
// from the backgrounds they lie on.
void DrawWordsAt(const Fonts& fonts, const QImage& practiceBackground, const QImage& controlBoard,
                 DisplayLanguage language, std::vector<Picture>& all) {
  for (Picture& p : DrawCaptions(fonts, practiceBackground, controlBoard, language)) all.push_back(std::move(p));
  for (Picture& p : DrawButtons(fonts, practiceBackground, controlBoard, language)) all.push_back(std::move(p));
}

// Appends one scale's language-neutral pictures, then its Japanese words. The two backgrounds are
// drawn once and serve both as pictures and as what the words are cut from.
void DrawPicturesAt(const Fonts& fonts, int scale, std::vector<Picture>& all) {
  const QImage practiceBackground = DrawPracticeBackground(scale);
  const QImage controlBoard = DrawControlBoard(scale);
  const Picture pictures[] = {
      {"practice_background", practiceBackground}, {"game_control_board", controlBoard},
      {"game_top_bar", DrawTopBar(scale)},         {"practice_road", DrawPracticeRoad(scale)},
      {"game_road", DrawGameRoad(scale)},          {"car_sprites", DrawSpriteSheet(scale)},
      {"title.png", DrawTitle(fonts, scale)},
  };
  all.insert(all.end(), std::begin(pictures), std::end(pictures));
  DrawWordsAt(fonts, practiceBackground, controlBoard, DisplayLanguage::Japanese, all);
}

}  // namespace

std::vector<Picture> DrawAllPictures() {
  const Fonts fonts = LoadFonts();
  std::vector<Picture> all;
  for (int scale : {1, 2}) DrawPicturesAt(fonts, scale, all);
  // The English words after the rest, so the Japanese pictures keep their places.
  for (int scale : {1, 2}) {
    // The backgrounds are drawn again only to cut the English words from; they are not added to
    // the list a second time.
    DrawWordsAt(fonts, DrawPracticeBackground(scale), DrawControlBoard(scale), DisplayLanguage::English, all);
  }
  // Icons are drawn per pixel size, outside the scale loops; a size of 48 would be named
  // icon/vroomtap48.png.
  for (int size : kIconSizes) all.push_back({QString("icon/vroomtap%1.png").arg(size), DrawIcon(size)});
  return all;
}

QString FileNameOf(const Picture& picture) {
  // Drops the four characters of ".png" where the name already has them, so the extension is not
  // doubled.
  const QString base = picture.name.endsWith(".png") ? picture.name.chopped(4) : picture.name;
  const int scale = ScaleOf(picture.image);
  return scale > 1 ? base + QString("@%1x.png").arg(scale) : base + ".png";
}

}  // namespace vroomtap::pictures
