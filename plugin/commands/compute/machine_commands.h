/*
 * Turns one family's message keys and printers into ready command descriptors, so instances and
 * servers run the same steps over the same client calls. Each factory fills a Command<Client, R>:
 * the positional argument count with its message, an optional check, the progress line and its
 * template fields, an optional confirmation, the client call, and either a printer or a closing
 * line. MachineCommands<F> wraps each factory in a static function whose descriptor is built on
 * its first call and run with the Call every time. machineFamily then maps the action table's
 * method names to those functions and to the three creations each family supplies itself. Before
 * anything is sent, a creation's refusal goes through reportRefusal.
 */
#pragma once
// The commands that instances and the older servers share: the same steps
// over the same client calls, told apart by their words (the messages and
// the template field naming the machine) and by their printers. A family
// says what is its own in a record of static members (see MachineCommands)
// and registers with machineFamily; each command builds its descriptor once,
// on first use.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "plugin/commands/actions.h"
#include "plugin/commands/compute/instance_part_commands.h"
#include "plugin/commands/compute/instance_printers.h"
#include "plugin/commands/network/floating_ips.h"
#include "sdk/terminal/colors.h"

namespace strato::plugin::commands::compute {

// The words of one machine family.
struct MachineWords {
  // The template field that names the machine in the family's messages
  // ("InstanceID", "ServerID").
  std::string_view idField;
  // Argument counts.
  std::string_view idRequired;
  // Each message goes with the argument count of the factories that use it: two for action,
  // interface, NIC and attachment ids, and three for the machine, NIC and address.
  std::string_view idAndActionRequired;
  std::string_view idAndInterfaceRequired;
  std::string_view idAndNicRequired;
  std::string_view idNicAndAddressRequired;
  std::string_view idAndAttachmentRequired;
  // Progress lines, questions and closing lines.
  std::string_view listing, getting, updating, deleteQuestion, deleting, deleted;
  // The power action's progress line is filled with "ActionName" and the machine field; the other
  // three fill "ActionID" and the machine.
  std::string_view creatingAction, listingActions, gettingAction, deletingAction;
  // These are filled with the interface under "Interfaceid", or under "VnicName" for the update,
  // plus the machine field.
  std::string_view nicListing, nicGetting, nicUpdating, nicDeleting;
  // The delete line takes the address under "FloatingipID"; the others take it under "FloatingIP".
  std::string_view fipListing, fipGetting, fipAdding, fipDeleting;
  // The attachment id fills "VdiskID" in each of these.
  std::string_view volListing, volGetting, volUpdating, volDeleting;
};

// Receives the call, for its UI and options, and the record or list the client call returned.
template <class R>
using Printer = std::function<void(const Call&, const R&)>;

// Why a creation is refused before anything is sent: the message and
// whether it goes through the catalogue.
struct Refusal {
  // Either a catalogue key or text shown as it stands, depending on `translated`.
  std::string text;
  // A Refusal built from its text alone is shown untranslated through utils::FailWithError.
  bool translated = false;
};

// Reports a creation's refusal: "FAILED" and the message, status 1; nothing
// without one.
inline Error reportRefusal(const Call& in, const std::optional<Refusal>& refusal) {
  // An Error of nullptr lets the command go on to its progress line and call.
  if (!refusal) return nullptr;
  // A translated refusal is looked up through frame::fail; any other text is handed to
  // FailWithError with the call's UI.
  if (refusal->translated) return frame::fail(in, refusal->text);
  return utils::FailWithError(refusal->text, in.ui);
}

namespace machine {

// The machine named by the first argument, in the entity colour.
inline MessageField coloredMachine(const MachineWords& w) { return {w.idField, coloredArg(0)}; }

}  // namespace machine

// --- Machines --------------------------------------------------------------------

template <class Client>
Command<Client, typename Client::Records> machineList(const MachineWords& w, Printer<typename Client::Records> print) {
  // No argument count is set. The five filter options are passed as read, in the order tag, zone,
  // vpc, subnet and resource group.
  return {
      .progress = {w.listing, {}},
      .call = [](Client& c, const Call& in) {
        return c.ListWithFilter(in.c.String("tag"), in.c.String("zone"), in.c.String("vpc"), in.c.String("subnet"),
                                in.c.String("resource-group"));
      },
      .print = std::move(print),
  };
}

template <class Client>
Command<Client, typename Client::Record> machineGet(const MachineWords& w, Printer<typename Client::Record> print) {
  // One argument, the machine id, which appears coloured in the progress line and goes unchanged
  // to Get.
  return {
      .args = {1, w.idRequired},
      .progress = {w.getting, {machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = std::move(print),
  };
}

// The new name and profile; one of the two is needed.
template <class Client>
Command<Client, typename Client::Record> machineSet(const MachineWords& w, Printer<typename Client::Record> print) {
  // The check runs before anything is sent. It refuses only when both options are empty, so one of
  // them alone is enough.
  return {
      .args = {1, w.idRequired},
      .check = [](const Call& in) -> Error {
        if (in.c.String("name").empty() && in.c.String("profile").empty()) {
          return frame::fail(in, i18n::msg::kPassOneOfTheFlags);
        }
        return nullptr;
      },
      .progress = {w.updating, {machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) {
        // The option that was left out goes through as an empty string; for example, `--name web`
        // alone becomes Update(id, "web", "").
        return c.Update(in.arg(0), in.c.String("name"), in.c.String("profile"));
      },
      .print = std::move(print),
  };
}

template <class Client>
Command<Client, Nothing> machineDelete(const MachineWords& w) {
  // The call returns Nothing with the delete's error, so nothing is printed; the closing line
  // names the machine. The question and closing line use the plain argument, and the progress line
  // the coloured one.
  return {
      .args = {1, w.idRequired},
      .progress = {w.deleting, {machine::coloredMachine(w)}},
      .alwaysProgress = true,
      .confirm = {w.deleteQuestion, {{w.idField, arg(0)}}},
      .call = [](Client& c, const Call& in) { return std::pair{Nothing{}, c.Delete(in.arg(0))}; },
      .done = Done{{w.deleted, {{w.idField, arg(0)}}}},
  };
}

// --- Actions ---------------------------------------------------------------------

template <class Client>
void printMachineAction(const Call& in, const typename Client::Action& action) {
  // Shared by the power action and action get commands, so both show the same detail rows.
  printDetail(in.ui, actionDetailCells<typename Client::Action>(), action);
}

// A command that creates the action `type` on the machine; `check` (the
// instances' question before a power action) runs before the login is
// looked at.
template <class Client>
Command<Client, typename Client::Action> machinePowerAction(const MachineWords& w, std::string_view type,
                                                            std::function<Error(const Call&)> check = nullptr) {
  // When the family gives no check, `check` stays nullptr. The action type is shown coloured under
  // "ActionName", for example "reboot", and CreateAction gets its own std::string copy of the
  // type.
  return {
      .args = {1, w.idRequired},
      .check = std::move(check),
      .progress = {w.creatingAction,
                   {{"ActionName", [type](const Call&) { return sdk::terminal::EntityNameColor(type); }},
                    machine::coloredMachine(w)}},
      .call = [type](Client& c, const Call& in) { return c.CreateAction(in.arg(0), std::string(type)); },
      .print = printMachineAction<Client>,
  };
}

template <class Client>
Command<Client, typename Client::Actions> machineListActions(const MachineWords& w) {
  // The list is printed with the shared action list cells, not with a family printer.
  return {
      .args = {1, w.idRequired},
      .progress = {w.listingActions, {machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.ListActions(in.arg(0)); },
      .print = listPrinter<typename Client::Action, typename Client::Actions>(
          actionListCells<typename Client::Action>()),
  };
}

template <class Client>
Command<Client, typename Client::Action> machineGetAction(const MachineWords& w) {
  // The action id is argument 1 and the machine argument 0; both appear coloured in the progress
  // line.
  return {
      .args = {2, w.idAndActionRequired},
      .progress = {w.gettingAction, {{"ActionID", coloredArg(1)}, machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.GetAction(in.arg(0), in.arg(1)); },
      .print = printMachineAction<Client>,
  };
}

// The command has no `force` option: the question is always asked.
template <class Client>
Command<Client, Nothing> machineDeleteAction(const MachineWords& w) {
  // The question and the closing line use shared catalogue keys with the action id, not the
  // family's words.
  return {
      .args = {2, w.idAndActionRequired},
      .progress = {w.deletingAction, {{"ActionID", coloredArg(1)}, machine::coloredMachine(w)}},
      .alwaysProgress = true,
      .confirm = {i18n::msg::kDeleteActionQuestion, {{"ActionID", arg(1)}}},
      .call = [](Client& c, const Call& in) { return std::pair{Nothing{}, c.DeleteAction(in.arg(0), in.arg(1))}; },
      .done = Done{{i18n::msg::kActionDeleted, {{"ActionID", arg(1)}}}},
  };
}

// --- Profiles (the same words for both families) ---------------------------------

template <class Client>
Command<Client, typename Client::Profiles> machineListProfiles() {
  // No arguments are needed. The profile list is printed with the profile cells of the client's
  // own Profile type.
  return {
      .progress = {i18n::msg::kListingServerProfiles, {}},
      .call = [](Client& c, const Call&) { return c.ListProfiles(); },
      .print = listPrinter<typename Client::Profile, typename Client::Profiles>(
          profileCells<typename Client::Profile>()),
  };
}

template <class Client>
Command<Client, typename Client::Profile> machineGetProfile() {
  using P = typename Client::Profile;
  // The profile name is argument 0. The detail view uses the same profileCells as the list, shown
  // as rows.
  return {
      .args = {1, i18n::msg::kProfileNameRequired},
      .progress = {i18n::msg::kGettingServerProfile, {{"ProfileName", coloredArg(0)}}},
      .call = [](Client& c, const Call& in) { return c.GetProfile(in.arg(0)); },
      .print = [](const Call& in, const P& p) { printDetail(in.ui, profileCells<P>(), p); },
  };
}

// --- Network interfaces ------------------------------------------------------------

template <class Client>
Command<Client, typename Client::Interfaces> machineListInterfaces(const MachineWords& w,
                                                                   Printer<typename Client::Interfaces> print) {
  // Here the filters go to the client in the order resource group, then tag, which is not the
  // order machineList uses.
  return {
      .args = {1, w.idRequired},
      .progress = {w.nicListing, {machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) {
        return c.ListInterfacesWithFilter(in.arg(0), in.c.String("resource-group"), in.c.String("tag"));
      },
      .print = std::move(print),
  };
}

template <class Client>
Command<Client, typename Client::Interface> machineGetInterface(const MachineWords& w,
                                                                Printer<typename Client::Interface> print) {
  // The interface is argument 1 and fills "Interfaceid" as spelled, beside the machine field.
  return {
      .args = {2, w.idAndInterfaceRequired},
      .progress = {w.nicGetting, {{"Interfaceid", coloredArg(1)}, machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.GetInterface(in.arg(0), in.arg(1)); },
      .print = std::move(print),
  };
}

// A new name or port speed; a speed that does not convert is refused, not
// taken for "not given".
template <class Client>
Command<Client, typename Client::Interface> machineInterfaceSet(const MachineWords& w,
                                                                Printer<typename Client::Interface> print) {
  // The check runs before the progress line, so a bad speed is reported without any request being
  // sent.
  return {
      .args = {2, w.idAndInterfaceRequired},
      .check = [](const Call& in) -> Error {
        // An empty optional means the text did not convert; a converted speed of 0 counts as no
        // change.
        auto speed = changedPortSpeed(in.c.String("port-speed"));
        if (!speed) return frame::fail(in, i18n::msg::kPortSpeedNumber);
        // For example, with no name and a speed that converts to 0, there is nothing to change and
        // the command is refused.
        if (in.c.String("name").empty() && *speed == 0) {
          return frame::fail(in, i18n::msg::kPleasePassAtleastOneOfTheFlags);
        }
        return nullptr;
      },
      .progress = {w.nicUpdating, {{"VnicName", coloredArg(1)}, machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) {
        // The check has already refused a failed conversion, so value_or(0) yields the converted
        // speed, where 0 means unchanged.
        return c.UpdateInterface(in.arg(0), in.arg(1), in.c.String("name"),
                                 changedPortSpeed(in.c.String("port-speed")).value_or(0));
      },
      .print = std::move(print),
  };
}

template <class Client>
Command<Client, Nothing> machineDeleteInterface(const MachineWords& w) {
  // The question and the closing line use shared catalogue keys naming the interface; the machine
  // appears only in the progress line.
  return {
      .args = {2, w.idAndInterfaceRequired},
      .progress = {w.nicDeleting, {{"Interfaceid", coloredArg(1)}, machine::coloredMachine(w)}},
      .alwaysProgress = true,
      .confirm = {i18n::msg::kNicDeleteQuestion, {{"Interfaceid", arg(1)}}},
      .call = [](Client& c, const Call& in) {
        return std::pair{Nothing{}, c.DeleteInterface(in.arg(0), in.arg(1))};
      },
      .done = Done{{i18n::msg::kNicDeleted, {{"Interfaceid", arg(1)}}}},
  };
}

// --- Floating IPs of an interface, named by their address ---------------------------

inline void printMachineFloatingIP(const Call& in, const api::models::FloatingIP& ip) {
  // The printing is network::FloatingIPs::Print, so an address shows as it does under the
  // floating-ip commands.
  network::FloatingIPs::Print(in, ip);
}

template <class Client>
Command<Client, typename Client::FloatingIPs> machineListInterfaceFloatingIPs(const MachineWords& w) {
  // Two arguments, the machine and the interface; the progress line names only the machine.
  return {
      .args = {2, w.idAndNicRequired},
      .progress = {w.fipListing, {machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.ListInterfaceFloatingIPs(in.arg(0), in.arg(1)); },
      .print = [](const Call& in, const typename Client::FloatingIPs& ips) {
        network::FloatingIPs::PrintList(in, ips);
      },
  };
}

template <class Client>
Command<Client, typename Client::FloatingIP> machineGetInterfaceFloatingIP(const MachineWords& w) {
  // Three arguments: machine, interface and address. The address is argument 2, shown coloured
  // under "FloatingIP".
  return {
      .args = {3, w.idNicAndAddressRequired},
      .progress = {w.fipGetting, {{"FloatingIP", coloredArg(2)}, machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.GetInterfaceFloatingIP(in.arg(0), in.arg(1), in.arg(2)); },
      .print = printMachineFloatingIP,
  };
}

template <class Client>
Command<Client, typename Client::FloatingIP> machineAddInterfaceFloatingIP(const MachineWords& w) {
  // Same arguments as the get; the added address is printed in detail afterwards.
  return {
      .args = {3, w.idNicAndAddressRequired},
      .progress = {w.fipAdding, {{"FloatingIP", coloredArg(2)}, machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.AddInterfaceFloatingIP(in.arg(0), in.arg(1), in.arg(2)); },
      .print = printMachineFloatingIP,
  };
}

template <class Client>
Command<Client, Nothing> machineRemoveInterfaceFloatingIP(const MachineWords& w) {
  // The progress and closing lines take the address as "FloatingipID", while the question takes it
  // as "Floatingip".
  return {
      .args = {3, w.idNicAndAddressRequired},
      .progress = {w.fipDeleting, {{"FloatingipID", coloredArg(2)}, machine::coloredMachine(w)}},
      .alwaysProgress = true,
      .confirm = {i18n::msg::kNicFipDeleteQuestion, {{"Floatingip", arg(2)}}},
      .call = [](Client& c, const Call& in) {
        return std::pair{Nothing{}, c.RemoveInterfaceFloatingIP(in.arg(0), in.arg(1), in.arg(2))};
      },
      .done = Done{{i18n::msg::kNicFipDeleted, {{"FloatingipID", arg(2)}}}},
  };
}

// --- Volume attachments ---------------------------------------------------------------

template <class Client>
void printMachineVolAttachment(const Call& in, const typename Client::Attachment& a) {
  // Shared by the attachment get and update commands.
  printDetail(in.ui, attachmentDetailCells<typename Client::Attachment>(), a);
}

template <class Client>
Command<Client, typename Client::Attachments> machineListVolAttachments(const MachineWords& w) {
  // As for interfaces, the filters go in the order resource group, then tag.
  return {
      .args = {1, w.idRequired},
      .progress = {w.volListing, {machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) {
        return c.ListVolAttachmentsWithFilter(in.arg(0), in.c.String("resource-group"), in.c.String("tag"));
      },
      .print = listPrinter<typename Client::Attachment, typename Client::Attachments>(
          attachmentListCells<typename Client::Attachment>()),
  };
}

template <class Client>
Command<Client, typename Client::Attachment> machineGetVolAttachment(const MachineWords& w) {
  // The attachment id is argument 1 and fills "VdiskID".
  return {
      .args = {2, w.idAndAttachmentRequired},
      .progress = {w.volGetting, {{"VdiskID", coloredArg(1)}, machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) { return c.GetVolAttachment(in.arg(0), in.arg(1)); },
      .print = printMachineVolAttachment<Client>,
  };
}

// The new name; without one an empty change is sent.
template <class Client>
Command<Client, typename Client::Attachment> machineVolAttachmentSet(const MachineWords& w) {
  // There is no check here, unlike machineSet, so the call is made even when `name` is empty.
  return {
      .args = {2, w.idAndAttachmentRequired},
      .progress = {w.volUpdating, {{"VdiskID", coloredArg(1)}, machine::coloredMachine(w)}},
      .call = [](Client& c, const Call& in) {
        return c.UpdateVolAttachment(in.arg(0), in.arg(1), in.c.String("name"));
      },
      .print = printMachineVolAttachment<Client>,
  };
}

template <class Client>
Command<Client, Nothing> machineDeleteVolAttachment(const MachineWords& w) {
  // The question and the closing line use shared catalogue keys naming the attachment.
  return {
      .args = {2, w.idAndAttachmentRequired},
      .progress = {w.volDeleting, {{"VdiskID", coloredArg(1)}, machine::coloredMachine(w)}},
      .alwaysProgress = true,
      .confirm = {i18n::msg::kVolAttDeleteQuestion, {{"VdiskID", arg(1)}}},
      .call = [](Client& c, const Call& in) {
        return std::pair{Nothing{}, c.DeleteVolAttachment(in.arg(0), in.arg(1))};
      },
      .done = Done{{i18n::msg::kVolAttDeleted, {{"VdiskID", arg(1)}}}},
  };
}

// --- A family of machine commands ------------------------------------------------------

// The commands over a family F that says what is its own:
//
//   struct ServerFamily {
//     using Client = ServerClient;
//     static const MachineWords& words();
//     static void printList(const Call&, const Client::Records&);
//     static void print(const Call&, const Client::Record&);
//     static void printInterfaces(const Call&, const Client::Interfaces&);
//     static void printInterface(const Call&, const Client::Interface&);
//     // What a power action of `type` checks first (nullptr: nothing).
//     static std::function<Error(const Call&)> powerCheck(std::string_view type);
//   };
template <class F>
struct MachineCommands {
  using Client = typename F::Client;

  // Each static function builds its descriptor on its first call and reuses it on every later
  // call, so F::words() and F's printers are read once.
  static Error list(const Call& in) {
    static const auto command = machineList<Client>(F::words(), F::printList);
    return command.run(in);
  }
  static Error get(const Call& in) {
    static const auto command = machineGet<Client>(F::words(), F::print);
    return command.run(in);
  }
  static Error set(const Call& in) {
    static const auto command = machineSet<Client>(F::words(), F::print);
    return command.run(in);
  }
  static Error remove(const Call& in) {
    static const auto command = machineDelete<Client>(F::words());
    return command.run(in);
  }
  // The power action types[I].
  template <std::size_t I>
  static Error power(const Call& in) {
    static constexpr std::string_view types[] = {"start", "stop", "reboot", "reset"};
    // For example, power<2> builds a "reboot" command with F::powerCheck("reboot"), which is
    // called once, on first use.
    static const auto command = machinePowerAction<Client>(F::words(), types[I], F::powerCheck(types[I]));
    return command.run(in);
  }
  static Error listActions(const Call& in) {
    static const auto command = machineListActions<Client>(F::words());
    return command.run(in);
  }
  static Error getAction(const Call& in) {
    static const auto command = machineGetAction<Client>(F::words());
    return command.run(in);
  }
  static Error deleteAction(const Call& in) {
    static const auto command = machineDeleteAction<Client>(F::words());
    return command.run(in);
  }
  static Error listProfiles(const Call& in) {
    // Profiles take no family words, so both families build the same descriptor here.
    static const auto command = machineListProfiles<Client>();
    return command.run(in);
  }
  static Error getProfile(const Call& in) {
    static const auto command = machineGetProfile<Client>();
    return command.run(in);
  }
  static Error listInterfaces(const Call& in) {
    static const auto command = machineListInterfaces<Client>(F::words(), F::printInterfaces);
    return command.run(in);
  }
  static Error getInterface(const Call& in) {
    static const auto command = machineGetInterface<Client>(F::words(), F::printInterface);
    return command.run(in);
  }
  static Error interfaceSet(const Call& in) {
    // Uses the same F::printInterface as getInterface, so an update shows the interface as a get
    // does.
    static const auto command = machineInterfaceSet<Client>(F::words(), F::printInterface);
    return command.run(in);
  }
  static Error deleteInterface(const Call& in) {
    static const auto command = machineDeleteInterface<Client>(F::words());
    return command.run(in);
  }
  static Error listFloatingIPs(const Call& in) {
    static const auto command = machineListInterfaceFloatingIPs<Client>(F::words());
    return command.run(in);
  }
  static Error getFloatingIP(const Call& in) {
    static const auto command = machineGetInterfaceFloatingIP<Client>(F::words());
    return command.run(in);
  }
  static Error addFloatingIP(const Call& in) {
    static const auto command = machineAddInterfaceFloatingIP<Client>(F::words());
    return command.run(in);
  }
  static Error removeFloatingIP(const Call& in) {
    static const auto command = machineRemoveInterfaceFloatingIP<Client>(F::words());
    return command.run(in);
  }
  static Error listVolAttachments(const Call& in) {
    static const auto command = machineListVolAttachments<Client>(F::words());
    return command.run(in);
  }
  static Error getVolAttachment(const Call& in) {
    static const auto command = machineGetVolAttachment<Client>(F::words());
    return command.run(in);
  }
  static Error volAttachmentSet(const Call& in) {
    static const auto command = machineVolAttachmentSet<Client>(F::words());
    return command.run(in);
  }
  static Error deleteVolAttachment(const Call& in) {
    static const auto command = machineDeleteVolAttachment<Client>(F::words());
    return command.run(in);
  }
};

// What each family makes its own way: the creation of a machine, of an
// interface and of a volume attachment.
struct MachineCreations {
  // The family supplies these as plain function pointers; machineFamily places them under Create,
  // CreateInterface and CreateVolAttachment.
  Error (*create)(const Call&);
  Error (*createInterface)(const Call&);
  Error (*createVolAttachment)(const Call&);
};

// The registration of family F under `name`, with the action table's
// method names.
template <class F>
Family machineFamily(std::string name, MachineCreations own) {
  using C = MachineCommands<F>;
  // The strings are the action table's method names. The `template` keyword is needed before
  // power<N> because C depends on F, and the index picks the action type from the array in power.
  return commandFamily(std::move(name), {
                                            {"List", &C::list},
                                            {"Get", &C::get},
                                            {"Create", own.create},
                                            {"Set", &C::set},
                                            {"Delete", &C::remove},
                                            {"Start", &C::template power<0>},
                                            {"Stop", &C::template power<1>},
                                            {"Reboot", &C::template power<2>},
                                            {"Reset", &C::template power<3>},
                                            {"ListActions", &C::listActions},
                                            {"GetAction", &C::getAction},
                                            {"DeleteAction", &C::deleteAction},
                                            {"ListProfiles", &C::listProfiles},
                                            {"GetProfile", &C::getProfile},
                                            {"ListInterfaces", &C::listInterfaces},
                                            {"GetInterface", &C::getInterface},
                                            {"CreateInterface", own.createInterface},
                                            {"InterfaceSet", &C::interfaceSet},
                                            {"DeleteInterface", &C::deleteInterface},
                                            {"ListInterfaceFloatingIP", &C::listFloatingIPs},
                                            {"GetInterfaceFloatingIP", &C::getFloatingIP},
                                            {"AddInterfaceFloatingIP", &C::addFloatingIP},
                                            {"RemoveInterfaceFloatingIP", &C::removeFloatingIP},
                                            {"ListVolAttachments", &C::listVolAttachments},
                                            {"GetVolAttachment", &C::getVolAttachment},
                                            {"CreateVolAttachment", own.createVolAttachment},
                                            {"VolAttachmentSet", &C::volAttachmentSet},
                                            {"DeleteVolAttachment", &C::deleteVolAttachment},
                                        });
}

}  // namespace strato::plugin::commands::compute
