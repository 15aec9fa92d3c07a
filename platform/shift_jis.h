// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Data files hold Shift-JIS (code page 932) bytes; they become display text only at the
// widget, and text typed into a widget goes back to bytes here.

#include <string>
#include <string_view>

#include <QString>

namespace vroomtap {

// Decodes CP932 bytes. A byte sequence that is not CP932 becomes U+FFFD and decoding
// goes on with the next byte.
QString FromShiftJis(std::string_view bytes);

// Encodes to CP932 into out. False (and out empty) when some character has no CP932 form.
bool ToShiftJis(const QString& text, std::string& out);

}  // namespace vroomtap
