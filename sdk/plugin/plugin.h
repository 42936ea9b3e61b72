#pragma once
// The launch protocol between the host tool and a plug-in executable. The
// host starts the plug-in once per request: with the single argument
// "SendMetadata" it reads the plug-in's metadata as one JSON object from
// standard output; with any other argument list it asks the plug-in to run
// that command.
//
//   int main(int argc, char** argv) {
//     MyPlugin plugin;
//     strato::sdk::plugin::Start(plugin, argc, argv);
//   }

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/plugin/metadata.h"
#include "sdk/plugin/plugin_context.h"

namespace strato::sdk::plugin {

// What every plug-in implements.
class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual PluginMetadata GetMetadata() = 0;
  // The plug-in's name, as in its metadata. A command request needs only the
  // name; a plug-in whose metadata is costly to assemble answers it directly.
  virtual std::string Name() { return GetMetadata().Name; }
  // The metadata answer already encoded with sdkVersion as its SDKVersion,
  // when the plug-in has it at hand: the bytes that encoding GetMetadata
  // would give. nullopt (the default) has the SDK encode GetMetadata.
  virtual std::optional<std::string_view> EncodedMetadata(const VersionType& sdkVersion) {
    (void)sdkVersion;
    return std::nullopt;
  }
  // Runs one command; reports its output and exit status itself.
  virtual void Run(std::shared_ptr<PluginContext> context, const std::vector<std::string>& args) = 0;
};

// The whole entry of a plug-in executable: StartWithArgs with the process
// arguments less the program's own name.
void Start(Plugin& plugin, int argc, char** argv);

// Serves one request. The metadata request writes the metadata (with this
// SDK's version) to standard output, with no line end after it; a write that
// fails stops the process with status 2. A command request builds the
// context, installs the SDK's message language from the host's locale and
// calls Run.
void StartWithArgs(Plugin& plugin, const std::vector<std::string>& args);

// The context for the named plug-in over the host's default configuration
// files. A configuration file that cannot be loaded or saved stops the
// process with "configuration error: " and the error on standard error, and
// exit status 2.
std::shared_ptr<PluginContext> InitPluginContext(const std::string& pluginName);

// The configuration error handler of InitPluginContext.
[[noreturn]] void configurationError(const Error& err);

}  // namespace strato::sdk::plugin
