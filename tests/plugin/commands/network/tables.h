#pragma once
// Expected terminal tables, written as rows of cells: every column but the
// last padded to its widest cell, every cell followed by three blanks.

#include <algorithm>
#include <string>
#include <vector>

namespace strato::test {

// The first row is the heading line.
inline std::string table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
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

// A label/value table under two empty headings.
inline std::string detail(std::vector<std::vector<std::string>> rows) {
  rows.insert(rows.begin(), {"", ""});
  return table(rows);
}

// "FAILED" and the API error table of one error item.
inline std::string apiError(const std::string& message, const std::string& code, const std::string& trace) {
  return "FAILED\n" + detail({{"Message", message},
                              {"Code", code},
                              {"Refer to", ""},
                              {"Caused by", ""},
                              {"Of type", ""},
                              {"", ""},
                              {"Trace ID", trace}});
}

}  // namespace strato::test
