/*
 * Describes, once per record type, how plugin metadata maps to named JSON fields, and uses those
 * codecs to encode a PluginMetadata. It also joins namespace and command names into full command
 * names.
 */
#include "sdk/plugin/metadata.h"

#include "base/text.h"

#include "sdk/configuration/codec.h"

namespace strato::sdk::plugin {

namespace {

using configuration::RecordCodec;

// Each codec is built on its first call as a function-local static and reused after that. Its
// fields are listed in the order of the record's members.
const RecordCodec<VersionType>& versionCodec() {
  static const auto codec = std::move(RecordCodec<VersionType>("VersionType")
                                .int64("Major", &VersionType::Major)
                                .int64("Minor", &VersionType::Minor)
                                .int64("Build", &VersionType::Build));
  return codec;
}

const RecordCodec<Namespace>& namespaceCodec() {
  static const auto codec = std::move(RecordCodec<Namespace>("Namespace")
                                .text("Name", &Namespace::Name)
                                .text("Description", &Namespace::Description));
  return codec;
}

const RecordCodec<Flag>& flagCodec() {
  static const auto codec = std::move(RecordCodec<Flag>("Flag")
                                .text("Name", &Flag::Name)
                                .text("Description", &Flag::Description)
                                .boolean("HasValue", &Flag::HasValue)
                                .boolean("Hidden", &Flag::Hidden));
  return codec;
}

const RecordCodec<Command>& commandCodec() {
  // Uses flagCodec inside, so the flag codec is built before this one.
  static const auto codec = std::move(RecordCodec<Command>("Command")
                                .text("Namespace", &Command::Namespace)
                                .text("Name", &Command::Name)
                                .text("Alias", &Command::Alias)
                                .text("Description", &Command::Description)
                                .text("Usage", &Command::Usage)
                                .list("Flags", &Command::Flags, flagCodec())
                                .boolean("Hidden", &Command::Hidden));
  return codec;
}

const RecordCodec<PluginMetadata>& metadataCodec() {
  // The three version fields share the one versionCodec.
  static const auto codec = std::move(RecordCodec<PluginMetadata>("PluginMetadata")
                                .text("Name", &PluginMetadata::Name)
                                .nested("Version", &PluginMetadata::Version, versionCodec())
                                .nested("MinCliVersion", &PluginMetadata::MinCliVersion, versionCodec())
                                .list("Namespaces", &PluginMetadata::Namespaces, namespaceCodec())
                                .list("Commands", &PluginMetadata::Commands, commandCodec())
                                .nested("SDKVersion", &PluginMetadata::SDKVersion, versionCodec()));
  return codec;
}

}  // namespace

std::string Namespace::ParentName() const {
  auto blank = Name.find_last_of(' ');
  // Example: "a b c" gives "a b", and "a" gives "".
  return blank == std::string::npos ? std::string() : Name.substr(0, blank);
}

// With an empty Namespace, the joined text " list" is trimmed to "list".
std::string Command::FullName() const { return std::string(trimSpace(Namespace + " " + Name)); }

std::vector<std::string> Command::FullNames() const {
  std::vector<std::string> names{FullName()};
  // The alias is joined to the same namespace as the name.
  if (!Alias.empty()) names.emplace_back(trimSpace(Namespace + " " + Alias));
  return names;
}

std::string MarshalMetadata(const PluginMetadata& metadata) { return metadataCodec().marshal(metadata); }

}  // namespace strato::sdk::plugin
