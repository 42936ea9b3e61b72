/*
 * Turns the catalogue into what the host reads: pluginMetadata joins the fixed name and versions
 * with the single namespace and the commands, which GetPluginCommands converts from Commands() one
 * entry at a time.
 */
#include "plugin/metadata/host.h"

#include "plugin/i18n/i18n.h"
#include "plugin/i18n/messages.h"

namespace strato::plugin::metadata {

sdk::plugin::Namespace pluginNamespace() {
  return sdk::plugin::Namespace{std::string(kNamespace), i18n::T(i18n::msg::kPluginDescription)};
}

std::vector<sdk::plugin::Command> getPluginCommands(std::span<const CatalogueCommand> entries) {
  std::vector<sdk::plugin::Command> out;
  out.reserve(entries.size());
  for (const auto& entry : entries) {
    std::vector<sdk::plugin::Flag> flags;
    flags.reserve(entry.Flags.size());
    for (const auto& o : entry.Flags) {
      // Bool options become switches that take no value; every other kind takes a value.
      flags.push_back(sdk::plugin::Flag{o.Name, o.Usage, o.kind != OptionKind::Bool, o.Hidden});
    }
    sdk::plugin::Command c;
    c.Namespace = std::string(kNamespace);
    c.Name = entry.Name;
    // Aliases after the first are not passed to the host.
    c.Alias = entry.Aliases.empty() ? std::string() : entry.Aliases.front();
    c.Description = entry.Description;
    c.Usage = entry.Usage;
    c.Flags = std::move(flags);
    // Every command is listed as visible; hiding applies per flag only.
    c.Hidden = false;
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<sdk::plugin::Command> GetPluginCommands() { return getPluginCommands(Commands()); }

sdk::plugin::PluginMetadata pluginMetadata() {
  sdk::plugin::PluginMetadata m;
  m.Name = std::string(kPluginName);
  m.Version = kPluginVersion;
  m.MinCliVersion = kMinCliVersion;
  m.Namespaces = std::vector<sdk::plugin::Namespace>{pluginNamespace()};
  m.Commands = GetPluginCommands();
  return m;
}

}  // namespace strato::plugin::metadata
