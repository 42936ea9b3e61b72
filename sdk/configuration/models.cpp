/*
 * Builds the field maps that read and write Account, ResourceGroup and PluginRepo records as named
 * JSON members. Each codec is a function-local static, so it is built on the first call and the
 * same object is returned to every later caller.
 */
#include "sdk/configuration/models.h"

namespace strato::sdk::configuration {

const RecordCodec<Account>& accountCodec() {
  static const auto codec = std::move(RecordCodec<Account>("Account")
                                .text("GUID", &Account::GUID)
                                .text("Name", &Account::Name)
                                .text("Owner", &Account::Owner));
  return codec;
}

const RecordCodec<ResourceGroup>& resourceGroupCodec() {
  static const auto codec = std::move(RecordCodec<ResourceGroup>("ResourceGroup")
                                .text("GUID", &ResourceGroup::GUID)
                                .text("Name", &ResourceGroup::Name)
                                .text("State", &ResourceGroup::State)
                                .boolean("Default", &ResourceGroup::Default)
                                .text("QuotaID", &ResourceGroup::QuotaID));
  return codec;
}

const RecordCodec<PluginRepo>& pluginRepoCodec() {
  static const auto codec =
      std::move(RecordCodec<PluginRepo>("PluginRepo").text("Name", &PluginRepo::Name).text("URL", &PluginRepo::URL));
  return codec;
}

}  // namespace strato::sdk::configuration
