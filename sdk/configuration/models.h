/*
 * Declares the plain records for accounts, regions, resource groups and plug-in repositories, each
 * compared member by member with a defaulted ==. It also declares the codecs that map three of
 * them to JSON. Region has no codec; nx_config builds it from three separate fields of its record.
 */
#pragma once
// Records of the host's configuration that callers receive.

#include <string>

#include "sdk/configuration/codec.h"

namespace strato::sdk::configuration {

struct Account {
  std::string GUID;
  std::string Name;
  std::string Owner;
  friend bool operator==(const Account&, const Account&) = default;
};

struct Region {
  std::string ID;
  std::string Name;
  std::string Type;
  friend bool operator==(const Region&, const Region&) = default;
};

struct ResourceGroup {
  std::string GUID;
  std::string Name;
  std::string State;
  bool Default = false;
  std::string QuotaID;
  friend bool operator==(const ResourceGroup&, const ResourceGroup&) = default;
};

struct PluginRepo {
  std::string Name;
  std::string URL;
  friend bool operator==(const PluginRepo&, const PluginRepo&) = default;
};

const RecordCodec<Account>& accountCodec();
const RecordCodec<ResourceGroup>& resourceGroupCodec();
const RecordCodec<PluginRepo>& pluginRepoCodec();

}  // namespace strato::sdk::configuration
