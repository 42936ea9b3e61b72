#pragma once
// Where the host tool keeps its files. Nothing is cached: every call reads
// the environment and the file system again.

#include <initializer_list>
#include <string>
#include <string_view>

namespace strato::sdk::configuration {

// The user's home directory: HOMEDRIVE followed by HOMEPATH when that is not
// empty, else USERPROFILE; on Windows nothing else (possibly empty), elsewhere
// then HOME, else the account's home directory.
std::string UserHomeDir();
// HomeEnv when it is set, used unchanged; else UserHomeDir().
std::string homeDir();
std::string newConfigDir();  // <home>/.vorezizedeva
std::string oldConfigDir();  // <home>/.nimbrel
// newConfigDir() when it exists (whatever kind of entry it is), else oldConfigDir().
std::string ConfigDir();
std::string ConfigFilePath();  // <config dir>/config.json: the host file
std::string PluginRepoDir();   // <config dir>/plugins
std::string PluginDir(std::string_view pluginName);  // <config dir>/plugins/<name>
std::string CFHome();            // the config dir itself
std::string CFConfigDir();       // <config dir>/.cf
std::string CFConfigFilePath();  // <config dir>/.cf/config.json

// Whether the path names anything, symbolic links followed.
bool FileExists(const std::string& path);

// Joins the non-empty parts with the system's separator ("/"; "\\" on
// Windows) and cleans the result; "" when every part is empty.
std::string joinPath(std::initializer_list<std::string_view> parts);
// Lexical clean-up: no doubled or trailing separators, "." parts removed,
// ".." parts resolved against the part before them; "" gives ".". On Windows
// both "/" and "\\" separate, the result has "\\", and a volume name
// ("C:", "\\\\host\\share") at the start is kept.
std::string cleanPath(std::string_view path);

}  // namespace strato::sdk::configuration
