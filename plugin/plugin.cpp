#include "plugin/plugin.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "plugin/cli/cli.h"
#include "plugin/commands/actions.h"
#include "plugin/i18n/i18n.h"
#include "plugin/metadata/answer.h"
#include "plugin/metadata/host.h"
#include "plugin/startup.h"
#include "plugin/utils/output.h"
#include "sdk/terminal/streams.h"
#include "sdk/trace/printer.h"

namespace strato::plugin {

sdk::plugin::PluginMetadata VortaCliPlugin::GetMetadata() { return metadata::pluginMetadata(); }

std::string VortaCliPlugin::Name() { return std::string(metadata::kPluginName); }

std::optional<std::string_view> VortaCliPlugin::EncodedMetadata(const sdk::plugin::VersionType& sdkVersion) {
  // Choosing the language reads the host's file, as translating the
  // catalogue would.
  if (!i18n::current().translatesAsIs() || sdkVersion != metadata::kAnswerSDKVersion) return std::nullopt;
  return metadata::declaredAnswer();
}

void initTrace(sdk::plugin::PluginContext& context) {
  sdk::trace::SetTracePrinter(sdk::trace::NewLogger(traceSetting(context.Trace())));
}

void VortaCliPlugin::Run(std::shared_ptr<sdk::plugin::PluginContext> context, const std::vector<std::string>& args) {
  // The SDK has read the host's file for its own language: the plug-in's
  // language comes from the same reading.
  i18n::chooseOnFirstUse([locale = context->Locale()] { return locale; });
  if (!ui_) ui_ = sdk::terminal::NewStdUI();
  initTrace(*context);
  cli::App app = commands::GetCliApp(*context, *ui_);
  app.version = "0.1.1";
  std::vector<std::string> arguments;
  arguments.reserve(args.size() + 1);
  arguments.emplace_back("vorta");
  arguments.insert(arguments.end(), args.begin(), args.end());
  exitStatus_ = app.Run(arguments);
}

int VortaCliPlugin::outOfMemory() {
  // The unwinding gave back what the command held; the report takes little.
  // Where even that cannot be had, standard error gets the text alone.
  try {
    if (ui_) {
      (void)utils::FailWithError(kOutOfMemory, *ui_);
      return 1;
    }
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  std::fputs("FAILED\n", stderr);
  std::fwrite(kOutOfMemory.data(), 1, kOutOfMemory.size(), stderr);
  std::fputs("\n", stderr);
  return 1;
}

int runProgram(int argc, char** argv) {
  // Before anything opens a file or a socket.
  sdk::terminal::holdStandardStreams();
  cli::setProgramName(argc > 0 ? argv[0] : "stratoline");
  initLocale();
  VortaCliPlugin plugin;
  // An allocation that fails anywhere ends the command with a failure, not
  // an abort.
  try {
    sdk::plugin::Start(plugin, argc, argv);
  } catch (const std::bad_alloc&) {
    return plugin.outOfMemory();
  } catch (const std::length_error&) {
    return plugin.outOfMemory();  // a size computed past what can be held
  }
  return plugin.exitStatus();
}

}  // namespace strato::plugin
