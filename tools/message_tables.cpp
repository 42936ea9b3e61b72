// Build-time tool: reads message catalogue files (JSON arrays of {"id",
// "translation"} objects) and writes them as a C++ source holding one
// ready-made lookup table per file, so that a process finds a translation by
// a binary search in constant data instead of decompressing and parsing a
// catalogue at start-up.
//
//   message_tables <output.cpp> <namespace> <function> <file>...
//
// The generated source defines
//   std::span<const strato::MessageTable> <namespace>::<function>();
// with one table per input file, named by the file's base name, in the order
// of the arguments, each marked when every translation equals its id.
// Entries are sorted by the bytes of their id; when an id appears more than
// once the last entry wins, as when the file is read at run time. The file is read with the program's own JSON reader, so the texts are
// exactly those a run-time reading gives. A file that is not such an array
// stops the build.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/json.h"
#include "tools/generated_source.h"

namespace {

using strato::tools::baseName;
using strato::tools::readFile;

// id -> translation, last entry winning.
std::map<std::string, std::string> readCatalogue(const std::string& path) {
  std::string why;
  auto doc = strato::json::parse(readFile(path), &why);
  if (!doc) throw std::runtime_error(path + ": " + why);
  if (!doc->isArray()) throw std::runtime_error(path + ": a message catalogue is a JSON array");
  std::map<std::string, std::string> entries;
  for (const auto& item : doc->items()) {
    const strato::json::Value* id = item.isObject() ? item.find("id") : nullptr;
    const strato::json::Value* translation = item.isObject() ? item.find("translation") : nullptr;
    if (!id || !id->isString() || !translation || !translation->isString()) {
      throw std::runtime_error(path + ": every catalogue entry has the texts \"id\" and \"translation\"");
    }
    entries.insert_or_assign(id->text(), translation->text());
  }
  return entries;
}

// Bytes as the body of a C++ string literal: printable ASCII as it is, every
// other byte (and the quote, backslash and question mark) as a three-digit
// octal escape, which cannot run into the characters after it.
void appendLiteralBody(std::ostream& o, const std::string& bytes) {
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      o << static_cast<char>(c);
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      o << buf;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return strato::tools::runGenerator(
      argc, argv, "message_tables", "base/message_table.h", "strato::MessageTable",
      [](std::ostream& o, int n, const std::string& path) {
        auto entries = readCatalogue(path);
        std::string texts;
        std::ostringstream rows;
        // Whether every translation is its id: a catalogue that gives each
        // text as it stands.
        bool asIs = true;
        for (const auto& [id, translation] : entries) {
          if (texts.size() + id.size() + translation.size() > 0xffffffffu) {
            throw std::runtime_error(path + ": catalogue too large");
          }
          const std::size_t idAt = texts.size();
          texts += id;
          // A translation that is its id shares the id's bytes.
          const bool same = translation == id;
          asIs = asIs && same;
          const std::size_t textAt = same ? idAt : texts.size();
          if (!same) texts += translation;
          rows << "  {" << idAt << "u, " << id.size() << "u, " << textAt << "u, " << translation.size() << "u},\n";
        }
        o << "constexpr char kTexts" << n << "[] =";
        // One literal piece per 100 bytes keeps the lines readable.
        std::size_t at = 0;
        do {
          o << "\n    \"";
          appendLiteralBody(o, texts.substr(at, 100));
          o << '"';
          at += 100;
        } while (at < texts.size());
        o << ";\n";
        o << "constexpr strato::MessageEntry kEntries" << n << "[] = {\n" << rows.str();
        if (entries.empty()) o << "  {0u, 0u, 0u, 0u},  // an array cannot be empty; the count is 0\n";
        o << "};\n";
        const std::string k = std::to_string(n);
        return "{\"" + baseName(path) + "\", kTexts" + k + ", kEntries" + k + ", " + std::to_string(entries.size()) +
               "u, " + (asIs ? "true" : "false") + "}";
      });
}
