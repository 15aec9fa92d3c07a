// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/class_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "class/class_connection_file.h"
#include "core/safe_file.h"
#include "own_text/text_set.h"
#include "session/pq_library.h"

namespace vroomtap {
namespace {

// One blocking connection for a few statements.
class Reader {
 public:
  // Stops at the first step that fails, with the reason in problem_; connection_ may then be null,
  // and Query() does not touch it.
  explicit Reader(const std::string& classFile) {
    const auto connection = ReadClassConnectionFile(classFile, problem_);
    if (!connection) return;
    pq_ = PqLibrary::Load(problem_);
    if (!pq_) return;
    // A server that does not answer is given up on rather than waited for.
    connection_ = pq_->connectdb((ConnectionString(*connection) + " connect_timeout=10").c_str());
    // A failed connection is still an object to be released, so it stays in connection_ for the
    // destructor.
    if (pq_->status(connection_) != CONNECTION_OK) problem_ = pq_->errorMessage(connection_);
  }
  ~Reader() {
    if (connection_) pq_->finish(connection_);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // problem_ is the only failure flag, and nothing resets it: the first failure lasts for the
  // reader's life.
  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // The rows, or none with problem() set.
  ClassTable Query(const char* sql, const std::vector<std::string>& parameters = {}) {
    ClassTable table;
    // After a failure every later query returns no rows at once, so callers can run several and
    // check ok() once at the end.
    if (!ok()) return table;
    std::vector<const char*> values;
    // These pointers lead into the caller's strings, which outlive the blocking call below.
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    PGresult* result =
        pq_->execParams(connection_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = pq_->resultStatus(result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      // libpq gives a null result when it is out of memory or cannot send; the reason is then on
      // the connection.
      problem_ = result ? pq_->resultErrorMessage(result) : pq_->errorMessage(connection_);
    } else {
      for (int row = 0; row < pq_->ntuples(result); ++row) {
        auto& fields = table.rows.emplace_back();
        for (int column = 0; column < pq_->nfields(result); ++column)
          fields.emplace_back(pq_->getValue(result, row, column));
      }
    }
    // getValue points into the result, so the fields are copied before it is cleared. An SQL NULL
    // has arrived as an empty string.
    pq_->clear(result);
    return table;
  }

 private:
  std::string problem_;
  const PqLibrary* pq_ = nullptr;
  PGconn* connection_ = nullptr;
};

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A file that cannot be opened reads as empty.
std::string FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ClassView ReadClassView(const std::string& classFile) {
  ClassView view;
  Reader reader(classFile);
  const ClassTable teacher = reader.Query(kIsTeacherSql);
  // libpq returns a boolean in text form as "t" or "f".
  view.teacher = !teacher.rows.empty() && teacher.rows[0][0] == "t";
  view.ranking = reader.Query(kRankingSql);
  view.assignments = reader.Query(kAssignmentsSql);
  if (view.teacher) view.weeks = reader.Query(kWeeksSql);
  view.missedKeys = reader.Query(kMissedKeysSql);
  // All or nothing: tables read before the failure are dropped, so a view with a problem never
  // carries partial data.
  if (!reader.ok()) {
    view = ClassView{};
    view.problem = WithoutLineEnd(reader.problem());
  }
  return view;
}

std::string PublishAssignment(const std::string& classFile, const std::string& title, const std::string& setText) {
  Reader reader(classFile);
  // Title and text travel as parameters, so quotes in them cannot alter the statement.
  reader.Query(kPublishAssignmentSql, {title, setText});
  return WithoutLineEnd(reader.problem());
}

// Each row must hold id, title and set text in that order, with the newest row first.
std::vector<std::string> KeepAssignmentsAsTextSets(const ClassTable& assignments, const std::string& dir) {
  std::vector<std::string> written;
  std::error_code ignored;
  // "x" is a throwaway name; only the parent directory of its path is used.
  std::filesystem::create_directories(std::filesystem::path(TextSetPath("x", dir)).parent_path(), ignored);
  // Oldest first, so that of two assignments with one title the newer is the one kept.
  for (auto row = assignments.rows.rbegin(); row != assignments.rows.rend(); ++row) {
    const std::string& id = (*row)[0];
    const std::string& title = (*row)[1];
    std::string problem;
    if (!IsValidSetName(title, problem)) continue;
    const std::string path = TextSetPath(title, dir);
    const std::string content = AssignmentMarkLine(id) + "\n" + (*row)[2];
    const std::string present = FileContent(path);
    // rfind from position 0 tests the prefix alone. It works as long as the mark line for an empty
    // id begins the mark line for every id.
    const bool ours = present.rfind(AssignmentMarkLine(""), 0) == 0;
    // A missing file also lacks the mark, hence the check that it exists: new titles must pass.
    if (std::filesystem::exists(path) && !ours) continue;  // the student's own set
    // An unchanged set is neither rewritten nor reported as written.
    if (present == content) continue;
    if (WriteFileReplacing(path, content)) written.push_back(title);
  }
  return written;
}

}  // namespace vroomtap
