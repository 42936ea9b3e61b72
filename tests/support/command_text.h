#pragma once
// Expected texts of command tests (no colours): the end of every progress
// line in the test world, a failure report, and printed tables.
//
// The text of a printed table, for the expected output of
// command tests: the heading row, then the rows; every cell but the last of
// a row is padded to its column's widest cell, and every cell is followed
// by three blanks. Cells are plain ASCII here.
//
//   table({{"ID", "Name"}, {"k-1", "laptop"}})
//   // "ID    Name     \nk-1   laptop   \n"
//
// detail({{"ID", "k-1"}}) is a label/value table under two empty headings.

#include <algorithm>
#include <string>
#include <vector>

namespace strato::test {

// How every progress line ends for the account and user of CommandWorld.
inline const std::string kUnderAccount = " under account acme as user ann@example.com...\n";

// "FAILED" and a message, as FailWithError reports it.
inline std::string failed(const std::string& message) { return "FAILED\n" + message + "\n\n"; }

// A progress line: its head, then the tail of kUnderAccount.
inline std::string underAccount(const std::string& head) { return head + kUnderAccount; }

// What the operation engine answers for a path value that names no segment
// ("", "." or ".."): refused before any request.
inline std::string dotRefusal(const std::string& parameter, const std::string& value) {
  return failed("invalid value for path parameter \"" + parameter + "\": \"" + value + "\" cannot name a resource");
}

// A deletion refusing "." or ".." before its question.
inline std::string dotRefused(const std::string& id) {
  return failed("Invalid identifier " + id + ": \".\" and \"..\" do not name a resource");
}

// A deletion refusing an empty identifier before its question.
inline const std::string kEmptyRefused = failed("Invalid identifier: an empty value does not name a resource");

inline std::string table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  // The heading line sets the number of columns: a cell beyond it is not padded.
  const std::size_t columns = rows.empty() ? 0 : rows.front().size();
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      out += row[i];
      if (i + 1 < columns) out.append(widths[i] - row[i].size(), ' ');
      out += "   ";
    }
    out += '\n';
  }
  return out;
}

inline std::string detail(std::vector<std::vector<std::string>> rows) {
  rows.insert(rows.begin(), {"", ""});
  return table(rows);
}

// One item of an API error document as the error table shows it.
struct ErrorItem {
  std::string message, code, moreInfo, causedBy, ofType;
};

// "FAILED" and the API error table: per item its five rows and a blank row,
// then the trace.
inline std::string apiError(const std::vector<ErrorItem>& items, const std::string& trace) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& e : items) {
    rows.insert(rows.end(), {{"Message", e.message},
                             {"Code", e.code},
                             {"Refer to", e.moreInfo},
                             {"Caused by", e.causedBy},
                             {"Of type", e.ofType},
                             {"", ""}});
  }
  rows.push_back({"Trace ID", trace});
  return "FAILED\n" + detail(rows);
}

}  // namespace strato::test
