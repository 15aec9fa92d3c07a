// SPDX-License-Identifier: GPL-3.0-or-later
// vroomtap-class-load: a class server under a school's load, on the server named by
// VROOMTAP_PG_ADMIN (run it through bench/class-server-bench.sh, which starts one).
//
//   uploads:  1,000 students, each with their own role and connection file, upload 20 runs
//             each, all at once, through a bounded pool of connections; then every run is
//             counted on the server (each exactly once, a repeated upload included) and the
//             median and 99th percentile of one upload's time are printed.
//   ranking:  a school of 2,000 students (50 classes of 40) with 1,000,000 runs over a
//             year; the class ranking as a student of one class sees it, and the whole
//             school's ranking as the administrator reads it, each timed and EXPLAINed.

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "class/class_admin.h"
#include "class/class_connection_file.h"
#include "class/keep_run_statement.h"

namespace {

using namespace vroomtap;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Die(const std::string& what) {
  std::fprintf(stderr, "vroomtap-class-load: %s\n", what.c_str());
  std::exit(1);
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  if (!value) Die(std::string(name) + " is not set");
  return value;
}

std::string Query(PGconn* connection, const std::string& sql) {
  PGresult* result = PQexec(connection, sql.c_str());
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) Die(sql + ": " + PQresultErrorMessage(result));
  std::string text;
  for (int row = 0; row < PQntuples(result); ++row) text += std::string(PQgetvalue(result, row, 0)) + "\n";
  PQclear(result);
  return text;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()));
  return values[index];
}

// Members added the way a teacher adds them, files and all; their connection strings.
std::vector<std::string> AddStudents(PGconn* admin, int classes, int perClass, const std::string& prefix,
                                     const std::string& directory) {
  std::vector<std::string> conninfos;
  const MemberFiles files{.directory = directory, .host = "127.0.0.1", .caFile = ""};
  for (int c = 0; c < classes; ++c) {
    const std::string className = prefix + std::to_string(c + 1);
    bool created = false;
    if (const std::string error = InitClass(admin, className, created); !error.empty()) Die(error);
    for (int s = 0; s < perClass; ++s) {
      std::string path;
      const std::string name = className + "-student-" + std::to_string(s + 1);
      if (const std::string error = AddClassMember(admin, className, name, MemberKind::Student, files, path);
          !error.empty())
        Die(error);
      std::string error;
      const auto connection = ReadClassConnectionFile(path, error);
      if (!connection) Die(error);
      conninfos.push_back(ConnectionString(*connection));
    }
  }
  return conninfos;
}

HistoryRun SimulatedRun(int student, int number) {
  HistoryRun run;
  run.finishedAt = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()) -
                   std::chrono::minutes(number * 7 + student % 60);
  run.mode = RunMode::Practice;
  run.level = 1 + number % 3;
  run.points = 1000 + (student * 37 + number * 11) % 500;
  run.speed = 100 + (student * 13 + number * 17) % 250;
  run.accuracy = 90 + (student + number) % 10;
  run.hits = 400;
  run.misses = 12;
  run.durationMs = 120'000;
  for (char key : std::string("aiueoknstr")) run.keys.push_back({key, 40, 1, 180.0 + key % 20});
  return run;
}

void Uploads(PGconn* admin, const std::string& scratch) {
  constexpr int kStudents = 1000, kRunsEach = 20, kPool = 64;
  std::printf("adding %d students...\n", kStudents);
  std::fflush(stdout);
  const std::vector<std::string> students = AddStudents(admin, kStudents / 40, 40, "upload-", scratch);

  std::vector<double> uploadMs, connectMs;
  std::vector<std::string> ids;
  std::mutex collected;
  std::atomic<int> next{0}, failures{0};
  const auto work = [&] {
    std::vector<double> myUploads, myConnects;
    std::vector<std::string> myIds;
    for (int student; (student = next++) < kStudents;) {
      const Clock::time_point connectStart = Clock::now();
      PGconn* connection = PQconnectdb(students[student].c_str());
      if (PQstatus(connection) != CONNECTION_OK) Die(PQerrorMessage(connection));
      myConnects.push_back(Milliseconds(Clock::now() - connectStart));
      std::string last;
      // The last run sent a second time, as after an answer lost in a cut.
      for (int number = 0; number <= kRunsEach; ++number) {
        const std::string id = number < kRunsEach ? RandomUuid() : last;
        const auto parameters = KeepRunParameters(id, SimulatedRun(student, number % kRunsEach));
        const char* values[kKeepRunParameterCount];
        for (int i = 0; i < kKeepRunParameterCount; ++i) values[i] = parameters[i].c_str();
        const Clock::time_point start = Clock::now();
        PGresult* result =
            PQexecParams(connection, kKeepRunStatement, kKeepRunParameterCount, nullptr, values, nullptr, nullptr, 0);
        const double took = Milliseconds(Clock::now() - start);
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
          ++failures;
          std::fprintf(stderr, "%s", PQresultErrorMessage(result));
        } else if (number < kRunsEach) {
          myUploads.push_back(took);
          myIds.push_back(id);
          last = id;
        } else if (std::string(PQgetvalue(result, 0, 0)) != "f") {
          ++failures;  // the repeat must find its run kept already
        }
        PQclear(result);
      }
      PQfinish(connection);
    }
    std::lock_guard lock(collected);
    uploadMs.insert(uploadMs.end(), myUploads.begin(), myUploads.end());
    connectMs.insert(connectMs.end(), myConnects.begin(), myConnects.end());
    ids.insert(ids.end(), myIds.begin(), myIds.end());
  };
  const Clock::time_point start = Clock::now();
  std::vector<std::thread> pool;
  for (int i = 0; i < kPool; ++i) pool.emplace_back(work);
  for (std::thread& thread : pool) thread.join();
  const double wallMs = Milliseconds(Clock::now() - start);

  std::string idList = "{";
  for (const std::string& id : ids) idList += (idList.size() > 1 ? "," : "") + id;
  idList += "}";
  const std::string kept = Query(admin, "SELECT count(*) FROM vroomtap.runs WHERE id = ANY ('" + idList + "'::uuid[])");
  const std::string all = Query(admin,
                                "SELECT count(*) || ' runs, ' || count(DISTINCT id) || ' ids, ' || "
                                "(SELECT count(*) FROM vroomtap.run_keys) || ' key rows' FROM vroomtap.runs");
  std::printf("uploads: %d students x %d runs through a pool of %d connections, in %.1f s (%.0f runs/s)\n", kStudents,
              kRunsEach, kPool, wallMs / 1000, ids.size() / (wallMs / 1000));
  std::printf("  sent %zu, failures %d, of the ids sent on the server: %s  on the server: %s", ids.size(),
              failures.load(), kept.c_str(), all.c_str());
  std::printf("  one upload: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms\n", Percentile(uploadMs, 0.5),
              Percentile(uploadMs, 0.99), Percentile(uploadMs, 1.0));
  std::printf("  one connection (SCRAM): median %.2f ms, 99th percentile %.2f ms\n", Percentile(connectMs, 0.5),
              Percentile(connectMs, 0.99));
}

// Runs sql 50 times on connection; the median and slowest, then its plan.
void TimeQuery(PGconn* connection, const char* what, const std::string& sql) {
  std::vector<double> times;
  std::string rows;
  for (int i = 0; i < 50; ++i) {
    const Clock::time_point start = Clock::now();
    PGresult* result = PQexec(connection, sql.c_str());
    times.push_back(Milliseconds(Clock::now() - start));
    if (PQresultStatus(result) != PGRES_TUPLES_OK) Die(PQresultErrorMessage(result));
    rows = std::to_string(PQntuples(result));
    PQclear(result);
  }
  std::printf("%s: %s rows, median %.2f ms, slowest %.2f ms (client side, 50 runs)\n", what, rows.c_str(),
              Percentile(times, 0.5), Percentile(times, 1.0));
  std::printf("EXPLAIN (ANALYZE, BUFFERS):\n%s\n", Query(connection, "EXPLAIN (ANALYZE, BUFFERS) " + sql).c_str());
}

void Ranking(PGconn* admin, const std::string& scratch) {
  constexpr int kClasses = 50, kPerClass = 40, kRuns = 1'000'000;
  std::printf("adding a school of %d students...\n", kClasses * kPerClass);
  std::fflush(stdout);
  const std::vector<std::string> students = AddStudents(admin, kClasses, kPerClass, "school-", scratch);
  // The year ends with this week's Sunday: the week holds a whole week's share of the runs,
  // as it does on a Sunday evening, whatever day the benchmark runs on.
  std::printf("loading %d runs over a year...\n", kRuns);
  std::fflush(stdout);
  // Loaded as the administrator in bulk, the best-speed trigger set aside and its table
  // filled once afterwards, as a restore would.
  Query(admin, "ALTER TABLE vroomtap.runs DISABLE TRIGGER runs_note_best");
  Query(admin,
        "WITH school AS (SELECT role_name, class_id, row_number() OVER (ORDER BY role_name) - 1 AS n "
        "                FROM vroomtap.members m JOIN vroomtap.classes c ON c.id = m.class_id "
        "                WHERE c.name LIKE 'school-%' AND NOT m.is_teacher) "
        "INSERT INTO vroomtap.runs (id, class_id, student, finished_at, mode, level, points, speed, accuracy, hits, "
        "                           misses, duration_ms) "
        "SELECT gen_random_uuid(), s.class_id, s.role_name, "
        "       date_trunc('week', now()) + interval '7 days' - random() * interval '365 days', 'practice', "
        "       1 + i % 3, 500 + random() * 1000, 80 + random() * 250, 85 + random() * 15, 400, 10, "
        "       60000 + (random() * 120000)::int "
        "FROM generate_series(0, " +
            std::to_string(kRuns - 1) +
            ") AS i "
            "JOIN school s ON s.n = i % " +
            std::to_string(kClasses * kPerClass));
  Query(admin, "ALTER TABLE vroomtap.runs ENABLE TRIGGER runs_note_best");
  Query(admin,
        "INSERT INTO vroomtap.student_bests SELECT student, class_id, max(speed) FROM vroomtap.runs GROUP BY 1, 2 "
        "ON CONFLICT (student) DO UPDATE SET best_speed = EXCLUDED.best_speed");
  Query(admin, "VACUUM ANALYZE vroomtap.runs");
  Query(admin, "VACUUM ANALYZE vroomtap.members");
  Query(admin, "VACUUM ANALYZE vroomtap.student_bests");
  std::printf("on the server: %s", Query(admin,
                                         "SELECT count(*) || ' runs of ' || count(DISTINCT student) || "
                                         "' students, ' || count(*) FILTER (WHERE finished_at >= "
                                         "date_trunc('week', now())) || ' this week' FROM vroomtap.runs")
                                       .c_str());

  PGconn* student = PQconnectdb(students.front().c_str());
  if (PQstatus(student) != CONNECTION_OK) Die(PQerrorMessage(student));
  TimeQuery(student, "class ranking, a class of 40, as one of its students",
            "SELECT * FROM vroomtap.class_ranking ORDER BY place");
  PQfinish(student);
  // The whole school at once, as the administrator (the tables' owner) reads it: the
  // ranking's own query over every class.
  TimeQuery(admin, "school ranking, 2,000 students, as the administrator",
            "WITH week AS (SELECT r.student, max(r.speed) AS best_speed, sum(r.duration_ms) / 60000.0 AS minutes, "
            "count(*) AS runs FROM vroomtap.runs r WHERE r.finished_at >= date_trunc('week', now()) "
            "GROUP BY r.student) "
            "SELECT m.display_name, coalesce(b.best_speed, 0), coalesce(w.best_speed, 0), coalesce(w.minutes, 0), "
            "rank() OVER (ORDER BY coalesce(w.best_speed, 0) DESC) FROM vroomtap.members m "
            "LEFT JOIN week w ON w.student = m.role_name LEFT JOIN vroomtap.student_bests b ON b.student = m.role_name "
            "WHERE NOT m.is_teacher ORDER BY 5");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string part = argc > 1 ? argv[1] : "all";
  const std::string scratch = Env("VROOMTAP_PG_SCRATCH");
  std::string error;
  PgConnection admin = ConnectToServer(Env("VROOMTAP_PG_ADMIN"), error);
  if (!admin) Die(error);
  if (part == "all" || part == "uploads") Uploads(admin.get(), scratch + "/");
  if (part == "all" || part == "ranking") Ranking(admin.get(), scratch + "/");
  return 0;
}
