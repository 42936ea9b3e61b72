/*
 * Defines the Regions family's list and get commands as Command descriptors over a local
 * RegionsClient wrapper. The wrapper's static open is the hook that frame::getClient prefers, so
 * no session is opened for these commands. Instead it builds the older geography client against
 * the usable endpoint with "/v1" appended. Both commands share one cell set: list prints one row
 * per region, and get prints a detail table.
 */
#include "plugin/commands/geography/regions.h"

#include <memory>
#include <optional>

#include "client/geography/client.h"
#include "plugin/commands/frame.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/settings.h"

namespace strato::plugin::commands::geography {

namespace {

namespace msg = i18n::msg;
namespace older = ::strato::models;
using older::Region;

// The older regions client, over the API host under "/v1". Making it needs
// no token: the client reads the stored one for each request.
struct RegionsClient {
  client::geography::Client client;

  // A failed endpoint lookup is already reported through FailGotError here, so run only returns
  // that error and does not report it again.
  static std::pair<std::optional<RegionsClient>, Error> open(const Call& in) {
    // The context outlives the command; the client only borrows it.
    std::shared_ptr<PluginContext> context(std::shared_ptr<PluginContext>(), &in.context);
    auto [endpoint, unusable] = utils::UsableEndpoint();
    if (unusable) return {std::nullopt, utils::FailGotError(unusable, in.ui)};
    // The second NewClient argument is nullptr; the base path is the endpoint followed by "/v1",
    // so an endpoint "host" gives "host/v1".
    return {RegionsClient{client::geography::NewClient(context, nullptr, endpoint + "/v1")}, nullptr};
  }
};

using RegionList = std::optional<older::GetRegionsOKBodyRegions>;

const Cells<Region>& regionCells() {
  static const Cells<Region> cells{
      {msg::kGeographyHeadingName, [](const Region& r) { return r.Name; }},
      {msg::kGeographyHeadingEndpoint, [](const Region& r) { return r.Endpoint; }},
      {msg::kGeographyHeadingStatus, [](const Region& r) { return r.Status; }},
  };
  return cells;
}

// The descriptor has no args entry, so any argument count passes; the progress line is said only
// without json.
Error list(const Call& call) {
  static const Command<RegionsClient, RegionList> command{
      .progress = {msg::kListingRegions, {}},
      .call =
          [](RegionsClient& c, const Call&) -> std::pair<RegionList, Error> {
            // Called with default-constructed params; on error the result is nullopt and run
            // reports err.
            auto [ok, err] = c.client.GetRegions(client::geography::GetRegionsParams{});
            if (err) return {std::nullopt, err};
            // When err is null, the payload's region list is moved into the result that run prints
            // or writes as JSON.
            return {std::move(ok->Payload.Regions), nullptr};
          },
      .print =
          [](const Call& in, const RegionList& regions) {
            // An absent list is replaced by an empty one, so only the headings print.
            printList<Region>(in.ui, regionCells(), regions ? *regions : older::GetRegionsOKBodyRegions{});
          },
  };
  return command.run(call);
}

Error get(const Call& call) {
  // With orMore set, one or more arguments pass and only the first is the region name, so "region
  // a b" asks for region a.
  static const Command<RegionsClient, Region> command{
      .args = {1, msg::kRegionNameIsRequired, true},
      .progress = {msg::kGettingRegion, {{"RegionName", coloredArg(0)}}},
      .call =
          [](RegionsClient& c, const Call& in) -> std::pair<Region, Error> {
            auto [ok, err] = c.client.GetRegionsName(client::geography::GetRegionsNameParams(in.arg(0)));
            if (err) return {{}, err};
            return {std::move(ok->Payload), nullptr};
          },
      .print = [](const Call& in, const Region& r) { printDetail(in.ui, regionCells(), r); },
  };
  return command.run(call);
}

}  // namespace

// "List" and "Get" are the keys the action table looks up for this family.
Family regionsFamily() { return commandFamily("Regions", {{"List", &list}, {"Get", &get}}); }

}  // namespace strato::plugin::commands::geography
