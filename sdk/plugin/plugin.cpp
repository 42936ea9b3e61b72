#include "sdk/plugin/plugin.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sdk/configuration/env.h"
#include "sdk/configuration/locations.h"
#include "sdk/configuration/repository.h"
#include "sdk/i18n/i18n.h"
#include "sdk/terminal/streams.h"

namespace strato::sdk::plugin {

namespace {

// Stops the process in order: the message on standard error, exit status 2.
[[noreturn]] void stop(const std::string& message) {
  std::fflush(stdout);
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(2);
}

// Writes all of text to standard output; gives the failure's description.
// A pipe that nobody reads fails the write as a full disk does, rather than
// ending the process with SIGPIPE; a standard output that was closed when
// the program started fails it too.
std::string writeAll(std::string_view text) {
  std::fflush(stdout);
  if (terminal::closedAtStart(STDOUT_FILENO)) return std::strerror(EBADF);
  terminal::failWritesToClosedPipes();
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::strerror(terminal::writeErrno());
    }
    if (n == 0) return "short write";
    done += static_cast<std::size_t>(n);
  }
  return std::string();
}

}  // namespace

void configurationError(const Error& err) { stop("configuration error: " + errorText(err)); }

std::shared_ptr<PluginContext> InitPluginContext(const std::string& pluginName) {
  auto repository = configuration::NewCoreConfig(configurationError);
  return createPluginContext(configuration::PluginDir(pluginName), repository);
}

void Start(Plugin& plugin, int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  StartWithArgs(plugin, args);
}

void StartWithArgs(Plugin& plugin, const std::vector<std::string>& args) {
  const bool metadataRequest = args.size() == 1 && args[0] == "SendMetadata";
  if (metadataRequest) {
    const VersionType sdkVersion{configuration::CurrentSDKVersion};
    std::string encoded;
    std::string_view answer;
    if (auto ready = plugin.EncodedMetadata(sdkVersion)) {
      answer = *ready;
    } else {
      PluginMetadata metadata = plugin.GetMetadata();
      metadata.SDKVersion = sdkVersion;
      encoded = MarshalMetadata(metadata);
      answer = encoded;
    }
    if (std::string failure = writeAll(answer); !failure.empty()) {
      stop("could not write the metadata: " + failure);
    }
    return;
  }
  std::shared_ptr<PluginContext> context = InitPluginContext(plugin.Name());
  i18n::setT(i18n::Tfunc({context->Locale()}));
  plugin.Run(context, args);
}

}  // namespace strato::sdk::plugin
