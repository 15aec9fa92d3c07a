// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the rules give the user, in the program's language. The rules write them in
// Japanese, the source language, and mark them for the translation tools (lupdate reads
// Tr as QCoreApplication::translate and TR_NOOP as QT_TRANSLATE_NOOP):
//
//   Tr("PracticeRun", "犯人を逮捕した!!")                 a text looked up where it is used
//   const char* kNames[] = {TR_NOOP("Keys", "ミス率")};   a text of a table, looked up later
//   Fill(Tr("SaveStatus", "%1 を保存できませんでした（%2）。"), {name, reason})
//                                                        a sentence with figures, whole
//
// Until the platform installs a lookup, Tr gives the Japanese text itself: the rules and
// their tests stay deterministic and free of Qt.

#include <initializer_list>
#include <string>
#include <string_view>

namespace vroomtap {

// Gives the text in the program's language, or source itself when there is none; what it
// returns must live as long as the program.
using TextLookup = const char* (*)(const char* context, const char* source);

// nullptr puts back the Japanese source texts.
void InstallTextLookup(TextLookup lookup);

// source in the program's language; the pointer lives as long as the program.
const char* Tr(const char* context, const char* source);

// The pattern with %1 … %9 replaced by the arguments in order; a % not followed by the
// number of an argument stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace vroomtap

// Marks a text for translation where it cannot be looked up yet (a table, a constant).
#define TR_NOOP(context, source) source
