#pragma once
// Files compressed into the executable at build time (tools/embed).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace strato {

struct EmbeddedFile {
  std::string_view name;
  const unsigned char* data;
  std::size_t size;
};

// Decompresses a gzip stream. Returns nullopt when the data is not valid gzip.
std::optional<std::string> gunzip(const unsigned char* data, std::size_t size);

// Finds a file by name in a table and returns its decompressed content.
std::optional<std::string> loadEmbedded(std::span<const EmbeddedFile> files, std::string_view name);

}  // namespace strato
