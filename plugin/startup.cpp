#include "plugin/startup.h"

#include "plugin/i18n/i18n.h"
#include "sdk/configuration/env.h"
#include "sdk/configuration/repository.h"

namespace strato::plugin {

std::string initLocale() {
  auto config = sdk::configuration::NewCoreConfig([](const Error&) {});
  auto translator = i18n::Init(config->Locale(), i18n::SystemLocaleDetector());
  std::string locale = translator.requestedLocale();
  i18n::initialize(std::move(translator));
  return locale;
}

std::string traceSetting(const std::string& contextTrace) {
  std::string fromEnv = sdk::configuration::TraceEnv.Get();
  return fromEnv.empty() ? contextTrace : fromEnv;
}

}  // namespace strato::plugin
