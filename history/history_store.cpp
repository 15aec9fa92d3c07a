// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "history/history_schema.h"
#include "history/sqlite_database.h"

namespace vroomtap {

namespace {

namespace fs = std::filesystem;

constexpr int kCheckCacheKiB = 256;

constexpr const char* kInsertRun =
    "INSERT INTO runs (finished_at, mode, level, points, speed, accuracy, hits, misses, duration_ms, outcome, set_name, "
    "input_method) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";
constexpr const char* kFindRun =
    "SELECT 1 FROM runs WHERE finished_at = ?1 AND mode = ?2 AND points = ?3 AND hits = ?4 AND misses = ?5 "
    "AND duration_ms = ?6 LIMIT 1";
constexpr const char* kInsertTrace =
    "INSERT INTO chase_traces (run_id, distance_percent, time_percent, steps) VALUES (?1, ?2, ?3, ?4)";
// The best run is found through the index of lengths and the runs alone; only its own
// trace is read.
constexpr const char* kSelectFastestChase =
    "SELECT r.id, r.finished_at, r.speed, t.distance_percent, t.time_percent, t.steps "
    "FROM chase_traces t JOIN runs r ON r.id = t.run_id WHERE t.run_id = ("
    "SELECT c.run_id FROM chase_traces c JOIN runs b ON b.id = c.run_id "
    "WHERE c.distance_percent = ?3 AND c.time_percent = ?4 AND b.mode = ?1 AND b.level = ?2 AND b.input_method = ?5 "
    "ORDER BY b.speed DESC, b.finished_at, b.id LIMIT 1)";
constexpr const char* kInsertKey =
    "INSERT INTO key_stats (run_id, key, hits, misses, mean_ms) VALUES (?1, ?2, ?3, ?4, ?5)";
// ?3 NULL: every mode. The time index serves the range either way.
constexpr const char* kSelectRuns =
    "SELECT id, finished_at, mode, level, points, speed, accuracy, hits, misses, duration_ms, outcome, set_name, "
    "input_method FROM runs "
    "WHERE finished_at BETWEEN ?1 AND ?2 AND (?3 IS NULL OR mode = ?3) ORDER BY finished_at, id";
// The key figures of those runs, for the export and for the key window. The window's
// sums are made in the program rather than by GROUP BY: 400,000 rows sort slowly, and a
// key is a byte, so a table of 256 slots does the grouping for nothing.
// The months of a period between its first and its last, from the sums kept per month.
constexpr const char* kSelectKeyMonths =
    "SELECT key, sum(hits), sum(misses), sum(timed_hits), sum(timed_ms) FROM key_months "
    "WHERE month > ?1 AND month < ?2 AND (?3 IS NULL OR mode = ?3) GROUP BY key";
constexpr const char* kSelectKeys =
    "SELECT k.run_id, k.key, k.hits, k.misses, k.mean_ms FROM runs r JOIN key_stats k ON k.run_id = r.id "
    "WHERE r.finished_at BETWEEN ?1 AND ?2 AND (?3 IS NULL OR r.mode = ?3)";

HistoryCause CauseOf(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return HistoryCause::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return HistoryCause::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return HistoryCause::Damaged;
    case SQLITE_FULL: return HistoryCause::DiskFull;
    case SQLITE_CANTOPEN: return HistoryCause::CannotOpen;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return HistoryCause::ReadOnly;
    default: return HistoryCause::Failed;
  }
}

// A figure that is not a number would break the NOT NULL columns and the whole run.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

// Statements go back to their start when a use ends, early return or not, so none of
// them keeps a read snapshot open between calls.
class StatementUse {
 public:
  explicit StatementUse(SqliteStatement& statement) : statement_(statement) { statement_.Reset(); }
  ~StatementUse() { statement_.Reset(); }
  SqliteStatement* operator->() { return &statement_; }

 private:
  SqliteStatement& statement_;
};

void BindRange(StatementUse& use, const TimeRange& range, std::optional<RunMode> mode) {
  use->BindText(1, FormatUtcTimestamp(range.from));
  use->BindText(2, FormatUtcTimestamp(range.to));
  if (mode) use->BindText(3, RunModeName(*mode));
}

// The files of a damaged database go to a name of their own, its write-ahead log with
// it; the shared-memory index is only a cache of the log and is dropped, and so is an
// empty log or journal (opening the file to find the damage may have made one), which
// holds nothing to keep.
std::optional<std::string> MoveAside(const std::string& path, sys_seconds now) {
  const std::string base = path + ".damaged-" + FormatCompactUtc(now);
  std::string copy = base;
  std::error_code ec;
  for (int n = 2; fs::exists(copy, ec) || fs::exists(copy + "-wal", ec); ++n) copy = base + "-" + std::to_string(n);
  fs::rename(path, copy, ec);
  if (ec) return std::nullopt;
  for (const char* companion : {"-wal", "-journal"}) {
    const std::string file = path + companion;
    if (!fs::exists(file, ec)) continue;
    if (fs::file_size(file, ec) == 0 && !ec) {
      fs::remove(file, ec);
    } else {
      fs::rename(file, copy + companion, ec);
    }
  }
  fs::remove(path + "-shm", ec);
  return copy;
}

}  // namespace

struct HistoryStore::Connection {
  SqliteDatabase db;  // first, so the statements are finalized before it closes
  SqliteStatement insertRun;
  SqliteStatement insertKey;
  SqliteStatement insertTrace;
  SqliteStatement findRun;
  SqliteStatement selectFastestChase;
  SqliteStatement selectRuns;
  SqliteStatement selectKeys;
  SqliteStatement selectKeyMonths;
};

struct HistoryStore::Failure {
  HistoryCause cause = HistoryCause::None;
  std::string detail;

  static Failure Of(int rc, const SqliteDatabase& db) { return {CauseOf(rc), db.ErrorMessage()}; }
  explicit operator bool() const { return cause != HistoryCause::None; }
};

HistoryStore::HistoryStore() = default;
HistoryStore::~HistoryStore() = default;

bool HistoryStore::IsOpen() const { return connection_ != nullptr; }

HistoryStatus HistoryStore::Open(const std::string& path, sys_seconds now, const HistoryOptions& options) {
  connection_.reset();
  path_ = path;
  options_ = options;
  return OpenOrStartAfresh(HistoryOperation::Open, now);
}

HistoryStatus HistoryStore::OpenOrStartAfresh(HistoryOperation operation, sys_seconds now) {
  const Failure failure = TryConnect();
  if (failure.cause == HistoryCause::Damaged && options_.startAfreshWhenDamaged) {
    return StartAfresh(operation, now, failure.detail);
  }
  return MakeHistoryStatus(operation, failure.cause, failure.detail);
}

HistoryStatus HistoryStore::StartAfresh(HistoryOperation operation, sys_seconds now, const std::string& damage) {
  if (connection_) connection_->db.CloseLeavingFilesAlone();
  connection_.reset();
  const std::optional<std::string> copy = MoveAside(path_, now);
  if (!copy) {
    openFailure_ = HistoryCause::Damaged;
    return MakeHistoryStatus(operation, HistoryCause::Damaged, damage + "; cannot move the file aside");
  }
  const Failure failure = TryConnect();
  return MakeHistoryStatus(operation, failure.cause, failure ? failure.detail : damage, *copy);
}

HistoryStore::Failure HistoryStore::TryConnect() {
  Failure failure = Connect();
  if (failure) {
    // A damaged file goes aside as it was found, its log unapplied.
    if (failure.cause == HistoryCause::Damaged) connection_->db.CloseLeavingFilesAlone();
    connection_.reset();
    openFailure_ = failure.cause;
  }
  return failure;
}

HistoryStore::Failure HistoryStore::Connect() {
  connection_ = std::make_unique<Connection>();
  SqliteDatabase& db = connection_->db;
  int rc = db.Open(path_, options_.busyTimeoutMs);
  if (rc != SQLITE_OK) return Failure::Of(rc, db);
  // The version first, before anything writes: a newer program's file stays as it is.
  std::int64_t version = 0;
  if ((rc = db.QueryInt("PRAGMA user_version", version)) != SQLITE_OK) return Failure::Of(rc, db);
  if (version > kHistorySchemaVersion) {
    return {HistoryCause::NewerVersion, "user_version " + std::to_string(version)};
  }
  // The check reads every page once: through a small cache, or the cache would grow to
  // the whole file and stay that size while the program runs.
  std::string text;
  if (options_.checkAtOpen) {
    if ((rc = db.Execute(("PRAGMA cache_size = -" + std::to_string(kCheckCacheKiB)).c_str())) != SQLITE_OK ||
        (rc = db.QueryText("PRAGMA quick_check(1)", text)) != SQLITE_OK) {
      return Failure::Of(rc, db);
    }
    if (text != "ok") return {HistoryCause::Damaged, "quick_check: " + text};
  }
  if ((rc = db.SwitchToWriteAheadLog(options_.busyTimeoutMs, text)) != SQLITE_OK) return Failure::Of(rc, db);
  // FULL: a run reported as kept is on the disk, even across a power cut. No memory
  // mapping: a file cut short by another process would then kill the program.
  const std::string pragmas =
      "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA cache_size = -" + std::to_string(options_.cacheKiB);
  if ((rc = db.Execute(pragmas.c_str())) != SQLITE_OK) return Failure::Of(rc, db);

  switch (PrepareHistorySchema(db, rc)) {
    case SchemaResult::Ready: break;
    case SchemaResult::Failed: return Failure::Of(rc, db);
    case SchemaResult::NewerVersion:
      return {HistoryCause::NewerVersion, "user_version above " + std::to_string(kHistorySchemaVersion)};
    case SchemaResult::NotOurs: return {HistoryCause::Damaged, "not the history layout: " + db.ErrorMessage()};
  }

  Connection& c = *connection_;
  for (auto [statement, sql] : {std::pair{&c.insertRun, kInsertRun},
                                {&c.insertKey, kInsertKey},
                                {&c.insertTrace, kInsertTrace},
                                {&c.findRun, kFindRun},
                                {&c.selectFastestChase, kSelectFastestChase},
                                {&c.selectRuns, kSelectRuns},
                                {&c.selectKeys, kSelectKeys},
                                {&c.selectKeyMonths, kSelectKeyMonths}}) {
    if ((rc = statement->Prepare(db, sql)) != SQLITE_OK) {
      // A missing table or column under our own version number: not a file we can use.
      if ((rc & 0xFF) == SQLITE_ERROR) return {HistoryCause::Damaged, "not the history layout: " + db.ErrorMessage()};
      return Failure::Of(rc, db);
    }
  }
  return {};
}

HistoryStatus HistoryStore::RecordRun(const HistoryRun& run) { return RecordRuns(std::span(&run, 1)); }

HistoryStatus HistoryStore::RecordRuns(std::span<const HistoryRun> runs, bool skipKept) {
  if (runs.empty()) return {};
  const sys_seconds now = runs.back().finishedAt;
  std::string damagedCopy;
  if (!connection_) {
    HistoryStatus opened = OpenOrStartAfresh(HistoryOperation::Record, now);
    if (!opened.ok) return opened;
    damagedCopy = opened.damagedCopy;
  }
  Failure failure = WriteRuns(runs, skipKept);
  if (failure.cause == HistoryCause::Damaged) {
    // Damage found while writing: keep the run in a new file rather than lose it.
    HistoryStatus reopened = StartAfresh(HistoryOperation::Record, now, failure.detail);
    if (!reopened.ok) return reopened;
    damagedCopy = reopened.damagedCopy;
    failure = WriteRuns(runs, skipKept);
  }
  return MakeHistoryStatus(HistoryOperation::Record, failure.cause, failure.detail, damagedCopy);
}

HistoryStore::Failure HistoryStore::IsKept(const HistoryRun& run, bool& kept) {
  StatementUse find(connection_->findRun);
  find->BindText(1, FormatUtcTimestamp(run.finishedAt));
  find->BindText(2, RunModeName(run.mode));
  find->BindDouble(3, Finite(run.points));
  find->BindInt(4, run.hits);
  find->BindInt(5, run.misses);
  find->BindInt(6, run.durationMs);
  const int rc = find->Step();
  kept = rc == SQLITE_ROW;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Failure::Of(rc, connection_->db);
  return {};
}

HistoryStore::Failure HistoryStore::WriteRuns(std::span<const HistoryRun> runs, bool skipKept) {
  SqliteDatabase& db = connection_->db;
  SqliteTransaction transaction(db);
  int rc = transaction.Begin();
  if (rc != SQLITE_OK) return Failure::Of(rc, db);
  for (const HistoryRun& run : runs) {
    bool kept = false;
    if (skipKept) {
      if (Failure failure = IsKept(run, kept)) return failure;
      if (kept) continue;
    }
    {
      StatementUse insert(connection_->insertRun);
      insert->BindText(1, FormatUtcTimestamp(run.finishedAt));
      insert->BindText(2, RunModeName(run.mode));
      insert->BindInt(3, run.level);
      insert->BindDouble(4, Finite(run.points));
      insert->BindDouble(5, Finite(run.speed));
      insert->BindDouble(6, Finite(run.accuracy));
      insert->BindInt(7, run.hits);
      insert->BindInt(8, run.misses);
      insert->BindInt(9, run.durationMs);
      insert->BindText(10, run.outcome);
      insert->BindText(11, run.setName);
      insert->BindText(12, InputMethodHistoryName(run.inputMethod));
      if ((rc = insert->Step()) != SQLITE_DONE) return Failure::Of(rc, db);
    }
    const std::int64_t runId = db.LastInsertId();
    if (run.chase) {
      StatementUse insert(connection_->insertTrace);
      insert->BindInt(1, runId);
      insert->BindInt(2, run.chase->distancePercent);
      insert->BindInt(3, run.chase->timePercent);
      insert->BindBlob(4, run.chase->steps);
      if ((rc = insert->Step()) != SQLITE_DONE) return Failure::Of(rc, db);
    }
    for (const KeyFigure& figure : run.keys) {
      StatementUse insert(connection_->insertKey);
      insert->BindInt(1, runId);
      insert->BindText(2, KeyName(figure.key));
      insert->BindInt(3, figure.hits);
      insert->BindInt(4, figure.misses);
      if (figure.meanMs && std::isfinite(*figure.meanMs)) insert->BindDouble(5, *figure.meanMs);
      if ((rc = insert->Step()) != SQLITE_DONE) return Failure::Of(rc, db);
    }
  }
  if ((rc = transaction.Commit()) != SQLITE_OK) return Failure::Of(rc, db);
  return {};
}

HistoryStatus HistoryStore::Loaded(const Failure& failure) {
  return MakeHistoryStatus(HistoryOperation::Load, failure.cause, failure.detail);
}

HistoryStatus HistoryStore::LoadRuns(const TimeRange& range, std::optional<RunMode> mode,
                                     std::vector<HistoryRun>& runs) {
  runs.clear();
  if (!connection_) return Loaded({openFailure_, "not open"});
  return Loaded(ReadRuns(range, mode, runs));
}

HistoryStatus HistoryStore::LoadRunsWithKeys(const TimeRange& range, std::optional<RunMode> mode,
                                             std::vector<HistoryRun>& runs) {
  runs.clear();
  if (!connection_) return Loaded({openFailure_, "not open"});
  // One read transaction, so the keys belong to exactly the runs read.
  SqliteDatabase& db = connection_->db;
  int rc = db.Execute("BEGIN");
  if (rc != SQLITE_OK) return Loaded(Failure::Of(rc, db));
  Failure failure = ReadRuns(range, mode, runs);
  if (!failure) failure = ReadKeys(range, mode, runs);
  db.Execute("COMMIT");
  if (failure) runs.clear();
  return Loaded(failure);
}

HistoryStatus HistoryStore::LoadKeyTotals(const TimeRange& range, std::optional<RunMode> mode,
                                          std::vector<KeyTotal>& totals) {
  totals.clear();
  if (!connection_) return Loaded({openFailure_, "not open"});
  return Loaded(ReadKeyTotals(range, mode, totals));
}

HistoryStatus HistoryStore::LoadFastestChase(RunMode mode, int level, int distancePercent, int timePercent,
                                             InputMethod method, std::optional<HistoryRun>& run) {
  run.reset();
  if (!connection_) return Loaded({openFailure_, "not open"});
  return Loaded(ReadFastestChase(mode, level, distancePercent, timePercent, method, run));
}

HistoryStore::Failure HistoryStore::ReadFastestChase(RunMode mode, int level, int distancePercent, int timePercent,
                                                     InputMethod method, std::optional<HistoryRun>& run) {
  StatementUse select(connection_->selectFastestChase);
  select->BindText(1, RunModeName(mode));
  select->BindInt(2, level);
  select->BindInt(3, distancePercent);
  select->BindInt(4, timePercent);
  select->BindText(5, InputMethodHistoryName(method));
  const int rc = select->Step();
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) return Failure::Of(rc, connection_->db);
  HistoryRun& found = run.emplace();
  found.id = select->ColumnInt(0);
  found.finishedAt = ParseUtcTimestamp(select->ColumnText(1)).value_or(sys_seconds{});
  found.mode = mode;
  found.level = level;
  found.speed = select->ColumnDouble(2);
  found.inputMethod = method;
  const std::span<const std::uint8_t> steps = select->ColumnBlob(5);
  found.chase = ChaseTrace{static_cast<int>(select->ColumnInt(3)), static_cast<int>(select->ColumnInt(4)),
                           std::vector<std::uint8_t>(steps.begin(), steps.end())};
  return {};
}

HistoryStore::Failure HistoryStore::ReadRuns(const TimeRange& range, std::optional<RunMode> mode,
                                             std::vector<HistoryRun>& runs) {
  StatementUse select(connection_->selectRuns);
  BindRange(select, range, mode);
  int rc;
  while ((rc = select->Step()) == SQLITE_ROW) {
    HistoryRun& run = runs.emplace_back();
    run.id = select->ColumnInt(0);
    // Rows this program did not write may hold anything; they still load, as best they can.
    run.finishedAt = ParseUtcTimestamp(select->ColumnText(1)).value_or(sys_seconds{});
    run.mode = RunModeFromName(select->ColumnText(2)).value_or(RunMode::Practice);
    run.level = static_cast<int>(select->ColumnInt(3));
    run.points = select->ColumnDouble(4);
    run.speed = select->ColumnDouble(5);
    run.accuracy = select->ColumnDouble(6);
    run.hits = static_cast<int>(select->ColumnInt(7));
    run.misses = static_cast<int>(select->ColumnInt(8));
    run.durationMs = select->ColumnInt(9);
    run.outcome = select->ColumnText(10);
    run.setName = select->ColumnText(11);
    run.inputMethod = InputMethodFromHistoryName(select->ColumnText(12)).value_or(InputMethod::Romaji);
  }
  if (rc != SQLITE_DONE) return Failure::Of(rc, connection_->db);
  return {};
}

HistoryStore::Failure HistoryStore::ReadKeys(const TimeRange& range, std::optional<RunMode> mode,
                                             std::vector<HistoryRun>& runs) {
  std::unordered_map<std::int64_t, HistoryRun*> byId;
  for (HistoryRun& run : runs) byId[run.id] = &run;
  StatementUse select(connection_->selectKeys);
  BindRange(select, range, mode);
  int rc;
  while ((rc = select->Step()) == SQLITE_ROW) {
    const auto run = byId.find(select->ColumnInt(0));
    const std::optional<char> key = KeyFromName(select->ColumnText(1));
    if (run == byId.end() || !key) continue;
    KeyFigure& figure = run->second->keys.emplace_back();
    figure.key = *key;
    figure.hits = static_cast<int>(select->ColumnInt(2));
    figure.misses = static_cast<int>(select->ColumnInt(3));
    if (!select->ColumnIsNull(4)) figure.meanMs = select->ColumnDouble(4);
  }
  if (rc != SQLITE_DONE) return Failure::Of(rc, connection_->db);
  for (HistoryRun& run : runs) {
    std::sort(run.keys.begin(), run.keys.end(), [](const KeyFigure& a, const KeyFigure& b) {
      return static_cast<unsigned char>(a.key) < static_cast<unsigned char>(b.key);
    });
  }
  return {};
}

struct HistoryStore::KeySum {
  std::int64_t hits = 0;
  std::int64_t misses = 0;
  std::int64_t timedHits = 0;  // over the runs that timed the key
  double timedMs = 0;          // their means times their hits
};

namespace {

// The sum of the key named, or none for a name that is no key.
template <typename Sums>
auto* SumOf(Sums& sums, std::string_view name) {
  const std::optional<char> key = KeyFromName(name);
  return key ? &sums[static_cast<unsigned char>(*key)] : nullptr;
}

}  // namespace

HistoryStore::Failure HistoryStore::ReadKeyTotals(const TimeRange& range, std::optional<RunMode> mode,
                                                  std::vector<KeyTotal>& totals) {
  std::array<KeySum, 256> sums{};
  // Whole months from their sums, the first and the last month's runs key by key. The
  // timestamps sort as text, and "2024-06~" comes after every moment of June 2024.
  const std::string from = FormatUtcTimestamp(range.from), to = FormatUtcTimestamp(range.to);
  const std::string firstMonth = from.substr(0, 7), lastMonth = to.substr(0, 7);
  SqliteDatabase& db = connection_->db;
  int rc = db.Execute("BEGIN");  // one snapshot for the sums and the runs
  if (rc != SQLITE_OK) return Failure::Of(rc, db);
  Failure failure;
  if (firstMonth == lastMonth || from > to) {
    failure = SumKeyRows(from, to, mode, sums);
  } else {
    failure = SumKeyMonths(firstMonth, lastMonth, mode, sums);
    if (!failure) failure = SumKeyRows(from, firstMonth + "~", mode, sums);
    if (!failure) failure = SumKeyRows(lastMonth, to, mode, sums);
  }
  db.Execute("COMMIT");
  if (failure) return failure;
  for (size_t byte = 0; byte < sums.size(); ++byte) {
    const KeySum& sum = sums[byte];
    if (sum.hits == 0 && sum.misses == 0) continue;
    KeyTotal& total = totals.emplace_back();
    total.key = static_cast<char>(byte);
    total.hits = sum.hits;
    total.misses = sum.misses;
    total.missRate = MissRate(sum.hits, sum.misses);
    if (sum.timedHits > 0) total.meanMs = sum.timedMs / static_cast<double>(sum.timedHits);
  }
  return {};
}

HistoryStore::Failure HistoryStore::SumKeyRows(const std::string& from, const std::string& to,
                                               std::optional<RunMode> mode, std::array<KeySum, 256>& sums) {
  StatementUse select(connection_->selectKeys);
  select->BindText(1, from);
  select->BindText(2, to);
  if (mode) select->BindText(3, RunModeName(*mode));
  int rc;
  while ((rc = select->Step()) == SQLITE_ROW) {
    auto* sum = SumOf(sums, select->ColumnText(1));
    if (sum == nullptr) continue;
    const std::int64_t hits = select->ColumnInt(2);
    sum->hits += hits;
    sum->misses += select->ColumnInt(3);
    // Runs of the first layout never timed their keys: they count neither way.
    if (!select->ColumnIsNull(4)) {
      sum->timedMs += select->ColumnDouble(4) * static_cast<double>(hits);
      sum->timedHits += hits;
    }
  }
  if (rc != SQLITE_DONE) return Failure::Of(rc, connection_->db);
  return {};
}

HistoryStore::Failure HistoryStore::SumKeyMonths(const std::string& firstMonth, const std::string& lastMonth,
                                                 std::optional<RunMode> mode, std::array<KeySum, 256>& sums) {
  StatementUse select(connection_->selectKeyMonths);
  select->BindText(1, firstMonth);
  select->BindText(2, lastMonth);
  if (mode) select->BindText(3, RunModeName(*mode));
  int rc;
  while ((rc = select->Step()) == SQLITE_ROW) {
    auto* sum = SumOf(sums, select->ColumnText(0));
    if (sum == nullptr) continue;
    sum->hits += select->ColumnInt(1);
    sum->misses += select->ColumnInt(2);
    sum->timedHits += select->ColumnInt(3);
    sum->timedMs += select->ColumnDouble(4);
  }
  if (rc != SQLITE_DONE) return Failure::Of(rc, connection_->db);
  return {};
}

}  // namespace vroomtap
