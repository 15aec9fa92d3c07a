// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/class_views.h"

#include "history/history_csv.h"

namespace vroomtap {

// Streams a class table as CSV: the header line first, then the rows in the table's order, each
// field passed through CsvField and each line, the last included, ended by CRLF.
void WriteClassTableCsv(std::ostream& out, const std::vector<std::string>& header, const ClassTable& table) {
  const auto line = [&out](const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << CsvField(fields[i]);
    out << "\r\n";
  };
  line(header);
  for (const auto& row : table.rows) line(row);
}

std::string AssignmentMarkLine(const std::string& id) { return "# vroomtap-assignment " + id; }

}  // namespace vroomtap
