#include "sdk/terminal/table.h"

#include <utf8proc.h>

#include <algorithm>

#include "base/text.h"
#include "sdk/terminal/colors.h"

namespace strato::sdk::terminal {
std::size_t displayWidth(std::string_view text) {
  std::string plain = Decolorize(text);
  std::size_t width = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(plain.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(plain.size());
  while (left > 0) {
    // ASCII, nearly every cell, without the Unicode tables: a column for each
    // printable character, none for a control (as utf8proc counts them), and
    // the tables' pages are never touched for a table of plain text.
    if (*bytes < 0x80) {
      if (*bytes >= 0x20 && *bytes != 0x7f) ++width;
      ++bytes;
      --left;
      continue;
    }
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(bytes, left, &cp);
    if (n <= 0) {
      ++width;
      ++bytes;
      --left;
      continue;
    }
    int w = utf8proc_charwidth(cp);
    if (w > 0) width += static_cast<std::size_t>(w);
    bytes += n;
    left -= n;
  }
  return width;
}

PrintableTable::PrintableTable(std::shared_ptr<OutputStream> writer, std::vector<std::string> headers)
    : writer_(std::move(writer)), headers_(std::move(headers)), maxSizes_(headers_.size(), 0) {}

void PrintableTable::Add(const std::vector<std::string>& cells) {
  if (cells.empty()) return;
  std::vector<std::string> row;
  row.reserve(cells.size());
  for (const auto& cell : cells) row.push_back(escapeControls(cell));
  rows_.push_back(std::move(row));
}

void PrintableTable::Print() {
  auto widen = [this](const std::vector<std::string>& cells) {
    // Cells past the last heading have no column width to keep.
    std::size_t n = std::min(cells.size(), maxSizes_.size());
    for (std::size_t i = 0; i < n; ++i) maxSizes_[i] = std::max(maxSizes_[i], displayWidth(cells[i]));
  };
  for (const auto& row : rows_) widen(row);
  widen(headers_);

  if (!headerPrinted_) {
    std::vector<std::string> line;
    line.reserve(headers_.size());
    for (const auto& h : headers_) line.push_back(HeaderColor(h));
    printRow(line);
    headerPrinted_ = true;
  }
  for (auto& row : rows_) {
    if (!row.empty()) row[0] = TableContentHeaderColor(row[0]);
    printRow(row);
  }
  rows_.clear();
}

void PrintableTable::printRow(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += cells[i];
    if (i + 1 < headers_.size()) {
      std::size_t width = displayWidth(cells[i]);
      if (maxSizes_[i] > width) line.append(maxSizes_[i] - width, ' ');
    }
    line += "   ";
  }
  line += '\n';
  // A failed write stays recorded on the stream for the caller to report.
  (void)writer_->write(line);
}

std::unique_ptr<Table> NewTable(std::shared_ptr<OutputStream> writer, std::vector<std::string> headers) {
  return std::make_unique<PrintableTable>(std::move(writer), std::move(headers));
}

}  // namespace strato::sdk::terminal
