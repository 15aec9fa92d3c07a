// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readings of numbers written in kanji and of the counters after them: the dictionary
// reads 三百 as さん + ひゃく, where the number is said さんびゃく, and 六本 as ろく + ほん.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vroomtap {

// The value of a number in kanji numerals: with units (二千三百四十五, 三万, 十) or digit
// by digit (二〇二四). None for anything else or a value of 10^16 or more.
std::optional<std::uint64_t> KanjiNumberValue(std::string_view kanji);

// How a number is said, in hiragana: 300 さんびゃく, 600 ろっぴゃく, 8000 はっせん.
std::string NumberReading(std::uint64_t value);

// The number and the counter after it said together: 六本 ろっぽん, 三本 さんぼん,
// 一人 ひとり, 二十日 はつか. counterReading is the counter's own reading (hiragana), used
// for a counter without rules of its own.
std::string CountedReading(std::uint64_t value, std::string_view counter, std::string_view counterReading);

// True when every character of text is a kanji numeral (〇 一 … 九 十 百 千 万 億 兆).
bool IsKanjiNumeral(std::string_view text);

}  // namespace vroomtap
