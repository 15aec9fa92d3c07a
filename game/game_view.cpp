// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_view.h"

#include <algorithm>
#include <string_view>

#include "core/text_lookup.h"

namespace vroomtap {

namespace {

// One sentence broken in two at its line break.
inline constexpr const char* kDirectInputNotice = TR_NOOP("GameRun", "直接入力に\n切り替えて下さい");
inline constexpr const char* kPausedNotice = TR_NOOP("GameRun", "一時停止中（キー無効）\nPause か Ctrl+P で再開");

GameMessageLines SplitAtLineBreak(std::string_view text) {
  // Without a line break, find gives npos and the clamp makes the whole text the upper line. The
  // second clamp then starts the lower line at the end, giving an empty string; substr would throw
  // on a start past it.
  const size_t lineBreak = std::min(text.find('\n'), text.size());
  return {std::string(text.substr(0, lineBreak)), std::string(text.substr(std::min(lineBreak + 1, text.size())))};
}

}  // namespace

std::string GameFigure(std::string_view figure, DisplayLanguage language) {
  if (language == DisplayLanguage::Japanese) return std::string(figure);
  // ０..９ are EF BC 90..99 in UTF-8.
  std::string shown;
  for (size_t at = 0; at < figure.size(); ++at) {
    // The length test must come before the reads of the third byte, since a figure may end in a
    // cut-off sequence. The casts matter where char is signed: 0x90 would compare as negative.
    const bool wideDigit = figure.compare(at, 2, "\xEF\xBC") == 0 && at + 2 < figure.size() &&
                           static_cast<unsigned char>(figure[at + 2]) >= 0x90 &&
                           static_cast<unsigned char>(figure[at + 2]) <= 0x99;
    if (wideDigit) {
      // For "１", bytes EF BC 91, 0x91 - 0x90 is 1, which gives '1'. The skip of 2 and the loop's
      // own step pass all three bytes.
      shown += static_cast<char>('0' + (static_cast<unsigned char>(figure[at + 2]) - 0x90));
      at += 2;
    } else {
      shown += figure[at];
    }
  }
  return shown;
}

std::string EndingText(GameEnd end, int level) {
  switch (end) {
    case GameEnd::Escaped: return Tr("GameRoad", "敵に逃げ切られた････");
    case GameEnd::Cleared: return Fill(Tr("GameRoad", "LEVEL:%1  クリア!!"), {std::to_string(level)});
    case GameEnd::Wrecked: return Tr("GameRoad", "車が大破しました！");
    case GameEnd::None: break;
  }
  return {};
}

GameMessageLines GameMessageText(const GameView& view) {
  switch (view.message) {
    case GameMessage::Ending: return {EndingText(view.messageEnd, view.messageLevel), {}};
    case GameMessage::NextLevel: return {"     LEVEL:" + std::to_string(view.messageLevel), "PUSH START BUTTON"};
    case GameMessage::HighestLevel: return {"   HIGHEST LEVEL", "      CLEAR!!"};
    // The notice is translated whole and split afterwards, so the translation's own line break
    // decides what goes on each line.
    case GameMessage::DirectInput: return SplitAtLineBreak(Tr("GameRun", kDirectInputNotice));
    case GameMessage::Paused: return SplitAtLineBreak(Tr("GameRun", kPausedNotice));
    case GameMessage::None: break;
  }
  return {};
}

}  // namespace vroomtap
