#pragma once
// The command frame: the steps every API command runs, once.
//
//   1. the positional argument count, else "FAILED" and the command's message;
//   2. the option checks;
//   3. the token check and the session, giving the service client;
//   4. the progress line, unless `json`;
//   5. the confirmation of a deletion, unless `force`;
//   6. one service call;
//   7. JSON or the table, or for a deletion "OK" and the done line;
//   8. failures through FailGotError.
//
// A command is a descriptor:
//
//   const Command<VPCClient, models::Vpc> vpcGet{
//       .args = {1, "vpc id is required"},
//       .progress = {"Getting VPC {{.VPCID}} under account {{.AccountName}} as user {{.Username}}...",
//                    {{"VPCID", arg(0)}}},
//       .call = [](VPCClient& c, const Call& in) { return c.Get(in.arg(0)); },
//       .print = printVpc,
//   };
//
// and a family binds its descriptors to the action table's method names
// (see actions.h). Commands whose steps run in another order say so with
// `order`; what is particular to one command is a hook (`check`, `prepare`).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/error.h"
#include "plugin/cli/cli.h"
#include "plugin/i18n/i18n.h"
#include "plugin/utils/output.h"
#include "sdk/plugin/plugin_context.h"
#include "sdk/terminal/colors.h"
#include "sdk/terminal/ui.h"

namespace strato::session {
class Session;
}

namespace strato::plugin::commands {

using sdk::plugin::PluginContext;
using sdk::terminal::UI;

// One command invocation: the parsed command line, the terminal and the
// host's state.
struct Call {
  const cli::Context& c;
  UI& ui;
  PluginContext& context;

  std::string arg(std::size_t i) const { return c.Arg(i); }
  // Whether to write JSON: the option `json`, for the commands that have it.
  bool json() const { return c.declares("json") && c.Bool("json"); }
};

// A template field of a message: its name and how its value is made.
struct MessageField {
  std::string_view name;
  std::function<std::string(const Call&)> value;
};

// Field values, each shown on one line with its control characters as
// visible escapes (escapeControls, base/text.h).
std::function<std::string(const Call&)> arg(std::size_t i);           // the argument as typed
std::function<std::string(const Call&)> coloredArg(std::size_t i);    // in the entity colour
std::function<std::string(const Call&)> option(cli::OptionName name);
std::function<std::string(const Call&)> coloredOption(cli::OptionName name);
std::function<std::string(const Call&)> resourceGroup();              // targeted group's name, coloured

// A message id with its fields. AccountName and Username (both coloured) are
// always there.
struct Message {
  std::string_view id;
  std::vector<MessageField> fields;

  bool empty() const { return id.empty(); }
  std::string text(const Call& in) const;
};

// What a service call that hands nothing back gives.
struct Nothing {};

// The argument count check.
struct ArgCount {
  std::optional<std::size_t> exactly;  // nullopt: not checked (lists)
  std::string_view message;            // message id shown when the count differs
  // With `exactly`: at least that many, further ones ignored.
  bool orMore = false;

  bool holds(std::size_t n) const { return !exactly || (orMore ? n >= *exactly : n == *exactly); }
};

// Where the steps of a command run in another order than the usual
// arguments, checks, client, progress, confirmation, call.
enum class Order {
  Usual,
  // The confirmation, then the progress line, then the client (the question
  // is asked before the login is looked at).
  ConfirmFirst,
  // The progress line before the client.
  ProgressFirst,
  // The option checks after the client (a check that comes after the token
  // check), then the progress line.
  ChecksAfterClient,
};

// What a deletion (or another call without a printed result) ends with:
// "OK", then this line.
struct Done {
  Message line;
};

namespace frame {

// Reports a failed count or check: "FAILED" and the translated message, status 1.
Error fail(const Call& in, std::string_view messageID);
// A deletion's arguments are identifiers that go into the request path: an
// empty one, "." or ".." would name no resource, so they are refused before
// the question ("FAILED" and the message, status 1). Other commands meet the
// same refusal from the operation engine, before anything is sent.
Error refuseUnusableIdentifiers(const Call& in);
// The token check and the session: the access token (renewed once when it
// no longer holds), the API host and the debug switch. A failure is reported
// through FailGotError, whose exit error comes back.
std::pair<std::shared_ptr<session::Session>, Error> openSession(const Call& in);
// The service client over a new session. Service clients are records whose
// one member is the session. A client that is made another way (without a
// session) says how with a static `open(const Call&)` of this signature.
template <class Client>
std::pair<std::optional<Client>, Error> getClient(const Call& in) {
  if constexpr (requires { Client::open(in); }) {
    return Client::open(in);
  } else {
    auto [s, err] = openSession(in);
    if (err) return {std::nullopt, err};
    return {Client{std::move(s)}, nullptr};
  }
}
// Confirmation of a deletion: nullopt to go on; else the command's result
// (success after "Aborted.", or status 1 when the prompt failed).
std::optional<Error> confirm(const Call& in, const Message& question);
void say(const Call& in, const Message& m);
void ok(const Call& in);

}  // namespace frame

// A command that calls one service client method and shows its result.
template <class Client, class Result>
struct Command {
  ArgCount args;
  // Option checks after the argument count: an error ends the command (use
  // frame::fail for the usual report).
  std::function<Error(const Call&)> check;
  Message progress;
  // Commands without a `json` option say the progress line always.
  bool alwaysProgress = false;
  // The deletion question; empty: none.
  Message confirm;
  Order order = Order::Usual;
  std::function<std::pair<Result, Error>(Client&, const Call&)> call;
  // The table; without one, a successful call without `json` prints nothing
  // more (or the done line).
  std::function<void(const Call&, const Result&)> print;
  std::optional<Done> done;

  Error run(const Call& in) const {
    if (!args.holds(in.c.NArg())) return frame::fail(in, args.message);
    if (!confirm.empty()) {
      if (Error e = frame::refuseUnusableIdentifiers(in)) return e;
    }
    if (check && order != Order::ChecksAfterClient) {
      if (Error e = check(in)) return e;
    }
    bool sayProgress = !progress.empty() && (alwaysProgress || !in.json());

    std::optional<Client> client;
    auto open = [&]() -> Error {
      auto [c, err] = frame::getClient<Client>(in);
      if (err) return err;
      client = std::move(c);
      return nullptr;
    };
    switch (order) {
      case Order::Usual:
        if (Error e = open()) return e;
        if (!confirm.empty()) {
          if (auto r = frame::confirm(in, confirm)) return *r;
        }
        if (sayProgress) frame::say(in, progress);
        break;
      case Order::ConfirmFirst:
        if (!confirm.empty()) {
          if (auto r = frame::confirm(in, confirm)) return *r;
        }
        if (sayProgress) frame::say(in, progress);
        if (Error e = open()) return e;
        break;
      case Order::ProgressFirst:
        if (sayProgress) frame::say(in, progress);
        if (Error e = open()) return e;
        if (!confirm.empty()) {
          if (auto r = frame::confirm(in, confirm)) return *r;
        }
        break;
      case Order::ChecksAfterClient:
        if (Error e = open()) return e;
        if (check) {
          if (Error e = check(in)) return e;
        }
        if (sayProgress) frame::say(in, progress);
        break;
    }

    auto [result, err] = call(*client, in);
    if (err) return utils::FailGotError(err, in.ui);
    if (done) {
      frame::ok(in);
      frame::say(in, done->line);
      return nullptr;
    }
    if constexpr (!std::is_same_v<Result, Nothing>) {
      if (in.json()) return utils::WriteJSON(result, in.ui);
    }
    if (print) print(in, result);
    return nullptr;
  }
};

// ---------------------------------------------------------------------------
// Printers: tables as data
// ---------------------------------------------------------------------------

// One column of a list table, or one row of a detail table: the heading (a
// message id, translated when printed) and the cell of a record.
template <class R>
struct Cell {
  std::string_view heading;
  std::function<std::string(const R&)> value;
};

template <class R>
using Cells = std::vector<Cell<R>>;

// A list table: the headings, then one row per item in order; an absent
// item gives a row of "-".
template <class R, class List>
void printList(UI& ui, const Cells<R>& cells, const List& items) {
  std::vector<std::string> headings;
  headings.reserve(cells.size());
  for (const auto& c : cells) headings.push_back(i18n::T(c.heading));
  auto table = ui.Table(std::move(headings));
  for (const auto& item : items) {
    std::vector<std::string> row;
    row.reserve(cells.size());
    const R* record = nullptr;
    if constexpr (requires { item.has_value(); }) {
      record = item ? &*item : nullptr;
    } else {
      record = &item;
    }
    for (const auto& c : cells) row.push_back(record ? c.value(*record) : std::string("-"));
    table->Add(std::move(row));
  }
  table->Print();
}

// A detail table: two empty headings, then one label/value row per cell.
template <class R>
void printDetail(UI& ui, const Cells<R>& cells, const R& record) {
  auto table = ui.Table({i18n::T(""), i18n::T("")});
  for (const auto& c : cells) table->Add({i18n::T(c.heading), c.value(record)});
  table->Print();
}

// Printers for Command::print.
template <class R, class List>
std::function<void(const Call&, const List&)> listPrinter(const Cells<R>& cells) {
  return [&cells](const Call& in, const List& items) { printList<R>(in.ui, cells, items); };
}

}  // namespace strato::plugin::commands
