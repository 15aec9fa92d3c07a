// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_schema.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace vroomtap {

namespace {

// The present layout's two tables under the names given: the migration makes them beside
// the old ones first.
std::string Tables(const std::string& runs, const std::string& keyStats) {
  return "CREATE TABLE " + runs + R"sql( (
  id INTEGER PRIMARY KEY,
  finished_at TEXT NOT NULL,
  mode TEXT NOT NULL CHECK (mode IN ('lesson', 'practice', 'game', 'weak-keys', 'own-text')),
  level INTEGER NOT NULL,
  points REAL NOT NULL,
  speed REAL NOT NULL,
  accuracy REAL NOT NULL,
  hits INTEGER NOT NULL,
  misses INTEGER NOT NULL,
  duration_ms INTEGER NOT NULL,
  outcome TEXT NOT NULL DEFAULT '',
  set_name TEXT NOT NULL DEFAULT ''
);
CREATE TABLE )sql" +
         keyStats + R"sql( (
  run_id INTEGER NOT NULL REFERENCES )sql" +
         runs + R"sql((id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  hits INTEGER NOT NULL,
  misses INTEGER NOT NULL,
  mean_ms REAL,
  PRIMARY KEY (run_id, key)
) WITHOUT ROWID;
)sql";
}

// The key figures summed per month of the finish (UTC, "2024-06"), mode and key, kept by
// triggers as key figures are written and runs deleted, so a long period's totals read a
// few rows a month rather than every key of every run. A run's time and mode never change.
constexpr const char* kKeyMonths = R"sql(
CREATE TABLE key_months (
  month TEXT NOT NULL,
  mode TEXT NOT NULL,
  key TEXT NOT NULL,
  hits INTEGER NOT NULL,
  misses INTEGER NOT NULL,
  timed_hits INTEGER NOT NULL,
  timed_ms REAL NOT NULL,
  PRIMARY KEY (month, mode, key)
) WITHOUT ROWID;
INSERT INTO key_months
  SELECT substr(r.finished_at, 1, 7), r.mode, k.key, sum(k.hits), sum(k.misses),
         sum(CASE WHEN k.mean_ms IS NULL THEN 0 ELSE k.hits END), sum(coalesce(k.mean_ms * k.hits, 0))
  FROM key_stats k JOIN runs r ON r.id = k.run_id GROUP BY 1, 2, 3;
CREATE TRIGGER key_months_add AFTER INSERT ON key_stats BEGIN
  INSERT INTO key_months
    SELECT substr(finished_at, 1, 7), mode, NEW.key, NEW.hits, NEW.misses,
           CASE WHEN NEW.mean_ms IS NULL THEN 0 ELSE NEW.hits END, coalesce(NEW.mean_ms * NEW.hits, 0)
    FROM runs WHERE id = NEW.run_id
    ON CONFLICT (month, mode, key) DO UPDATE SET hits = hits + excluded.hits, misses = misses + excluded.misses,
      timed_hits = timed_hits + excluded.timed_hits, timed_ms = timed_ms + excluded.timed_ms;
END;
CREATE TRIGGER key_months_remove BEFORE DELETE ON runs BEGIN
  UPDATE key_months SET hits = key_months.hits - k.hits, misses = key_months.misses - k.misses,
      timed_hits = key_months.timed_hits - CASE WHEN k.mean_ms IS NULL THEN 0 ELSE k.hits END,
      timed_ms = key_months.timed_ms - coalesce(k.mean_ms * k.hits, 0)
    FROM key_stats k
    WHERE k.run_id = OLD.id AND key_months.month = substr(OLD.finished_at, 1, 7) AND key_months.mode = OLD.mode
      AND key_months.key = k.key;
END;
PRAGMA user_version = 4;
)sql";

// The patrol car's advance each running tick of a chase (a byte a tick), with the length
// the run was set to. The index answers which runs of a length there are without reading
// a single trace.
constexpr const char* kChaseTraces = R"sql(
CREATE TABLE chase_traces (
  run_id INTEGER PRIMARY KEY REFERENCES runs(id) ON DELETE CASCADE,
  distance_percent INTEGER NOT NULL,
  time_percent INTEGER NOT NULL,
  steps BLOB NOT NULL
);
CREATE INDEX chase_traces_by_length ON chase_traces(distance_percent, time_percent);
PRAGMA user_version = 5;
)sql";

std::string CreateLayout() {
  return Tables("runs", "key_stats") + R"sql(
CREATE INDEX runs_by_finished_at ON runs(finished_at);
)sql" + kKeyMonths +
         kChaseTraces;
}

// Runs of the first layout keep their figures; what they never measured stays empty.
constexpr const char* kMigrateFrom1 = R"sql(
ALTER TABLE runs ADD COLUMN outcome TEXT NOT NULL DEFAULT '';
ALTER TABLE key_stats ADD COLUMN mean_ms REAL;
CREATE INDEX IF NOT EXISTS runs_by_finished_at ON runs(finished_at);
PRAGMA user_version = 2;
)sql";

// The mode's CHECK cannot be altered in place, so both tables are made anew and the rows
// copied. key_stats is made first against the new runs and the old runs dropped only once
// nothing refers to it: with foreign keys on, dropping a referred table would cascade
// every key figure away.
std::string MigrateFrom2() {
  return Tables("runs_v3", "key_stats_v3") + R"sql(
INSERT INTO runs_v3 (id, finished_at, mode, level, points, speed, accuracy, hits, misses, duration_ms, outcome)
  SELECT id, finished_at, mode, level, points, speed, accuracy, hits, misses, duration_ms, outcome FROM runs;
INSERT INTO key_stats_v3 SELECT run_id, key, hits, misses, mean_ms FROM key_stats;
DROP TABLE key_stats;
DROP TABLE runs;
ALTER TABLE runs_v3 RENAME TO runs;
ALTER TABLE key_stats_v3 RENAME TO key_stats;
CREATE INDEX runs_by_finished_at ON runs(finished_at);
PRAGMA user_version = 3;
)sql";
}

// SQLITE_ERROR from our own DDL means the file holds tables of another layout.
SchemaResult DdlFailure(int rc) { return (rc & 0xFF) == SQLITE_ERROR ? SchemaResult::NotOurs : SchemaResult::Failed; }

}  // namespace

SchemaResult PrepareHistorySchema(SqliteDatabase& db, int& rc) {
  std::int64_t version = 0;
  rc = db.QueryInt("PRAGMA user_version", version);
  if (rc != SQLITE_OK) return SchemaResult::Failed;
  if (version == kHistorySchemaVersion) return SchemaResult::Ready;
  if (version > kHistorySchemaVersion) return SchemaResult::NewerVersion;

  SqliteTransaction transaction(db);
  if ((rc = transaction.Begin()) != SQLITE_OK) return SchemaResult::Failed;
  // Read again under the write lock: another copy may have just done the work.
  if ((rc = db.QueryInt("PRAGMA user_version", version)) != SQLITE_OK) return SchemaResult::Failed;
  if (version == 0) {
    if ((rc = db.Execute(CreateLayout().c_str())) != SQLITE_OK) return DdlFailure(rc);
  } else if (version >= 1 && version <= 4) {
    // Runs kept before traces were have none: they are never a ghost.
    if (version == 1 && (rc = db.Execute(kMigrateFrom1)) != SQLITE_OK) return DdlFailure(rc);
    if (version <= 2 && (rc = db.Execute(MigrateFrom2().c_str())) != SQLITE_OK) return DdlFailure(rc);
    if (version <= 3 && (rc = db.Execute(kKeyMonths)) != SQLITE_OK) return DdlFailure(rc);
    if ((rc = db.Execute(kChaseTraces)) != SQLITE_OK) return DdlFailure(rc);
  } else if (version > kHistorySchemaVersion) {
    return SchemaResult::NewerVersion;
  } else if (version < 0) {
    return SchemaResult::NotOurs;
  }
  rc = transaction.Commit();
  return rc == SQLITE_OK ? SchemaResult::Ready : SchemaResult::Failed;
}

}  // namespace vroomtap
