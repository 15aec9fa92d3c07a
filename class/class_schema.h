// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class server's tables, policies, functions and views in PostgreSQL, and the report.

namespace vroomtap {

// Creates the schema vroomtap and the groups vroomtap_students and vroomtap_teachers (the
// groups only when missing). Run once per database, in one transaction.
const char* ClassSchemaSql();

// The runs of one class ($1, its name) for the report: student, finished_at (UTC, ISO
// 8601), mode, points, speed, accuracy; oldest first.
const char* ClassReportSql();

}  // namespace vroomtap
