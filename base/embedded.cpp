/*
 * Inflates gzip data into a string with zlib, 16 KiB at a time, and finds embedded files by name.
 */
#include "base/embedded.h"

#include <zlib.h>

namespace strato {

std::optional<std::string> gunzip(const unsigned char* data, std::size_t size) {
  z_stream zs{};
  // Window bits of 15 plus 16 make zlib accept only a gzip wrapper, not raw zlib data.
  if (inflateInit2(&zs, 15 + 16) != Z_OK) {
    return std::nullopt;
  }
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  std::string out;
  char buf[16384];
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      inflateEnd(&zs);
      return std::nullopt;
    }
    out.append(buf, sizeof buf - zs.avail_out);
    // Input used up while the buffer still has room means inflate is waiting for bytes that will
    // never come.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      inflateEnd(&zs);  // truncated stream
      return std::nullopt;
    }
  }
  inflateEnd(&zs);
  return out;
}

std::optional<std::string> loadEmbedded(std::span<const EmbeddedFile> files, std::string_view name) {
  for (const auto& f : files) {
    if (f.name == name) return gunzip(f.data, f.size);
  }
  return std::nullopt;
}

}  // namespace strato
