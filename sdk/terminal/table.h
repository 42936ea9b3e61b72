#pragma once
// Printable tables: a header line and rows of cells aligned in columns by
// their display width (terminal columns, colour sequences not counted).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/terminal/streams.h"

namespace strato::sdk::terminal {

class Table {
 public:
  virtual ~Table() = default;
  // Adds one row (none for no cells). Writes nothing. The cells are shown
  // with their control characters as visible escapes (escapeControls in
  // base/text.h): cells carry what the API answered, and a line feed, an
  // escape sequence or a carriage return in a name must neither steer the
  // terminal nor forge a row. Headings are the program's own and shown as
  // they are; the colours the table adds itself come after the escaping.
  virtual void Add(std::vector<std::string> cells) = 0;
  // Writes the header line once, before the first batch, then the pending
  // rows, and forgets them. The lines go out in writes of many lines.
  virtual void Print() = 0;
};

class PrintableTable : public Table {
 public:
  PrintableTable(std::shared_ptr<OutputStream> writer, std::vector<std::string> headers);

  void Add(std::vector<std::string> cells) override;
  void Print() override;

 private:
  // Appends one line: each cell padded to its column's width (widths: the
  // cells' own), three blanks after each, a line feed.
  void appendLine(std::string& out, const std::vector<std::string>& cells, const std::size_t* widths) const;
  // Writes the lines gathered and empties them.
  void write(std::string& lines);

  std::shared_ptr<OutputStream> writer_;
  std::vector<std::string> headers_;
  bool headerPrinted_ = false;
  std::vector<std::size_t> maxSizes_;
  std::vector<std::vector<std::string>> rows_;
};

std::unique_ptr<Table> NewTable(std::shared_ptr<OutputStream> writer, std::vector<std::string> headers);

// Terminal columns the text takes once colour sequences are removed: East
// Asian wide and full-width characters two, zero-width and combining marks
// none, everything else one (a byte that is not valid UTF-8 counts one).
std::size_t displayWidth(std::string_view text);

}  // namespace strato::sdk::terminal
