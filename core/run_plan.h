// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every run plan names besides its items and settings: who the run is against and how
// its keys become text.

namespace vroomtap {

// The car the run chases or races: the fleeing car of the level, one that runs at the
// typist's own pace, or the level's fleeing car with a ghost patrol car beside the
// player's that drives the typist's best run of the mode and length again.
enum class Opponent { FleeingCar, YourPace, Ghost };

// How typed keys spell the items: romaji by the key table, kana by key position, or romaji
// by a table imported from an input method.
enum class InputMethod { Romaji, Kana, ImportedTable };

}  // namespace vroomtap
