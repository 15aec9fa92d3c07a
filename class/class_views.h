// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a student's or a teacher's program reads from the class server, as the statements
// it sends: the database's policies decide which rows each role gets, so the same
// statement gives a student their own runs and a teacher their whole class's.

#include <ostream>
#include <string>
#include <vector>

namespace vroomtap {

// True for a teacher's role, false for a student's.
inline constexpr const char* kIsTeacherSql = "SELECT pg_has_role(current_user, 'vroomtap_teachers', 'MEMBER')";

// place, student, this week's best speed, minutes and runs, best speed ever, whether it is
// the caller; best first.
inline constexpr const char* kRankingSql =
    "SELECT place, student, round(week_best_speed::numeric, 1), round(week_minutes::numeric, 1), week_runs, "
    "round(best_speed::numeric, 1), is_me FROM vroomtap.class_ranking ORDER BY class_name, place, student";

// id, title, the set's text, published (UTC), the runs on it the caller may read (row-level
// security: a student's own, a teacher's whole class): newest first.
inline constexpr const char* kAssignmentsSql =
    "SELECT a.id, a.title, a.body, to_char(a.published_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI'), "
    "(SELECT count(*) FROM vroomtap.runs r WHERE r.set_name = a.title AND r.class_id = a.class_id "
    "AND r.finished_at >= date_trunc('second', a.published_at)) "
    "FROM vroomtap.assignments a ORDER BY a.published_at DESC, a.id DESC";

// Each student's weeks (Monday's date): runs, mean speed, mean accuracy; of the runs the
// caller may read.
inline constexpr const char* kWeeksSql =
    "SELECT m.display_name, to_char(date_trunc('week', r.finished_at AT TIME ZONE 'UTC'), 'YYYY-MM-DD'), "
    "count(*), round(avg(r.speed)::numeric, 1), round(avg(r.accuracy)::numeric, 1) "
    "FROM vroomtap.runs r LEFT JOIN vroomtap.members m ON m.role_name = r.student "
    "GROUP BY 1, 2 ORDER BY 1, 2";

// The keys missed most in the runs the caller may read: key, misses, hits, miss rate (%).
inline constexpr const char* kMissedKeysSql =
    "SELECT k.key, sum(k.misses), sum(k.hits), "
    "round(100.0 * sum(k.misses) / nullif(sum(k.hits + k.misses), 0), 1) "
    "FROM vroomtap.run_keys k GROUP BY k.key HAVING sum(k.misses) > 0 "
    "ORDER BY sum(k.misses) DESC, k.key LIMIT 30";

// A teacher's assignment ($1 the title, $2 the set's text) for every class they teach.
inline constexpr const char* kPublishAssignmentSql =
    "INSERT INTO vroomtap.assignments (class_id, title, body) "
    "SELECT c, $1, $2 FROM unnest(vroomtap.classes_taught_by(current_user)) c";

// One answer: the rows as text (NULL as empty).
struct ClassTable {
  std::vector<std::vector<std::string>> rows;
};

// A header and the rows as CSV, as the history's export writes it.
void WriteClassTableCsv(std::ostream& out, const std::vector<std::string>& header, const ClassTable& table);

// The first line of a set fetched as an assignment; a set file without it is the
// student's own and is never written over.
std::string AssignmentMarkLine(const std::string& id);

}  // namespace vroomtap
