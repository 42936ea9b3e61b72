// Build-time tool: gzip-compresses files and writes them as a C++ source
// holding one table of {name, bytes}.
//
//   embed <output.cpp> <namespace> <function> <file>...
//
// The generated source defines
//   std::span<const strato::EmbeddedFile> <namespace>::<function>();
// where each entry's name is the input file's base name.
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/generated_source.h"

namespace {

using strato::tools::baseName;
using strato::tools::readFile;

std::string gzip(const std::string& data) {
  z_stream zs{};
  // windowBits 15 + 16 selects the gzip wrapper; the header carries no time stamp.
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  std::string out;
  out.resize(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  if (deflate(&zs, Z_FINISH) != Z_STREAM_END) {
    deflateEnd(&zs);
    throw std::runtime_error("deflate failed");
  }
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return strato::tools::runGenerator(
      argc, argv, "embed", "base/embedded.h", "strato::EmbeddedFile",
      [](std::ostream& o, int n, const std::string& path) {
        std::string z = gzip(readFile(path));
        o << "const unsigned char kData" << n << "[] = {";
        for (size_t j = 0; j < z.size(); ++j) {
          if (j % 20 == 0) o << "\n ";
          o << ' ' << static_cast<unsigned>(static_cast<unsigned char>(z[j])) << ',';
        }
        o << "\n};\n";
        return "{\"" + baseName(path) + "\", kData" + std::to_string(n) + ", sizeof(kData" + std::to_string(n) + ")}";
      });
}
