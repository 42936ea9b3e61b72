/*
 * Builds the host's file locations from a home directory: HomeEnv when it is set, else the
 * account's home. The config directory is the newer hidden folder when it exists, else the older
 * one. Every path is built by joinPath, which skips empty parts and then cleans the result
 * lexically. cleanPath returns its input unchanged when a quick scan finds it clean already;
 * otherwise it splits the path, resolves "." and ".." and rebuilds it.
 */
#include "sdk/configuration/locations.h"

#include <vector>

#include "base/file_io.h"
#include "base/os.h"
#include "sdk/configuration/env.h"

namespace strato::sdk::configuration {

std::string homeDir() {
  std::string home = HomeEnv.Get();
  return home.empty() ? UserHomeDir() : home;
}

std::string newConfigDir() { return joinPath({homeDir(), ".vorezizedeva"}); }
std::string oldConfigDir() { return joinPath({homeDir(), ".nimbrel"}); }

std::string ConfigDir() {
  std::string dir = newConfigDir();
  // The old directory is returned even when it does not exist either, so callers get a path, not
  // proof that one exists.
  return FileExists(dir) ? dir : oldConfigDir();
}

std::string ConfigFilePath() { return joinPath({ConfigDir(), "config.json"}); }
std::string PluginRepoDir() { return joinPath({ConfigDir(), "plugins"}); }
std::string PluginDir(std::string_view pluginName) { return joinPath({PluginRepoDir(), pluginName}); }
std::string CFHome() { return ConfigDir(); }
std::string CFConfigDir() { return joinPath({CFHome(), ".cf"}); }
std::string CFConfigFilePath() { return joinPath({CFConfigDir(), "config.json"}); }

bool FileExists(const std::string& path) { return !path.empty() && pathExists(path); }

std::string joinPath(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (auto part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += os::kPathSeparator;
    joined.append(part);
  }
  // All parts empty gives "" here, not the "." that cleanPath would make of it.
  return joined.empty() ? joined : cleanPath(joined);
}

namespace {

// Whether a path is in clean form already, as the paths joined here mostly
// are: separators the system's and single, none at the end, no "." or ".."
// part, no volume name.
bool alreadyClean(std::string_view path) {
  if (path.empty() || os::volumeNameLength(path) > 0) return false;
  std::size_t pos = os::isPathSeparator(path.front()) ? 1 : 0;
  // On Windows a leading "/" separates but is not the system's separator, so "/a" goes to full
  // cleaning and comes out as "\a".
  if (pos == 1 && path.front() != os::kPathSeparator) return false;
  if (pos == path.size()) return true;  // the root alone
  while (true) {
    std::size_t end = pos;
    while (end < path.size() && !os::isPathSeparator(path[end])) ++end;
    std::string_view part = path.substr(pos, end - pos);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == path.size()) return true;
    if (path[end] != os::kPathSeparator) return false;
    pos = end + 1;
  }
}

}  // namespace

std::string cleanPath(std::string_view whole) {
  if (alreadyClean(whole)) return std::string(whole);
  // A volume name (Windows) is kept, with its separators made the system's.
  const std::size_t volumeLength = os::volumeNameLength(whole);
  std::string volume(whole.substr(0, volumeLength));
  for (char& c : volume) {
    if (os::isPathSeparator(c)) c = os::kPathSeparator;
  }
  std::string_view path = whole.substr(volumeLength);
  if (path.empty()) {
    // A share name alone stands as it is; a drive alone means its current directory.
    return volumeLength > 1 && os::isPathSeparator(whole[1]) ? volume : volume + ".";
  }
  const bool rooted = os::isPathSeparator(path.front());
  std::vector<std::string_view> parts;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = pos;
    while (end < path.size() && !os::isPathSeparator(path[end])) ++end;
    std::string_view part = path.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // ".." cancels the part before it unless that part is itself "..", so "a/../../b" gives
      // "../b". At the root it is dropped, so "/../x" gives "/x".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string out = rooted ? std::string(1, os::kPathSeparator) : std::string();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += os::kPathSeparator;
    out.append(parts[i]);
  }
  // An empty result becomes ".", so "a/.." gives "." and "C:a\.." gives "C:.".
  return volume + (out.empty() ? "." : out);
}

}  // namespace strato::sdk::configuration
