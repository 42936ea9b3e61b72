// The tables of the page links and tag lists of every collection.
#include "api/models/list_envelopes.h"

namespace strato::api::models {

// The definition lives here, not in the header, so a file that includes only the header cannot
// instantiate it. The PageLink names such files use are the ones given to STRATO_RECORD_TABLE
// below. A link with the default text href, such as PageLink<"GetVolumesOKBodyNext">, is the same
// type as the listed PageLink<"GetVolumesOKBodyNext", std::string>.
template <FixedName Name, class HrefT>
auto PageLink<Name, HrefT>::schema() -> const Schema<PageLink>& {
  // Each Name and HrefT pair is its own instantiation with its own static, so every link keeps a
  // table named after its Name and built on the first call. hrefRow picks the row. The std::string
  // links get urlPattern. The four profile links, whose HrefT is std::optional<json::Value>, get
  // an href row with no check.
  static const Schema<PageLink> s(Name.view(), {hrefRow()});
  // Later calls return this same table by reference.
  return s;
}

// As with PageLink, the definition lives only in this file, so the TagList names listed below are
// the ones other files can get tables for.
template <FixedName Name>
auto TagList<Name>::schema() -> const Schema<TagList>& {
  // A single tags row with no check attached; each TagList name gets its own static table.
  static const Schema<TagList> s(Name.view(), {{"tags", &TagList::Tags}});
  // Returned by reference, so all callers share the one table of their Name.
  return s;
}

// The records made from these shapes.
STRATO_RECORD_TABLE(PageLink<"GetFlavorsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetFlavorsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetFloatingIpsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetFloatingIpsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetImagesOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetImagesOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetInstanceProfilesOKBodyFirst", std::optional<json::Value>>)
STRATO_RECORD_TABLE(PageLink<"GetInstanceProfilesOKBodyNext", std::optional<json::Value>>)
STRATO_RECORD_TABLE(PageLink<"GetInstancesInstanceIDActionsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetInstancesInstanceIDActionsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetInstancesOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetInstancesOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetKeysOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetKeysOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetNetworkAclsNetworkACLIDRulesOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetNetworkAclsNetworkACLIDRulesOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetNetworkAclsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetNetworkAclsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetPublicGatewaysOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetPublicGatewaysOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetSecurityGroupsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetSecurityGroupsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetServerProfilesOKBodyFirst", std::optional<json::Value>>)
STRATO_RECORD_TABLE(PageLink<"GetServerProfilesOKBodyNext", std::optional<json::Value>>)
STRATO_RECORD_TABLE(PageLink<"GetServersOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetServersOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetServersServerIDActionsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetServersServerIDActionsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetSubnetsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetSubnetsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetVolumesOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetVolumesOKBodyNext", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetVpcsOKBodyFirst", std::string>)
STRATO_RECORD_TABLE(PageLink<"GetVpcsOKBodyNext", std::string>)
STRATO_RECORD_TABLE(TagList<"GetFloatingIpsIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetImagesIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetInstancesIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetInstancesInstanceIDNetworkInterfacesIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetInstancesInstanceIDVolumeAttachmentsIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetKeysIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetNetworkAclsIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetPublicGatewaysIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetSecurityGroupsIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetServersIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetServersServerIDNetworkInterfacesIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetServersServerIDVolumeAttachmentsIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetSubnetsServerIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetVolumesIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetVolumesVolumeIDSnapshotsIDTagsOKBody">)
STRATO_RECORD_TABLE(TagList<"GetVpcsIDTagsOKBody">)

}  // namespace strato::api::models
