#pragma once
// Typed keys as the typing rules see them: one 8-bit character per key.

class QKeyEvent;
class QWidget;

namespace vroomtap {

// The key's character: Enter 13, Backspace 8, Escape 27, Tab 9, otherwise the key's text
// when it is one character of Latin-1 (0-255). -1 when the key types nothing (Shift
// alone, arrows) or something that is not one such character.
int KeyEventToChar(const QKeyEvent& event);

// Turns the input method off for a typing window, so keys arrive as romaji letters
// rather than as composed kana.
void DisableInputMethod(QWidget* widget);

}  // namespace vroomtap
