#pragma once
// The catalogue as the host reads it: the plug-in's namespace and its
// registered commands as host Command records.

#include <span>
#include <string_view>
#include <vector>

#include "plugin/metadata/catalogue.h"
#include "sdk/plugin/metadata.h"

namespace strato::plugin::metadata {

inline constexpr std::string_view kPluginName = "stratoline";
inline constexpr sdk::plugin::VersionType kPluginVersion{{0, 1, 1}};
// The oldest host version the plug-in works with.
inline constexpr sdk::plugin::VersionType kMinCliVersion{{0, 6, 4}};

// The plug-in's one namespace: "sx", described by T("Plug-in for Vorta").
sdk::plugin::Namespace pluginNamespace();

// Converts catalogue entries into host records, in list order: one Flag per
// option (HasValue false only for switches), Alias the first alias or "".
std::vector<sdk::plugin::Command> getPluginCommands(std::span<const CatalogueCommand> entries);

// The registered catalogue for the host (87 records in name order).
std::vector<sdk::plugin::Command> GetPluginCommands();

// The plug-in's self-description: "stratoline" 0.1.1, host 0.6.4 or later,
// the namespace and the commands; SDKVersion is left for the SDK to fill in.
sdk::plugin::PluginMetadata pluginMetadata();

}  // namespace strato::plugin::metadata
