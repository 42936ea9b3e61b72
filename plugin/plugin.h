#pragma once
// The plug-in object the SDK drives: it describes the plug-in to the host
// and runs one command per process.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/plugin/plugin.h"
#include "sdk/terminal/ui.h"

namespace strato::plugin {

class VortaCliPlugin : public sdk::plugin::Plugin {
 public:
  // Without a UI, Run makes the standard one (standard input and output).
  explicit VortaCliPlugin(std::unique_ptr<sdk::terminal::UI> ui = nullptr) : ui_(std::move(ui)) {}

  sdk::plugin::PluginMetadata GetMetadata() override;
  // The name alone, without assembling the command catalogue.
  std::string Name() override;
  // The answer the compiler wrote (metadata/answer.h) while the message
  // catalogue gives every text as it stands.
  std::optional<std::string_view> EncodedMetadata(const sdk::plugin::VersionType& sdkVersion) override;
  // Takes the message language from the context's locale (else the
  // system's), points the trace at its destination, builds the command
  // application and runs it on "vorta" followed by the arguments. The exit
  // status of the run is kept for the entry to end the process with.
  void Run(std::shared_ptr<sdk::plugin::PluginContext> context, const std::vector<std::string>& args) override;

  int exitStatus() const { return exitStatus_; }

  // After an allocation failed: "FAILED" and kOutOfMemory, through the UI
  // where there is one, else on standard error. Returns the exit status, 1.
  int outOfMemory();

 private:
  std::unique_ptr<sdk::terminal::UI> ui_;
  int exitStatus_ = 0;
};

// What a command says when it could not get the memory it needed.
inline constexpr std::string_view kOutOfMemory = "Out of memory: the command could not get the memory it needed";

// Replaces the process's trace printer with the one for the host's trace
// variables, else the context's trace setting.
void initTrace(sdk::plugin::PluginContext& context);

// The program: says where the message language comes from, then serves the
// request. Returns the exit status.
int runProgram(int argc, char** argv);

}  // namespace strato::plugin
