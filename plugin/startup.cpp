/*
 * Gives the language chooser the host's configured locale, read only when first needed through a
 * configuration that discards its errors, and prefers the trace environment variable over the
 * context's trace setting.
 */
#include "plugin/startup.h"

#include "plugin/i18n/i18n.h"
#include "sdk/configuration/env.h"
#include "sdk/configuration/repository.h"

namespace strato::plugin {

std::string hostLocale() {
  auto config = sdk::configuration::NewCoreConfig([](const Error&) {});
  return config->Locale();
}

void initLocale() { i18n::chooseOnFirstUse(hostLocale); }

std::string traceSetting(const std::string& contextTrace) {
  std::string fromEnv = sdk::configuration::TraceEnv.Get();
  return fromEnv.empty() ? contextTrace : fromEnv;
}

}  // namespace strato::plugin
