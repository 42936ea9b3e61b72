/*
 * Binds the catalogue's commands to handler methods and builds the command-line application from
 * them. A fixed table maps each command name to a family name and a method name. commandFamily
 * makes a Family whose runner finds a method by name among its entries, and actionFor joins the
 * two, giving an action only when the row's family is registered and lists that method.
 * createActionCommands turns declared commands into cli::Command values without actions, so the
 * App that GetCliApp builds asks actionFor for each action by name. The UI and plugin context are
 * held by reference throughout, so they must outlive the App and its actions.
 */
#include "plugin/commands/actions.h"

#include <algorithm>

#include "plugin/i18n/i18n.h"
#include "plugin/metadata/catalogue.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands {

namespace {

// Each row is a command name, a family name and a method name. actionFor scans the rows in order
// and uses the first one whose command matches, so a repeated command name would hide later rows.
// A command with no row gets no action and, as the parser does for any command without one, shows
// its help when run.
constexpr ActionBinding kActionTable[] = {
    {"images", "Images", "List"},
    {"image", "Images", "Get"},

    {"keys", "Keys", "List"},
    {"key", "Keys", "Get"},
    {"key-create", "Keys", "Create"},
    {"key-delete", "Keys", "Delete"},
    {"key-update", "Keys", "Set"},

    {"instances", "Instances", "List"},
    {"instance", "Instances", "Get"},
    {"instance-create", "Instances", "Create"},
    {"instance-delete", "Instances", "Delete"},
    {"instance-update", "Instances", "Set"},
    {"instance-start", "Instances", "Start"},
    {"instance-stop", "Instances", "Stop"},
    {"instance-reboot", "Instances", "Reboot"},
    {"instance-reset", "Instances", "Reset"},
    {"instance-actions", "Instances", "ListActions"},
    {"instance-action", "Instances", "GetAction"},
    {"instance-action-cancel", "Instances", "DeleteAction"},
    {"instance-profiles", "Instances", "ListProfiles"},
    {"instance-profile", "Instances", "GetProfile"},
    {"instance-network-interfaces", "Instances", "ListInterfaces"},
    {"instance-network-interface", "Instances", "GetInterface"},
    {"instance-network-interface-create", "Instances", "CreateInterface"},
    {"instance-network-interface-delete", "Instances", "DeleteInterface"},
    {"instance-network-interface-update", "Instances", "InterfaceSet"},
    {"instance-network-interface-floating-ips", "Instances", "ListInterfaceFloatingIP"},
    {"instance-network-interface-floating-ip", "Instances", "GetInterfaceFloatingIP"},
    {"instance-network-interface-floating-ip-add", "Instances", "AddInterfaceFloatingIP"},
    {"instance-network-interface-floating-ip-remove", "Instances", "RemoveInterfaceFloatingIP"},
    {"instance-volume-attachments", "Instances", "ListVolAttachments"},
    {"instance-volume-attachment", "Instances", "GetVolAttachment"},
    {"instance-volume-attachment-create", "Instances", "CreateVolAttachment"},
    {"instance-volume-attachment-delete", "Instances", "DeleteVolAttachment"},
    {"instance-volume-attachment-update", "Instances", "VolAttachmentSet"},

    {"vpcs", "Vpcs", "List"},
    {"vpc", "Vpcs", "Get"},
    {"vpc-create", "Vpcs", "Create"},
    {"vpc-delete", "Vpcs", "Delete"},
    {"vpc-update", "Vpcs", "Set"},
    {"vpc-default-network-acl-set", "Vpcs", "SetDefaultACL"},
    {"vpc-address-prefixes", "Vpcs", "ListAddressPrefixes"},
    {"vpc-address-prefix", "Vpcs", "GetAddressPrefix"},
    {"vpc-address-prefix-create", "Vpcs", "CreateAddressPrefix"},
    {"vpc-address-prefix-update", "Vpcs", "SetAddressPrefix"},
    {"vpc-address-prefix-delete", "Vpcs", "DeleteAddressPrefix"},

    {"public-gateways", "Publicgateways", "List"},
    {"public-gateway", "Publicgateways", "Get"},
    {"public-gateway-create", "Publicgateways", "Create"},
    {"public-gateway-delete", "Publicgateways", "Delete"},
    {"public-gateway-update", "Publicgateways", "Set"},

    {"subnets", "Subnets", "List"},
    {"subnet", "Subnets", "Get"},
    {"subnet-create", "Subnets", "Create"},
    {"subnet-delete", "Subnets", "Delete"},
    {"subnet-update", "Subnets", "Set"},
    {"subnet-pubic-gateway-attach", "Subnets", "SetPubGW"},
    {"subnet-pubic-gateway-detach", "Subnets", "ClearPubGW"},
    {"subnet-network-acl-attach", "Subnets", "SetACL"},
    {"subnet-network-acl-detach", "Subnets", "ClearACL"},

    {"floating-ips", "FloatingIPs", "List"},
    {"floating-ip", "FloatingIPs", "Get"},
    {"floating-ip-reserve", "FloatingIPs", "Create"},
    {"floating-ip-release", "FloatingIPs", "Delete"},
    {"floating-ip-update", "FloatingIPs", "Set"},

    {"security-groups", "SecurityGroups", "List"},
    {"security-group", "SecurityGroups", "Get"},
    {"security-group-create", "SecurityGroups", "Create"},
    {"security-group-delete", "SecurityGroups", "Delete"},
    {"security-group-update", "SecurityGroups", "Set"},
    {"security-group-network-interfaces", "SecurityGroups", "ListNics"},
    {"security-group-network-interface", "SecurityGroups", "GetNic"},
    {"security-group-network-interface-add", "SecurityGroups", "CreateNic"},
    {"security-group-network-interface-remove", "SecurityGroups", "DeleteNic"},
    {"security-group-rules", "SecurityGroups", "ListRules"},
    {"security-group-rule", "SecurityGroups", "GetRule"},
    {"security-group-rule-add", "SecurityGroups", "CreateRule"},
    {"security-group-rule-delete", "SecurityGroups", "DeleteRule"},

    {"network-acls", "NetworkACLs", "List"},
    {"network-acl", "NetworkACLs", "Get"},
    {"network-acl-create", "NetworkACLs", "Create"},
    {"network-acl-delete", "NetworkACLs", "Delete"},
    {"network-acl-update", "NetworkACLs", "Set"},
    {"network-acl-rules", "NetworkACLs", "ListRules"},
    {"network-acl-rule", "NetworkACLs", "GetRule"},
    {"network-acl-rule-add", "NetworkACLs", "CreateRule"},
    {"network-acl-rule-delete", "NetworkACLs", "DeleteRule"},
    {"network-acl-rule-update", "NetworkACLs", "SetRule"},

    {"regions", "Regions", "List"},
    {"region", "Regions", "Get"},

    {"zones", "Zones", "List"},
    {"zone", "Zones", "Get"},

    {"flavors", "Flavors", "List"},
    {"flavor-get", "Flavors", "Get"},

    {"servers", "Servers", "List"},
    {"server-get", "Servers", "Get"},
    {"server-create", "Servers", "Create"},
    {"server-rm", "Servers", "Delete"},
    {"server-set", "Servers", "Set"},
    {"server-start", "Servers", "Start"},
    {"server-stop", "Servers", "Stop"},
    {"server-reboot", "Servers", "Reboot"},
    {"server-reset", "Servers", "Reset"},
    {"server-actions", "Servers", "ListActions"},
    {"server-action-get", "Servers", "GetAction"},
    {"server-action-cancel", "Servers", "DeleteAction"},
    {"server-pkgs", "Servers", "ListProfiles"},
    {"server-pkg-get", "Servers", "GetProfile"},
    {"server-nics", "Servers", "ListInterfaces"},
    {"server-nic-get", "Servers", "GetInterface"},
    {"server-nic-create", "Servers", "CreateInterface"},
    {"server-nic-rm", "Servers", "DeleteInterface"},
    {"server-nic-set", "Servers", "InterfaceSet"},
    {"server-nic-ips", "Servers", "ListInterfaceFloatingIP"},
    {"server-nic-ip-get", "Servers", "GetInterfaceFloatingIP"},
    {"server-nic-ip-add", "Servers", "AddInterfaceFloatingIP"},
    {"server-nic-ip-rm", "Servers", "RemoveInterfaceFloatingIP"},
    {"server-vols", "Servers", "ListVolAttachments"},
    {"server-vol-get", "Servers", "GetVolAttachment"},
    {"server-vol-attach", "Servers", "CreateVolAttachment"},
    {"server-vol-detach", "Servers", "DeleteVolAttachment"},
    {"server-vol-set", "Servers", "VolAttachmentSet"},

    {"volumes", "Volumes", "List"},
    {"volume", "Volumes", "Get"},
    {"volume-create", "Volumes", "Create"},
    {"volume-delete", "Volumes", "Delete"},
    {"volume-update", "Volumes", "Set"},
    {"snapshots", "Volumes", "ListSnapshots"},
    {"snapshot", "Volumes", "GetSnapshot"},
    {"snapshot-create", "Volumes", "CreateSnapshot"},
    {"snapshot-delete", "Volumes", "DeleteSnapshot"},
    {"snapshot-update", "Volumes", "SnapshotSet"},
};

}  // namespace

std::span<const ActionBinding> actionTable() { return kActionTable; }

// The entries are copied once into a shared table, so every copy of the Family's runner refers to
// the same list. names keeps the methods in entry order for actionFor's check.
Family commandFamily(std::string name, std::initializer_list<CommandEntry> entries) {
  auto table = std::make_shared<std::vector<CommandEntry>>(entries);
  std::vector<std::string> names;
  for (const auto& e : entries) names.emplace_back(e.method);
  return Family{std::move(name), std::move(names),
                [table](std::string_view method, const cli::Context& c, UI& ui, PluginContext& context, Error& result) {
                  // This is a linear search: when two entries have the same method, the first one
                  // runs. The command's Error goes into result, and the return value only says
                  // whether the method was found, so a found method that fails still returns true.
                  for (const auto& e : *table) {
                    if (e.method != method) continue;
                    result = e.run(Call{c, ui, context});
                    return true;
                  }
                  return false;
                }};
}

// Returns an empty Action (nullptr) when the command has no row, when its family is not among
// registered, or when that family does not list the method. The App then treats the command as
// having no action.
cli::Action actionFor(std::string_view command, UI& ui, PluginContext& context,
                      const std::vector<Family>& registered) {
  auto rows = actionTable();
  auto row = std::find_if(rows.begin(), rows.end(), [&](const ActionBinding& r) { return r.command == command; });
  if (row == rows.end()) return nullptr;
  auto family = std::find_if(registered.begin(), registered.end(), [&](const Family& f) { return f.name == row->family; });
  if (family == registered.end() ||
      std::find(family->methods.begin(), family->methods.end(), row->method) == family->methods.end()) {
    return nullptr;
  }
  // The action keeps a pointer into registered and references to ui and context. All three must
  // outlive it, and registered must not be resized while the action can still run.
  return [f = &*family, method = row->method, &ui, &context](const cli::Context& c) {
    Error result;
    // This is reached only when the runner disagrees with the family's method list checked above.
    // For a Family made by commandFamily, both come from the same entries.
    if (!f->run(method, c, ui, context, result)) {
      return makeError("command handler " + f->name + " has no method " + std::string(method));
    }
    return result;
  };
}

// Makes one command per declared entry, in the same order. Usage is the shared prefix followed by
// the entry's tail; reserving first lets the two appends allocate once. Flags and texts stay views
// of the declared data. translated is set because the declared description and option help are
// message ids. action is left empty so the App looks it up through actionFor by name.
std::vector<cli::Command> createActionCommands(std::span<const metadata::DeclaredCommand* const> entries) {
  std::vector<cli::Command> commands(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = *entries[i];
    cli::Command& c = commands[i];
    c.name = entry.name;
    c.usage.reserve(metadata::kUsagePrefix.size() + entry.usageTail.size());
    c.usage += metadata::kUsagePrefix;
    c.usage += entry.usageTail;
    c.description = entry.description;
    c.category = entry.category;
    c.flags = entry.options;
    c.translated = true;
  }
  return commands;
}

cli::App GetCliApp(PluginContext& context, UI& ui) {
  cli::App app;
  app.name = "nimbrel vorta";
  // Help and usage go where the commands' own output goes, so one stream
  // holds the first failed write of the run. The UI outlives the App.
  using Stream = sdk::terminal::OutputStream;
  // This uses the aliasing constructor with an empty owner: the pointer is neither owned nor
  // counted, so nothing deletes the UI's writer when the App releases it.
  app.output = std::shared_ptr<Stream>(std::shared_ptr<Stream>(), &ui.Writer());
  app.translate = [](std::string_view id) { return i18n::T(id); };
  // An error without an exit status is shown through the UI's failure output, and the run ends
  // with status 1.
  app.onPlainError = [&ui](const Error& e) {
    utils::FailWithError(errorText(e), ui);
    return 1;
  };
  // Building is deferred so that a run needing no command, such as --version, never builds the
  // list.
  app.makeCommands = [] { return createActionCommands(metadata::registeredCommands()); };
  // The lookup happens each time a command without its own action runs. ui and context are
  // captured by reference, so they must outlive the returned App.
  app.actionFor = [&ui, &context](std::string_view name) { return actionFor(name, ui, context, families()); };
  return app;
}

}  // namespace strato::plugin::commands
