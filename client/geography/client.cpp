/*
 * Fills the geography operations' path templates, formats their error texts and sends their four
 * GET requests. Each parameter record hands its values to fillPath, which refuses unusable names
 * and escapes the rest into the template. Client::get then sends the GET through the older REST
 * client with a fresh status reader and returns that reader's OK record, or the send's error.
 * Declared error statuses print their API error document through describe. NewClient puts the
 * context, HTTP client and a fixed base address together into the APIClient that every call uses.
 */
#include "client/geography/client.h"

#include "base/text.h"
#include "sdk/http/url.h"

namespace strato::client::geography {

namespace {

// Go's %+v of a text pointer: its text, or <nil> when absent.
std::string shown(const std::optional<std::string>& text) { return text ? *text : "<nil>"; }

// An absent target prints as <nil>; otherwise its two optional fields are printed in the same
// &{...} form, each absent one as <nil>.
std::string describeTarget(const std::optional<models::VortaerrorErrorsItemsTarget>& target) {
  if (!target) return "<nil>";
  return "&{Name:" + shown(target->Name) + " Type:" + shown(target->Type) + "}";
}

// MoreInfo is a plain text and is appended as it is, so an empty one leaves "MoreInfo: " with
// nothing after it, as in the header's example.
std::string describeItem(const std::optional<models::VortaerrorErrorsItems>& item) {
  if (!item) return "<nil>";
  return "&{Code:" + shown(item->Code) + " Message:" + shown(item->Message) + " MoreInfo:" + item->MoreInfo +
         " Target:" + describeTarget(item->Target) + "}";
}

}  // namespace

std::pair<std::string, Error> fillPath(std::string address, std::initializer_list<PathValue> values) {
  for (const PathValue& v : values) {
    // Checked before any escaping; a refused value returns an empty address, and values filled in
    // before it are discarded with it.
    if (http::namesNoSegment(v.value)) {
      return {std::string(), makeError("invalid " + std::string(v.what) + " \"" + v.value +
                                       "\": a name cannot be empty, \".\" or \"..\"")};
    }
    const std::string segment = http::pathEscape(v.value);
    // The search resumes just past the inserted segment, so text that was already replaced is
    // never searched again; "/regions/{region_name}/zones" with "us-south" becomes
    // "/regions/us-south/zones".
    for (auto at = address.find(v.placeholder); at != std::string::npos;
         at = address.find(v.placeholder, at + segment.size())) {
      address.replace(at, v.placeholder.size(), segment);
    }
  }
  return {std::move(address), nullptr};
}

// GET /regions has no placeholders, so the address passes through unchanged.
std::pair<std::string, Error> GetRegionsParams::PopulatePath(std::string address) const {
  return {std::move(address), nullptr};
}

std::pair<std::string, Error> GetRegionsNameParams::PopulatePath(std::string address) const {
  return fillPath(std::move(address), {{"{name}", "region name", Name}});
}

std::pair<std::string, Error> GetRegionsRegionNameZonesParams::PopulatePath(std::string address) const {
  return fillPath(std::move(address), {{"{region_name}", "region name", RegionName}});
}

// The region name is filled in before the zone name; when the region name is refused, the zone
// name is never checked.
std::pair<std::string, Error> GetRegionsRegionNameZonesZoneNameParams::PopulatePath(std::string address) const {
  return fillPath(std::move(address),
                  {{"{region_name}", "region name", RegionName}, {"{zone_name}", "zone name", ZoneName}});
}

std::string describe(const models::Vortaerror& document) {
  std::string out = "&{Errors:[";
  if (document.Errors) {
    for (std::size_t i = 0; i < document.Errors->size(); ++i) {
      // Items are separated by one space, with no comma.
      if (i > 0) out += ' ';
      out += describeItem((*document.Errors)[i]);
    }
  }
  out += "] Trace:" + shown(document.Trace) + "}";
  // The escaping runs once over the whole assembled text, so control characters from any field of
  // the answer are covered.
  return escapeControls(out);
}

// The template is shown, not the filled path: a 404 from GetRegionsName reads "[GET
// /regions/{name}][404] getRegionsNameNotFound  &{Errors:[...] Trace:...}", with two spaces before
// the document.
std::string ErrorStatus::message() const {
  return "[GET " + std::string(pathTemplate_) + "][" + std::to_string(status_) + "] " + std::string(recordName_) +
         "  " + describe(Payload);
}

Outcome<GetRegionsOK> Client::GetRegions(const GetRegionsParams& params) const {
  // Each call makes its own reader inside get, so calls share no result state.
  return get<GetRegionsReader>(GetRegionsPath, params);
}

Outcome<GetRegionsNameOK> Client::GetRegionsName(const GetRegionsNameParams& params) const {
  return get<GetRegionsNameReader>(GetRegionsNamePath, params);
}

Outcome<GetRegionsRegionNameZonesOK> Client::GetRegionsRegionNameZones(
    const GetRegionsRegionNameZonesParams& params) const {
  return get<GetRegionsRegionNameZonesReader>(GetRegionsRegionNameZonesPath, params);
}

Outcome<GetRegionsRegionNameZonesZoneNameOK> Client::GetRegionsRegionNameZonesZoneName(
    const GetRegionsRegionNameZonesZoneNameParams& params) const {
  return get<GetRegionsRegionNameZonesZoneNameReader>(GetRegionsRegionNameZonesZoneNamePath, params);
}

Client NewClient(std::shared_ptr<sdk::plugin::PluginContext> context, std::shared_ptr<const http::Client> httpClient,
                 std::string baseAddress) {
  // The APIClient is built field by field, so DefaultHeader and Before stay empty.
  APIClient api;
  api.context = context;
  api.HTTPClient = std::move(httpClient);
  // The base address is captured by value, so BaseURL gives the same text on every send.
  api.BaseURL = [base = std::move(baseAddress)] { return base; };
  // The context is copied into the APIClient first and only then moved into Client, so both hold
  // it.
  return Client(std::move(context), std::move(api));
}

}  // namespace strato::client::geography
