#include "sdk/terminal/table.h"

#include <utf8proc.h>

#include <algorithm>

#include "base/text.h"
#include "sdk/terminal/colors.h"

namespace strato::sdk::terminal {

namespace {

constexpr std::size_t kNotASCII = static_cast<std::size_t>(-1);

// The width of text made of ASCII without an escape character (so without
// colour sequences), most cells: one column for each character but the
// controls, which take none. kNotASCII for any other text.
std::size_t asciiWidth(std::string_view text) {
  std::size_t width = 0;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80 || c == 0x1b) return kNotASCII;
    width += c >= 0x20 && c != 0x7f;
  }
  return width;
}

// What a table writes at once: its lines are gathered up to this size.
constexpr std::size_t kWriteChunk = 64 * 1024;

}  // namespace

std::size_t displayWidth(std::string_view text) {
  if (std::size_t width = asciiWidth(text); width != kNotASCII) return width;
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

void PrintableTable::Add(std::vector<std::string> cells) {
  if (cells.empty()) return;
  for (auto& cell : cells) {
    if (asciiWidth(cell) != cell.size()) cell = escapeControls(cell);
  }
  rows_.push_back(std::move(cells));
}

void PrintableTable::Print() {
  // Each cell's width is taken once: for its column's width, and for its padding.
  std::vector<std::size_t> widths;
  auto widen = [&](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      widths.push_back(displayWidth(cells[i]));
      // Cells past the last heading have no column width to keep.
      if (i < maxSizes_.size()) maxSizes_[i] = std::max(maxSizes_[i], widths.back());
    }
  };
  for (const auto& row : rows_) widen(row);
  std::size_t headerAt = widths.size();
  widen(headers_);

  // The colours added below are no columns: a cell's width is that of its text.
  std::string lines;
  if (!headerPrinted_) {
    std::vector<std::string> line;
    line.reserve(headers_.size());
    for (const auto& h : headers_) line.push_back(HeaderColor(h));
    appendLine(lines, line, widths.data() + headerAt);
    headerPrinted_ = true;
  }
  std::size_t at = 0;
  for (auto& row : rows_) {
    if (!row.empty()) row[0] = TableContentHeaderColor(row[0]);
    appendLine(lines, row, widths.data() + at);
    at += row.size();
    if (lines.size() >= kWriteChunk) write(lines);
  }
  write(lines);
  rows_.clear();
}

void PrintableTable::appendLine(std::string& out, const std::vector<std::string>& cells,
                                const std::size_t* widths) const {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    out += cells[i];
    if (i + 1 < headers_.size() && maxSizes_[i] > widths[i]) out.append(maxSizes_[i] - widths[i], ' ');
    out += "   ";
  }
  out += '\n';
}

void PrintableTable::write(std::string& lines) {
  if (lines.empty()) return;
  // A failed write stays recorded on the stream for the caller to report.
  (void)writer_->write(lines);
  lines.clear();
}

std::unique_ptr<Table> NewTable(std::shared_ptr<OutputStream> writer, std::vector<std::string> headers) {
  return std::make_unique<PrintableTable>(std::move(writer), std::move(headers));
}

}  // namespace strato::sdk::terminal
