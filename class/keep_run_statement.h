// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one statement a student's program sends for each finished run, and its parameters
// as text. A run travels with an id made by the program, so that the same run sent twice
// (after a cut, or a program killed before it heard the answer) is kept once: the
// statement answers 't' when the run is new and 'f' when it was there already.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "history/history_run.h"

namespace vroomtap {

inline constexpr const char* kKeepRunStatement =
    "SELECT vroomtap.keep_run($1::uuid, $2::timestamptz, $3, $4::integer, $5::float8, "
    "$6::float8, $7::float8, $8::integer, $9::integer, $10::bigint, $11, $12, $13::text[], "
    "$14::integer[], $15::integer[], $16::float8[])";
inline constexpr int kKeepRunParameterCount = 16;

// uploadId is a UUID in its text form.
std::array<std::string, kKeepRunParameterCount> KeepRunParameters(std::string_view uploadId, const HistoryRun& run);

// A PostgreSQL array literal of texts, every element quoted, so that any key name (a
// comma, a brace, a quote, a backslash) arrives as it is.
std::string TextArrayLiteral(const std::vector<std::string>& elements);

// A fresh version-4 UUID from /dev/urandom; empty when it cannot be read.
std::string RandomUuid();

}  // namespace vroomtap
