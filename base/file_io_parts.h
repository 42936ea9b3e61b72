#pragma once
// Pieces shared by the file helpers of each operating system (base/posix,
// base/win32); not for use outside them.

#include <string>
#include <string_view>

#include "base/error.h"
#include "base/file_io.h"

namespace strato::file_io {

// The characters that separate the parts of a path ("/", and "\" on Windows).
extern const char* const kSeparators;

Error fileError(const std::string& op, const std::string& path, int code);
// The last part of a path.
std::string baseName(const std::string& path);

// Temporary files of a save of target are named ".<name>.tmp-" (this prefix)
// followed by six random letters or digits.
std::string tempPrefix(const std::string& target);
bool isTemporaryName(std::string_view name, std::string_view prefix);

// The answers of readRegularFile other than the file's bytes.
RegularFileRead readRefused(const std::string& path, RegularFileRead::Problem problem);
RegularFileRead readFailed(const std::string& path, const std::string& op, int code);

}  // namespace strato::file_io
