/*
 * Gives each slot a key line of one space, length 1.
 */
#include "game/game_state.h"

namespace vroomtap {

GameState::GameState() {
  gameWords.fill(FallbackWord());
  slotKeys.fill(" ");
  slotKeyLength.fill(1);
}

}  // namespace vroomtap
