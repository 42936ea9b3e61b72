#pragma once
// A plug-in's self-description for the host, and its JSON form: one compact
// object with every field in record order, "<", ">" and "&" inside strings
// written as \u003c, \u003e and \u0026.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/configuration/env.h"

namespace strato::sdk::plugin {

// A version in the metadata; unlike the SDK's own version record it prints
// all three numbers also when they are 0.
struct VersionType : configuration::VersionNumbers {
  // "Major.Minor.Build".
  std::string String() const { return dotted(); }
  friend bool operator==(const VersionType&, const VersionType&) = default;
};

struct Namespace {
  std::string Name;  // nested namespaces separate their parts by single blanks
  std::string Description;

  // The part of Name before its last blank; "" when it holds none.
  std::string ParentName() const;
  friend bool operator==(const Namespace&, const Namespace&) = default;
};

struct Flag {
  std::string Name;  // the option's names, several separated by ", "
  std::string Description;
  bool HasValue = false;
  bool Hidden = false;
  friend bool operator==(const Flag&, const Flag&) = default;
};

struct Command {
  std::string Namespace;
  std::string Name;
  std::string Alias;
  std::string Description;
  std::string Usage;
  std::optional<std::vector<plugin::Flag>> Flags;  // null when absent, [] when empty
  bool Hidden = false;

  // Namespace and Name joined by a blank, surrounding white space removed.
  std::string FullName() const;
  // FullName, then the same built from the alias when there is one.
  std::vector<std::string> FullNames() const;
  friend bool operator==(const Command&, const Command&) = default;
};

struct PluginMetadata {
  std::string Name;
  VersionType Version;
  VersionType MinCliVersion;
  std::optional<std::vector<plugin::Namespace>> Namespaces;
  std::optional<std::vector<plugin::Command>> Commands;
  VersionType SDKVersion;  // filled in by the launch code
};

// The metadata answer: compact JSON, every field written, in record order.
std::string MarshalMetadata(const PluginMetadata& metadata);

}  // namespace strato::sdk::plugin
