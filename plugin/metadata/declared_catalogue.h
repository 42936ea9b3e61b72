/*
 * Builds each option set as an array of option records and each command group as an array of
 * command records whose spans point at those sets. It then joins the groups into kGroups, marking
 * each as registered or not. Only registered groups reach the compile-time metadata answer,
 * registeredCommands() and Commands(); the others stay readable through declaredGroups(). The
 * arrays are namespace-scope constexpr and so have internal linkage: every file that includes this
 * header holds its own copy, and records from two files match by name, not by address. Every array
 * must be defined above the span that refers to it.
 */
#pragma once
// The command catalogue as declared: every command of the plug-in with its
// alias, usage tail, description, help category and options. Descriptions and
// option help texts are message ids, translated when the catalogue is completed.
//
// Constant data in a header so that the compiler can read it too: option
// names in the code are checked against it (option_name.h). The program
// reaches it through declaredGroups().

#include "plugin/metadata/declared.h"

namespace strato::plugin::metadata::declared {

using enum OptionKind;

// Shared record copied into most option sets below. It is a Bool, so it reads false when not given
// and the answer writes HasValue false for it. It has one message id, so one catalogue entry
// translates it for every command. Editing it edits all of those commands at once.
constexpr DeclaredOption kJson{Bool, "json", "Format output in JSON"};
// Takes its help text from kForceUsage in declared.h rather than a literal. The name string holds
// the long form "force" and the short form "f", separated by ", ".
constexpr DeclaredOption kForce{Bool, "force, f", kForceUsage};

// Options reach CatalogueCommand::Flags and the answer's "Flags" array in the order written here:
// tag, visibility, resource-group, then json. Moving a line moves the flag in both. Each String
// option takes one value, so the answer writes HasValue true for it.
constexpr DeclaredOption kImagesOptions[] = {
    {String, "tag", "Filter images to matching tag"},
    {String, "visibility", "List images with given visibility. Valid visibility is: public, private"},
    {String, "resource-group, g", "List images which belong to the given resource group ID"},
    kJson,
};
// A one-element array of its own, not a shared one, so an option added here changes only the image
// command and not every command that offers JSON output.
constexpr DeclaredOption kImageOptions[] = {
    kJson,
};

// The "resource-group, g" name holds both forms in one string. complete() copies it whole into
// CatalogueOption::Name, and the answer writes it unsplit. As a String it is empty when not given,
// so an empty value and no option read alike.
constexpr DeclaredOption kKeysOptions[] = {
    {String, "tag", "Filter keys to matching tag"},
    {String, "resource-group, g", "Filter keys to matching Resource Group"},
    kJson,
};
constexpr DeclaredOption kKeyOptions[] = {
    kJson,
};
constexpr DeclaredOption kKeyCreateOptions[] = {
    kJson,
};
// Delete sets list kForce and no kJson, so key-delete and its peers offer no JSON flag; a
// command's flags come only from its own array.
constexpr DeclaredOption kKeyDeleteOptions[] = {
    kForce,
};
// Each "name" option is declared per command with its own help text, so sets that share an option
// name need not share its wording or kind.
constexpr DeclaredOption kKeyUpdateOptions[] = {
    {String, "name", "New name for the key"},
    kJson,
};

// Help texts are message ids looked up by their exact English wording, full stops included.
// Rewording one therefore changes the id, and the catalogues need an entry under the new wording.
constexpr DeclaredOption kInstancesOptions[] = {
    {String, "tag", "List server instances which have given tag"},
    {String, "zone", "Zone name which the server instance belongs to"},
    {String, "vpc", "ID of the VPC which the server belongs to."},
    {String, "subnet", "ID of the subnet which the server instance belongs to."},
    {String, "resource-group, g", "List server instances which belongs to the given ID of a resource group."},
    kJson,
};
constexpr DeclaredOption kInstanceOptions[] = {
    kJson,
};
// All ten value options are String. A comma separated list such as "--volumes a,b" therefore
// arrives as the single value "a,b", and nothing in this data splits it. The exclusivity of image
// and boot-volume appears only in the help text.
constexpr DeclaredOption kInstanceCreateOptions[] = {
    {String, "generation", "Generation of the server instance. valid values are gc, gt. Defaults to gc"},
    {String, "boot-volume", "ID of the boot volume"},
    {String, "volumes", "Comma separated IDs of the volumes to attach to the server"},
    {String, "image", "ID of the image. This is exclusive with --boot-volume"},
    {String, "security-groups", "Comma separated security group IDs for primary network interface"},
    {String, "keys", "Comma separated IDs of ssh keys"},
    {String, "profile", "Name of the profile"},
    {String, "user-data", "User data to transfer to the server instance"},
    {String, "zone", "Name of the zone"},
    {String, "vpc", "ID of the VPC"},
    kJson,
};
constexpr DeclaredOption kInstanceDeleteOptions[] = {
    kForce,
};
// profile carries the same help text here as in instance-create, so both commands share one
// message id and one catalogue entry.
constexpr DeclaredOption kInstanceUpdateOptions[] = {
    {String, "name", "New name of the server instance"},
    {String, "profile", "Name of the profile"},
    kJson,
};
// Start offers json alone, while stop, reboot and reset add kForce. Force is a Bool, so it takes
// no value and the answer marks it HasValue false.
constexpr DeclaredOption kInstanceStartOptions[] = {
    kJson,
};
// Order only affects output: json is listed before force here, so Flags and the answer show it
// first.
constexpr DeclaredOption kInstanceStopOptions[] = {
    kJson,
    kForce,
};
constexpr DeclaredOption kInstanceRebootOptions[] = {
    kJson,
    kForce,
};
constexpr DeclaredOption kInstanceResetOptions[] = {
    kJson,
    kForce,
};
constexpr DeclaredOption kInstanceActionsOptions[] = {
    kJson,
};
constexpr DeclaredOption kInstanceActionOptions[] = {
    kJson,
};
constexpr DeclaredOption kInstanceProfilesOptions[] = {
    kJson,
};
constexpr DeclaredOption kInstanceProfileOptions[] = {
    kJson,
};
// kJson comes first here, ahead of resource-group and tag, the reverse of the list sets above.
// Each order is kept exactly as written in Flags and the answer.
constexpr DeclaredOption kInstanceNetworkInterfacesOptions[] = {
    kJson,
    {String, "resource-group, g", "List network interfaces which belongs to the resource group of given ID. Defaults to all resource groups if not presented"},
    {String, "tag", "List network interfaces which has given tag"},
};
constexpr DeclaredOption kInstanceNetworkInterfaceOptions[] = {
    kJson,
};
constexpr DeclaredOption kInstanceNetworkInterfaceDeleteOptions[] = {
    kForce,
};
// port-speed is a String here, so its value stays text. The same name is an Int in server-create,
// and each command reads it by the kind in its own record.
constexpr DeclaredOption kInstanceNetworkInterfaceUpdateOptions[] = {
    {String, "name", "New name of NIC"},
    {String, "port-speed", "New speed of the NIC"},
    kJson,
};
// security-groups is a StringList, so each occurrence appends: "--security-groups a
// --security-groups b" gives ["a", "b"], and no occurrence gives an empty list.
// secondary-addresses beside it is a plain String holding one value.
constexpr DeclaredOption kInstanceNetworkInterfaceCreateOptions[] = {
    {String, "ipv4", "Primary IPv4 address"},
    {String, "ipv6", "Primary IPv6 address"},
    {String, "secondary-addresses", "Comma separated secondary IP addresses"},
    {StringList, "security-groups", "Comma separated security group IDs"},
    {String, "resource-group, g", "ID of resource group to which the network interface belongs"},
    kJson,
};
constexpr DeclaredOption kInstanceNetworkInterfaceFloatingIpsOptions[] = {
    kJson,
};
constexpr DeclaredOption kInstanceNetworkInterfaceFloatingIpOptions[] = {
    kJson,
};
constexpr DeclaredOption kInstanceNetworkInterfaceFloatingIpAddOptions[] = {
    kJson,
};
// Removing a floating IP from an interface uses a delete-style set: kForce alone and no JSON
// output.
constexpr DeclaredOption kInstanceNetworkInterfaceFloatingIpRemoveOptions[] = {
    kForce,
};
// Same shape as the interface listing set: kJson first, then resource-group and tag. Each text is
// its own message id even where the wording is close to another's.
constexpr DeclaredOption kInstanceVolumeAttachmentsOptions[] = {
    kJson,
    {String, "resource-group, g", "List volumes which belong to the resource group of given ID"},
    {String, "tag", "Filter instances to matching tag"},
};
constexpr DeclaredOption kInstanceVolumeAttachmentOptions[] = {
    kJson,
};
constexpr DeclaredOption kInstanceVolumeAttachmentDeleteOptions[] = {
    kForce,
};
// A help text is tied to its wording, not its command. This attachment rename uses "New name of
// the volume", which is a different id from the volume rename texts further down.
constexpr DeclaredOption kInstanceVolumeAttachmentUpdateOptions[] = {
    {String, "name", "New name of the volume"},
    kJson,
};
constexpr DeclaredOption kInstanceVolumeAttachmentCreateOptions[] = {
    kJson,
};

// Geography commands take JSON output as their only option.
constexpr DeclaredOption kRegionsOptions[] = {
    kJson,
};
constexpr DeclaredOption kRegionOptions[] = {
    kJson,
};

constexpr DeclaredOption kZonesOptions[] = {
    kJson,
};
constexpr DeclaredOption kZoneOptions[] = {
    kJson,
};

// The zone text starts with a blank and the resource-group text with "ID, ". Ids are matched byte
// for byte, so those bytes are part of the ids and are written into the answer as they stand.
constexpr DeclaredOption kFloatingIpsOptions[] = {
    {String, "tag", "List floating IPs which have given tag"},
    {String, "resource-group, g", "ID, List floating IPs which belongs to given resource group"},
    {String, "zone", " List floating IPs which belong to given zone"},
    kJson,
};
constexpr DeclaredOption kFloatingIpOptions[] = {
    kJson,
};
// zone and nic are declared independently, each taking one String value. The exclusivity the texts
// describe is not expressed in this data.
constexpr DeclaredOption kFloatingIpReserveOptions[] = {
    {String, "zone", "Name of the target zone. This is exclusive with nic"},
    {String, "nic", "ID of the target network interface. This is exclusive with zone"},
    kJson,
};
constexpr DeclaredOption kFloatingIpReleaseOptions[] = {
    kForce,
};
// nic here has different help text from nic in reserve, so the two are separate message ids.
constexpr DeclaredOption kFloatingIpUpdateOptions[] = {
    {String, "name", "New name of the floating IP"},
    {String, "nic", "ID of the new network interface to associate with"},
    kJson,
};

constexpr DeclaredOption kVpcsOptions[] = {
    {String, "tag", "List VPCs which has given tag"},
    kJson,
};
constexpr DeclaredOption kVpcOptions[] = {
    kJson,
};
// default is a Bool: naming it sets true and leaving it out reads false. The answer writes
// HasValue false for it, unlike default-network-acl, which takes a value.
constexpr DeclaredOption kVpcCreateOptions[] = {
    {String, "default-network-acl", "ID of the default network ACL"},
    {Bool, "default", "Make this VPC default for the account"},
    kJson,
};
constexpr DeclaredOption kVpcDeleteOptions[] = {
    kForce,
};
constexpr DeclaredOption kVpcUpdateOptions[] = {
    {String, "name", "New name of the vpc"},
    kJson,
};
constexpr DeclaredOption kVpcDefaultNetworkAclSetOptions[] = {
    kJson,
};

constexpr DeclaredOption kSubnetsOptions[] = {
    {String, "tag", "List subnets which have given tag"},
    {String, "resource-group, g", "List subnets which belong to resource group of given ID"},
    {String, "zone", "List subnets which belong to given zone"},
    {String, "vpc", "List subnets which belong to the VPC of given ID"},
    {String, "network-acl", "Filter with the network ACL of given ID"},
    kJson,
};
constexpr DeclaredOption kSubnetOptions[] = {
    kJson,
};
// ipv4_address_count is an Int, read as a signed 64-bit integer and 0 when not given, so an
// explicit 0 and no option give the same value. Underscored option names are used exactly as
// written, alongside the hyphenated ones.
constexpr DeclaredOption kSubnetCreateOptions[] = {
    {String, "generation", "generation of the subnet. Valid values are gt and gc. Defauts to gt"},
    {String, "network-acl", "The ID of the network ACL for the subnet"},
    {String, "public-gateway", "The ID of the public-gateway for the subnet"},
    {String, "ipv4_cidr_block", "the IPv4 range of the subnet, this is exclusive with --ipv4_address_count"},
    {Int, "ipv4_address_count", "the total number of IPv4 addresses required. This is exclusive with --ipv4_cidr_block"},
    kJson,
};
constexpr DeclaredOption kSubnetDeleteOptions[] = {
    kForce,
};
constexpr DeclaredOption kSubnetUpdateOptions[] = {
    {String, "name", "New name of the subnet"},
    kJson,
};
// The attach and detach sets for the gateway and the ACL each hold only kJson; their targets are
// named in the usage tails.
constexpr DeclaredOption kSubnetPubicGatewayAttachOptions[] = {
    kJson,
};
constexpr DeclaredOption kSubnetPubicGatewayDetachOptions[] = {
    kJson,
};
constexpr DeclaredOption kSubnetNetworkAclAttachOptions[] = {
    kJson,
};
constexpr DeclaredOption kSubnetNetworkAclDetachOptions[] = {
    kJson,
};

constexpr DeclaredOption kPublicGatewaysOptions[] = {
    {String, "tag", "Filter public gateways to matching tag"},
    kJson,
};
constexpr DeclaredOption kPublicGatewayOptions[] = {
    kJson,
};
// Holds neither kJson nor kForce, so public-gateway-create offers the single flag floating-ip. Its
// help text begins with a blank, which stays part of the message id.
constexpr DeclaredOption kPublicGatewayCreateOptions[] = {
    {String, "floating-ip", " ID of the floating IP bound to the public gateway"},
};
constexpr DeclaredOption kPublicGatewayDeleteOptions[] = {
    kForce,
};
constexpr DeclaredOption kPublicGatewayUpdateOptions[] = {
    {String, "name", "New name of the public gateway"},
    kJson,
};

constexpr DeclaredOption kSecurityGroupsOptions[] = {
    {String, "tag", "Filter with specified tag"},
    {String, "resource-group, g", "Filter with specified resource group ID"},
    {String, "vpc", "Filter with specified VPC ID."},
    kJson,
};
constexpr DeclaredOption kSecurityGroupOptions[] = {
    kJson,
};
constexpr DeclaredOption kSecurityGroupCreateOptions[] = {
    kJson,
};
constexpr DeclaredOption kSecurityGroupDeleteOptions[] = {
    kForce,
};
constexpr DeclaredOption kSecurityGroupUpdateOptions[] = {
    {String, "name", "New name of the security group"},
    kJson,
};
constexpr DeclaredOption kSecurityGroupNetworkInterfacesOptions[] = {
    kJson,
};
constexpr DeclaredOption kSecurityGroupNetworkInterfaceRemoveOptions[] = {
    kForce,
};
constexpr DeclaredOption kSecurityGroupNetworkInterfaceOptions[] = {
    kJson,
};
constexpr DeclaredOption kSecurityGroupNetworkInterfaceAddOptions[] = {
    kJson,
};
constexpr DeclaredOption kSecurityGroupRulesOptions[] = {
    kJson,
};
constexpr DeclaredOption kSecurityGroupRuleDeleteOptions[] = {
    kForce,
};
constexpr DeclaredOption kSecurityGroupRuleOptions[] = {
    kJson,
};
// The three remote options state their exclusivity only in help text. The Int64 options read like
// Int ones: "--port-min 22" gives 22, and leaving an option out gives 0, the same as "--icmp-type
// 0".
constexpr DeclaredOption kSecurityGroupRuleAddOptions[] = {
    {String, "remote-cidr-block", "Range of IPv4 or IPv6 addresses in CIDR format from/to which this rule should allow traffic. This is exclusive with --remote-address and --remote-security-group-id"},
    {String, "remote-address", "IP address from/to which this rule should allow traffic. This is exclusive with --remote-cidr-block and --remote-security-group-id"},
    {String, "remote-security-group-id", "Securuty group from/to which this rule should allow traffic. This is exclusive with --remote-cidr-block and --remote-address"},
    {Int64, "icmp-type", "ICMP type, protocol has to be icmp"},
    {Int64, "icmp-code", "ICMP code, protocol has to be icmp"},
    {Int64, "port-min", "Lower of port range, protocol has to be tcp or udp"},
    {Int64, "port-max", "Higher of port range, protocol has to be tcp or udp"},
    kJson,
};

constexpr DeclaredOption kNetworkAclsOptions[] = {
    {String, "tag", "List network ACLs which has given tag"},
    {String, "resource-group, g", "ID of resource group. List network ACLs which belong to given resource group"},
    kJson,
};
constexpr DeclaredOption kNetworkAclOptions[] = {
    kJson,
};
constexpr DeclaredOption kNetworkAclCreateOptions[] = {
    {String, "source-acl", "ID of the network ACL to copy rules from"},
    kJson,
};
constexpr DeclaredOption kNetworkAclDeleteOptions[] = {
    kForce,
};
constexpr DeclaredOption kNetworkAclUpdateOptions[] = {
    {String, "name", "New name of the network ACL"},
    kJson,
};
// direction is a String filter; its allowed values, ingress and egress, appear only in the help
// text.
constexpr DeclaredOption kNetworkAclRulesOptions[] = {
    {String, "direction", "Filter with direction. ingress or egress"},
    kJson,
};
constexpr DeclaredOption kNetworkAclRuleDeleteOptions[] = {
    kForce,
};
constexpr DeclaredOption kNetworkAclRuleOptions[] = {
    kJson,
};
// The ranges in these texts, 0 to 254 and 1 to 65535, are not checked by this data. An absent
// Int64 reads 0, so an absent icmp-type looks the same as an explicit 0, and an absent port-min
// reads 0, below its stated range.
constexpr DeclaredOption kNetworkAclRuleAddOptions[] = {
    {Int64, "icmp-type", "ICMP traffic type to allow. Valid values from 0 to 254. This is specified only when protocol is set to icmp"},
    {Int64, "icmp-code", "ICMP traffic code to allow. Valid values from 0 to 255. This is specified only when protocol is set to icmp"},
    {Int64, "port-min", "Minimum port nubmer. Valid values are from 1 to 65535. This is specified only when protocol is set to tcp or udp"},
    {Int64, "port-max", "Maximum port number. Valid values are from 1 to 65535.This is specified only when protocol is set to tcp or udp"},
    {String, "before-rule", "ID of the rule id that this rule is inserted before."},
    kJson,
};
// Repeats the four ICMP and port records of rule-add word for word, so each text is one message id
// whose single catalogue entry serves both commands. The set has twelve options, with json last.
constexpr DeclaredOption kNetworkAclRuleUpdateOptions[] = {
    {String, "name", "Name of the rule"},
    {String, "direction", "Direction of traffic to enforce. Valid values are ingress and egress"},
    {String, "action", "allow or deny"},
    {String, "protocol", "Protocol to enforce. Valid values are all, icmp, tcp and udp"},
    {String, "before-rule", "ID of the rule that this rule is inserted before."},
    {String, "source", "source IP address or CIDR block"},
    {String, "dest", "destination IP address or CIDR block"},
    {Int64, "icmp-type", "ICMP traffic type to allow. Valid values from 0 to 254. This is specified only when protocol is set to icmp"},
    {Int64, "icmp-code", "ICMP traffic code to allow. Valid values from 0 to 255. This is specified only when protocol is set to icmp"},
    {Int64, "port-min", "Minimum port nubmer. Valid values are from 1 to 65535. This is specified only when protocol is set to tcp or udp"},
    {Int64, "port-max", "Maximum port number. Valid values are from 1 to 65535.This is specified only when protocol is set to tcp or udp"},
    kJson,
};

// The flavor, snapshot, volume and server sets belong to groups marked unregistered in kGroups.
// They never reach the answer, registeredCommands() or Commands(), but remain constant data
// readable through declaredGroups().
constexpr DeclaredOption kFlavorsOptions[] = {
    kJson,
};
constexpr DeclaredOption kFlavorGetOptions[] = {
    kJson,
};

// Texts of the form "Group ID, Filter ..." put the expected value before the comma, and the whole
// string, prefix included, is the message id.
constexpr DeclaredOption kSnapshotsOptions[] = {
    {String, "tag", "Filter snapshots to matching tag"},
    {String, "resource-group, g", "Group ID, Filter snapshots to matching Resource Group"},
    kJson,
};
constexpr DeclaredOption kSnapshotOptions[] = {
    kJson,
};
// The resource-group text opens with "ID. ", a different id from the resource-group texts of the
// list sets, though the option name is the same.
constexpr DeclaredOption kSnapshotCreateOptions[] = {
    {String, "name", "Name of the snapshot"},
    {String, "resource-group, g", "ID. Resource Group to add snapshot to"},
    kJson,
};
constexpr DeclaredOption kSnapshotDeleteOptions[] = {
    kForce,
};
// "Rename to this name" is reused by the volume and server sets, so it is a single message id for
// all three.
constexpr DeclaredOption kSnapshotUpdateOptions[] = {
    {String, "name", "Rename to this name"},
    kJson,
};

constexpr DeclaredOption kVolumesOptions[] = {
    {String, "tag", "Filter volumes to matching tag"},
    {String, "zone", "Zone Name, Filter volumes to matching zone"},
    {String, "resource-group, g", "Group ID, Filter volumes to matching Resource Group"},
    kJson,
};
constexpr DeclaredOption kVolumeOptions[] = {
    kJson,
};
// The answer's compile-time checks walk only registered groups, so the printable-ASCII and no-"{{"
// rules are not enforced on these texts there. monthly is a Bool. tag is a StringList, so "--tag a
// --tag b" gives ["a", "b"]. capacity and iops are Int and read 0 when absent.
constexpr DeclaredOption kVolumeCreateOptions[] = {
    {String, "name", "Name of the volume"},
    {Int, "capacity", "Capacity of volume in GB"},
    {Int, "iops", "1000|10000|100000. Bandwith for the volume"},
    {String, "auto", "yes|no. Delete when last server attached to volume is deleted"},
    {String, "enckey", "CRN. Encryption Key for the volume"},
    {String, "type", "boot|data. Set volume type"},
    {Bool, "monthly", "If provided, set to monthly billing. Otherwise bill hourly"},
    {String, "resource-group, g", "ID. Resource Group to add volume to"},
    {String, "profile", "Profile Name"},
    {String, "zone", "Name of zone to create volume in"},
    {String, "snapshot", "ID. Source snapshot to build volume from"},
    {StringList, "tag", "Tag for the volume. Repeat for multiple tags"},
    kJson,
};
constexpr DeclaredOption kVolumeDeleteOptions[] = {
    kForce,
};
// kJson sits second here, between name and capacity; Flags keeps that order, so json is listed
// second.
constexpr DeclaredOption kVolumeUpdateOptions[] = {
    {String, "name", "Rename to this name"},
    kJson,
    {Int, "capacity", "Capacity of volume in GB"},
    {Int, "iops", "1000|10000|100000. Bandwith for the volume"},
    {String, "auto", "yes|no. Delete when last server attached to volume is deleted"},
    {String, "profile", "Profile Name"},
};

constexpr DeclaredOption kServersOptions[] = {
    {String, "tag", "Filter servers to matching tag"},
    {String, "zone", "Zone name, Filter servers to matching Zone"},
    {String, "vpc", "VPC ID, Filter servers to matching VPC"},
    {String, "subnet", "Subnet ID, Filter servers to those having an interface in subnet"},
    {String, "resource-group, g", "Group ID, Filter servers to matching Resource Group"},
    kJson,
};
constexpr DeclaredOption kServerGetOptions[] = {
    kJson,
};
// Nineteen options, json last. Several take JSON text as a value: boot-volume and prim-nic once
// each, and volumes and nic as StringList, so each occurrence is one JSON text appended in order.
// port-speed is an Int here and reads 0 when absent.
constexpr DeclaredOption kServerCreateOptions[] = {
    {String, "name", "Name of the server"},
    {String, "generation", "gc|gt. defaults to gt"},
    {String, "type", "virtual. Server type"},
    {String, "boot-volume", "JSON string describing boot volume. Refer to BootVolumeAttachmentTemplateServerContext"},
    {StringList, "volumes", "JSON string describing a volume. Repeat for multiple volumes. Refer to VolumeAttachmentTemplateServerContext"},
    {String, "image", "Image ID, provision using this image"},
    {String, "flavor", "Flavor Name, provision using this Flavor"},
    {Int, "port-speed", "Provision only primary NIC of port speed. default 100"},
    {String, "subnet", "Subnet ID, provision only primary NIC in given subnet."},
    {StringList, "security-groups", "SecurityGroup ID. Provision only primary NIC and attach a security group to it. Repeat parameter for more groups on NIC"},
    {String, "prim-nic", "JSON string describing primary interface. Refer to PrimaryNetworkInterfaceTemplate"},
    {StringList, "nic", "JSON string describing an interface. Repeat for multiple interfaces. Refer to NetworkInterfaceTemplate"},
    {StringList, "keys", "Key ID, ssh key to add to server. Repeat for multiple keys"},
    {String, "profile", "Profile Name"},
    {String, "user-data", "Userdata to pass to server"},
    {String, "zone", "Zone name. Provision in this Zone"},
    {String, "vpc", "VPC ID, Provision in this VPC"},
    {String, "resource-group, g", "Resource Group ID to add server to"},
    kJson,
};
constexpr DeclaredOption kServerRmOptions[] = {
    kForce,
};
// "Profile Name, Set server profile" differs from the plain "Profile Name" of the other sets, so
// it is a separate message id.
constexpr DeclaredOption kServerSetOptions[] = {
    {String, "name", "Rename to this name"},
    {String, "profile", "Profile Name, Set server profile"},
    kJson,
};
constexpr DeclaredOption kServerStartOptions[] = {
    kJson,
};
// Stop, reboot and reset list json before force, the same layout as the instance sets.
constexpr DeclaredOption kServerStopOptions[] = {
    kJson,
    kForce,
};
constexpr DeclaredOption kServerRebootOptions[] = {
    kJson,
    kForce,
};
constexpr DeclaredOption kServerResetOptions[] = {
    kJson,
    kForce,
};
constexpr DeclaredOption kServerActionsOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerActionGetOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerPkgsOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerPkgGetOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerNicsOptions[] = {
    kJson,
    {String, "resource-group, g", "Group ID, Filter servers to matching Resource Group"},
    {String, "tag", "Filter servers to matching tag"},
};
constexpr DeclaredOption kServerNicGetOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerNicRmOptions[] = {
    kForce,
};
// port-speed is a String in this set and in server-nic-create but an Int in server-create; the
// kind belongs to each record, so one name reads as text or as a number depending on the command.
constexpr DeclaredOption kServerNicSetOptions[] = {
    {String, "name", "Update name"},
    {String, "port-speed", "10|100|1000. Set nic speed"},
    kJson,
};
// secondary-addresses and security-groups are StringList here and append per occurrence, while the
// instance interface set declares secondary-addresses as a single String.
constexpr DeclaredOption kServerNicCreateOptions[] = {
    {String, "name", "Name of interface"},
    {String, "subnet", "Subnet ID, add interface into this subnet"},
    {String, "port-speed", "10|100|1000. Set nic speed"},
    {String, "ipv4", "IPv4 Address for interface"},
    {String, "ipv6", "IPv6 Address for interface"},
    {StringList, "secondary-addresses", "Additional IPv4/v6 address. Repeat for multiple"},
    {StringList, "security-groups", "SecurityGroup ID. Add security group to interface. Repeat for multiple groups"},
    {String, "resource-group, g", "Resource Group ID to add interface to"},
    kJson,
};
constexpr DeclaredOption kServerNicIpsOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerNicIpGetOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerNicIpAddOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerNicIpRmOptions[] = {
    kForce,
};
// The tag text repeats the server listing's wording, so the two share a message id even though
// this set lists attachments.
constexpr DeclaredOption kServerVolsOptions[] = {
    kJson,
    {String, "resource-group, g", "Group ID, Filter volume attachments to matching Resource Group"},
    {String, "tag", "Filter servers to matching tag"},
};
constexpr DeclaredOption kServerVolGetOptions[] = {
    kJson,
};
constexpr DeclaredOption kServerVolDetachOptions[] = {
    kForce,
};
constexpr DeclaredOption kServerVolSetOptions[] = {
    {String, "name", "Update name"},
    kJson,
};
// volumes is a single String here, though server-create declares it a StringList, so this command
// takes one value.
constexpr DeclaredOption kServerVolAttachOptions[] = {
    {String, "name", "Name of attachment"},
    {String, "volumes", "Volume ID, attach this volume to server"},
    {String, "resource-group, g", "Resource Group ID to add interface to"},
    kJson,
};

// Each record is name, alias, usage tail, description, category, options. An empty alias gives
// complete() no Aliases entry, while the answer still writes "Alias":"". The usage is "nx sx "
// plus the tail, e.g. "nx sx image IMAGE_ID"; the tail is copied, never translated.
constexpr DeclaredCommand kImagesGroup[] = {
    {"images", "", "images", "List all images available in the region", "Images", kImagesOptions},
    {"image", "", "image IMAGE_ID", "Show details about an image", "Images", kImageOptions},
};

// The usage tail "(KEY | @KEY_FILE)" is written as it stands; the space, parentheses, "|" and "@"
// are printable ASCII and need no escape in the answer.
constexpr DeclaredCommand kKeysGroup[] = {
    {"keys", "", "keys", "List all keys", "SSH-Keys", kKeysOptions},
    {"key", "", "key KEY_ID", "Show details of a key", "SSH-Keys", kKeyOptions},
    {"key-create", "keyc", "key-create KEY_NAME (KEY | @KEY_FILE)", "Imports an RSA public key", "SSH-Keys", kKeyCreateOptions},
    {"key-delete", "keyd", "key-delete KEY_ID", "Delete a key", "SSH-Keys", kKeyDeleteOptions},
    {"key-update", "keyu", "key-update KEY_ID ...", "Update the name of a key", "SSH-Keys", kKeyUpdateOptions},
};

// Twenty-eight commands, each with a non-empty alias. By name, "instance" comes first and
// "instances" last in this group, since every other name continues with "instance-" and '-' sorts
// below 's'. instance-action-cancel has {} for options, an empty span, so its Flags and its answer
// "Flags" array are both empty.
constexpr DeclaredCommand kInstancesGroup[] = {
    {"instances", "ins", "instances", "List all server instances", "Instances", kInstancesOptions},
    {"instance", "in", "instance INSTANCE_ID", "View details about a instance", "Instances", kInstanceOptions},
    {"instance-create", "inc", "instance-create INSTANCE_NAME VPC_ID ZONE_NAME PROFILE_ID SUBNET_ID PORT_SPEED (--image IMAGE_ID | --boot-volume BOOT_VOLUME_ID)", "Create a server instance", "Instances", kInstanceCreateOptions},
    {"instance-delete", "ind", "instance-delete INSTANCE_ID", "Delete a server instance", "Instances", kInstanceDeleteOptions},
    {"instance-update", "inu", "instance-update INSTANCE_ID", "Update a server instance", "Instances", kInstanceUpdateOptions},
    {"instance-start", "in-start", "instance-start INSTANCE_ID", "Start a server instance", "Instances", kInstanceStartOptions},
    {"instance-stop", "in-stop", "instance-stop INSTANCE_ID", "Stop a server instance", "Instances", kInstanceStopOptions},
    {"instance-reboot", "in-reboot", "instance-reboot INSTANCE_ID", "Reboot a server instance", "Instances", kInstanceRebootOptions},
    {"instance-reset", "in-reset", "instance-reset INSTANCE_ID", "Reset a server instance", "Instances", kInstanceResetOptions},
    {"instance-actions", "in-acs", "instance-actions INSTANCE_ID", "Retrieves all pending, running, and recent actions on a server instance", "Instances", kInstanceActionsOptions},
    {"instance-action", "in-ac", "instance-action INSTANCE_ID ACTION_ID", "Show details of an action on a server instance", "Instances", kInstanceActionOptions},
    {"instance-action-cancel", "in-acd", "instance-action-cancel INSTANCE_ID ACTION_ID", "Cancel a pending server instance action", "Instances", {}},
    {"instance-profiles", "in-prs", "instance-profiles", "List all instance profiles available in the region", "Instance-Profiles", kInstanceProfilesOptions},
    {"instance-profile", "in-pr", "instance-profile PROFILE_NAME", "View details of an instance profile", "Instance-Profiles", kInstanceProfileOptions},
    {"instance-network-interfaces", "in-nics", "instance-network-interfaces INSTANCE_ID", "List all network interfaces of a server instance", "Instances", kInstanceNetworkInterfacesOptions},
    {"instance-network-interface", "in-nic", "instance-network-interface INSTANCE_ID NIC_ID", "Show details of a network interface of a server instance", "Instances", kInstanceNetworkInterfaceOptions},
    {"instance-network-interface-delete", "in-nicd", "instance-network-interface-delete INSTANCE_ID NIC_ID", "Remove a network interface from a instance", "Instances", kInstanceNetworkInterfaceDeleteOptions},
    {"instance-network-interface-update", "in-nicu", "instance-network-interface-update INSTANCE_ID NIC_ID", "Update a network interface of a server instance", "Instances", kInstanceNetworkInterfaceUpdateOptions},
    {"instance-network-interface-create", "in-nicc", "instance-network-interface-create NIC_NAME INSTANCE_ID SUBNET_ID PORT_SPEED", "Create a network interface for a server instance", "Instances", kInstanceNetworkInterfaceCreateOptions},
    {"instance-network-interface-floating-ips", "in-nic-ips", "instance-network-interface-floating-ips INSTANCE_ID NIC_ID", "List all floating IPs associated with a network interface", "Instances", kInstanceNetworkInterfaceFloatingIpsOptions},
    {"instance-network-interface-floating-ip", "in-nic-ip", "instance-network-interface-floating-ip INSTANCE_ID NIC_ID FLOATING_IP_ID", "Show details of a floating IP associated with a network interface", "Instances", kInstanceNetworkInterfaceFloatingIpOptions},
    {"instance-network-interface-floating-ip-add", "in-nic-ipc", "instance-network-interface-floating-ip-add INSTANCE_ID NIC_ID FLOATING_IP_ID", "Associate a floating IP to a network interface", "Instances", kInstanceNetworkInterfaceFloatingIpAddOptions},
    {"instance-network-interface-floating-ip-remove", "in-nic-ipd", "instance-network-interface-floating-ip-remove INSTANCE_ID NIC_ID FLOATING_IP_ID", "Remove a floating ip from a instance", "Instances", kInstanceNetworkInterfaceFloatingIpRemoveOptions},
    {"instance-volume-attachments", "in-vols", "instance-volume-attachments INSTANCE_ID", "List all volume attachments to a server instance", "Instances", kInstanceVolumeAttachmentsOptions},
    {"instance-volume-attachment", "in-vol", "instance-volume-attachment INSTANCE_ID VOLUME_ATTACHMENT_ID", "Show details of a volume attachment to a server instance", "Instances", kInstanceVolumeAttachmentOptions},
    {"instance-volume-attachment-delete", "in-vold", "instance-volume-attachment-delete INSTANCE_ID VOLUME_ATTACHMENT_ID", "Delete a volume from a server instance", "Instances", kInstanceVolumeAttachmentDeleteOptions},
    {"instance-volume-attachment-update", "in-volu", "instance-volume-attachment-update INSTANCE_ID VOLUME_ATTACHMENT_ID", "Update a volume attachment", "Instances", kInstanceVolumeAttachmentUpdateOptions},
    {"instance-volume-attachment-create", "in-volc", "instance-volume-attachment-create NAME INSTANCE_ID VOLUME_ID", "Create a volume attachment for a server instance in current resource group", "Instances", kInstanceVolumeAttachmentCreateOptions},
};

constexpr DeclaredCommand kRegionsGroup[] = {
    {"regions", "", "regions", "List all regions", "Geography", kRegionsOptions},
    {"region", "", "region <region name>", "View details about a region", "Geography", kRegionOptions},
};

// Both zone commands sort after every other registered name, since 'z' is the highest first letter
// among them, and "zone" precedes "zones" as its prefix.
constexpr DeclaredCommand kZonesGroup[] = {
    {"zones", "", "zones <region name>", "List all zones in a region", "Geography", kZonesOptions},
    {"zone", "", "zone <region name> <zone name>", "View details about a zone", "Geography", kZoneOptions},
};

// Category is free text, copied untranslated into CatalogueCommand::Category and left out of the
// answer; all five commands here share "Floating-IPs".
constexpr DeclaredCommand kFloatingIpsGroup[] = {
    {"floating-ips", "ips", "floating-ips", "List all floating ips", "Floating-IPs", kFloatingIpsOptions},
    {"floating-ip", "ip", "floating-ip FLOATING_IP_ID", "View details of a floating ip", "Floating-IPs", kFloatingIpOptions},
    {"floating-ip-reserve", "ipc", "floating-ip-reserve FLOATING_IP_NAME (--zone ZONE | --nic NIC_ID)", "Reserve a floating IP in current resource group", "Floating-IPs", kFloatingIpReserveOptions},
    {"floating-ip-release", "ipd", "floating-ip-release <ip address>", "Release a floating ip", "Floating-IPs", kFloatingIpReleaseOptions},
    {"floating-ip-update", "ipu", "floating-ip-update FLOATING_IP_ID ...", "Modify properties of an existing floating ip", "Floating-IPs", kFloatingIpUpdateOptions},
};

// Aliases may contain "-", as "vpc-nwaclu" does; complete() copies each non-empty alias as the
// only element of Aliases.
constexpr DeclaredCommand kVpcsGroup[] = {
    {"vpcs", "", "vpcs", "List all vpcs", "VPCs", kVpcsOptions},
    {"vpc", "", "vpc VPC_ID", "View details of a VPC", "VPCs", kVpcOptions},
    {"vpc-create", "vpcc", "vpc-create VPC_NAME", "Create a VPC in current resource group", "VPCs", kVpcCreateOptions},
    {"vpc-delete", "vpcd", "vpc-delete VPC_ID", "Delete a vpc", "VPCs", kVpcDeleteOptions},
    {"vpc-update", "vpcu", "vpc-update VPC_ID", "Update a vpc", "VPCs", kVpcUpdateOptions},
    {"vpc-default-network-acl-set", "vpc-nwaclu", "vpc-default-network-acl-set VPC_ID NETWORK_ACL_ID", "Set the default network ACL for a VPC", "VPCs", kVpcDefaultNetworkAclSetOptions},
};

// The subnet-create tail names --ipv4_cidr_block and --ipv4_address_count, the names of two
// options in kSubnetCreateOptions. The tail is plain text and is not checked against them.
constexpr DeclaredCommand kSubnetsGroup[] = {
    {"subnets", "", "subnets", "List all subnets", "Subnets", kSubnetsOptions},
    {"subnet", "", "subnet SUBNET_ID", "VView details of a subnet", "Subnets", kSubnetOptions},
    {"subnet-create", "subnetc", "subnet-create SUBNET_NAME VPC_ID ZONE (--ipv4_cidr_block CIDR_BLOCK | --ipv4_address_count ADDR_COUNT)", "Create a subnet in current resource group", "Subnets", kSubnetCreateOptions},
    {"subnet-delete", "subnetd", "subnet-delete SUBNET_ID", "Delete a subnet", "Subnets", kSubnetDeleteOptions},
    {"subnet-update", "subnetu", "subnet-update SUBNET_ID", "Update a subnet", "Subnets", kSubnetUpdateOptions},
    {"subnet-pubic-gateway-attach", "subnet-pubgwc", "subnet-pubic-gateway-attach SUBNET_ID GATEWAY_ID", "Attach a pubic gateway to a subnet", "Subnets", kSubnetPubicGatewayAttachOptions},
    {"subnet-pubic-gateway-detach", "subnet-pubgwd", "subnet-pubic-gateway-detach SUBNET_ID", "Detach the public gateway associated to a subnet", "Subnets", kSubnetPubicGatewayDetachOptions},
    {"subnet-network-acl-attach", "subnet-nwaclc", "subnet-network-acl-attach SUBNET_ID ACL_ID", "Attach the network acl to a subnet", "Subnets", kSubnetNetworkAclAttachOptions},
    {"subnet-network-acl-detach", "subnet-nwacld", "subnet-network-acl-detach SUBNET_ID", "Detach the network acl from a subnet", "Subnets", kSubnetNetworkAclDetachOptions},
};

// The create tail ends in a blank that is kept as written, so its usage is "nx sx
// public-gateway-create GATEWAY_NAME VPC_ID ZONE " with the trailing space.
constexpr DeclaredCommand kPublicGatewaysGroup[] = {
    {"public-gateways", "pubgws", "public-gateways", "List all public gateways", "Public-Gateways", kPublicGatewaysOptions},
    {"public-gateway", "pubgw", "public-gateway GATEWAY_ID", "View details of a public gateway", "Public-Gateways", kPublicGatewayOptions},
    {"public-gateway-create", "pubgwc", "public-gateway-create GATEWAY_NAME VPC_ID ZONE ", "Create a new public gateway in current resource group", "Public-Gateways", kPublicGatewayCreateOptions},
    {"public-gateway-delete", "pubgwd", "public-gateway-delete GATEWAY_ID", "Delete a public gateway", "Public-Gateways", kPublicGatewayDeleteOptions},
    {"public-gateway-update", "pubgwu", "public-gateway-update GATEWAY_ID", "Update a public gateway", "Public-Gateways", kPublicGatewayUpdateOptions},
};

// The rule-add tail holds "|", "(" and ")", which the answer writes unescaped. Only quotes,
// backslashes, "<", ">" and "&" get escapes there.
constexpr DeclaredCommand kSecurityGroupsGroup[] = {
    {"security-groups", "sgs", "security-groups", "List all security groups", "SecurityGroups", kSecurityGroupsOptions},
    {"security-group", "sg", "security-group GROUP_ID", "View details of a security group", "SecurityGroups", kSecurityGroupOptions},
    {"security-group-create", "sgc", "security-group-create GROUP_NAME VPC_ID", "Create a security group in current resource group", "SecurityGroups", kSecurityGroupCreateOptions},
    {"security-group-delete", "sgd", "security-group-delete GROUP_ID", "Delete a security group", "SecurityGroups", kSecurityGroupDeleteOptions},
    {"security-group-update", "sgu", "security-group-update GROUP_ID", "Update a security group", "SecurityGroups", kSecurityGroupUpdateOptions},
    {"security-group-network-interfaces", "sg-nics", "security-group-network-interfaces GROUP_ID", "List all network interfaces of a security group", "SecurityGroups", kSecurityGroupNetworkInterfacesOptions},
    {"security-group-network-interface-remove", "sg-nicd", "security-group-network-interface-remove GROUP_ID NIC_ID", "Remove network interface from a security group", "SecurityGroups", kSecurityGroupNetworkInterfaceRemoveOptions},
    {"security-group-network-interface", "sg-nic", "security-group-network-interface GROUP_ID NIC_ID", "Retrieve the details of a network interace of a security group", "SecurityGroups", kSecurityGroupNetworkInterfaceOptions},
    {"security-group-network-interface-add", "sg-nica", "security-group-network-interface-add GROUP_ID NIC_ID", "Add a network interface to a security group", "SecurityGroups", kSecurityGroupNetworkInterfaceAddOptions},
    {"security-group-rules", "sg-rules", "security-group-rules GROUP_ID", "List rules in a security group", "SecurityGroups", kSecurityGroupRulesOptions},
    {"security-group-rule-delete", "sg-ruled", "security-group-rule-delete GROUP_ID RULE_ID", "Remove rule from a security group", "SecurityGroups", kSecurityGroupRuleDeleteOptions},
    {"security-group-rule", "sg-rule", "security-group-rule GROUP_ID RULE_ID", "Retrieve the details of a security group rule", "SecurityGroups", kSecurityGroupRuleOptions},
    {"security-group-rule-add", "sg-rulec", "security-group-rule-add SECURITY_GROUP_ID (ingress|egress) (tcp|udp|icmp|all) (REMOTE_ADDRESS | REMOTE_CIDR_BLOCK | PEER_SECURITY_GROUP_ID)", "Add a rule to a security group", "SecurityGroups", kSecurityGroupRuleAddOptions},
};

// Names such as "network-acl-rule" and "network-acl-rules" differ only in a final byte, and the
// shorter sorts first as a prefix of the longer.
constexpr DeclaredCommand kNetworkAclsGroup[] = {
    {"network-acls", "nwacls", "network-acls", "List all network ACLs", "NetworkACLs", kNetworkAclsOptions},
    {"network-acl", "nwacl", "network-acl ACL_ID", "View details of a network ACL", "NetworkACLs", kNetworkAclOptions},
    {"network-acl-create", "nwaclc", "network-acl-create ACL_NAME ...", "Create a network acl", "NetworkACLs", kNetworkAclCreateOptions},
    {"network-acl-delete", "nwacld", "network-acl-delete ACL_ID", "Delete a network ACL", "NetworkACLs", kNetworkAclDeleteOptions},
    {"network-acl-update", "nwaclu", "network-acl-update ACL_ID ...", "Update a network ACL", "NetworkACLs", kNetworkAclUpdateOptions},
    {"network-acl-rules", "nwacl-rules", "network-acl-rules ACL_ID", "List rules in a network acl", "NetworkACLs", kNetworkAclRulesOptions},
    {"network-acl-rule-delete", "nwacl-ruled", "network-acl-rule-delete ACL_ID RULE_ID", "Delete a rule from network ACL", "NetworkACLs", kNetworkAclRuleDeleteOptions},
    {"network-acl-rule", "nwacl-rule", "network-acl-rule ACL_ID RULE_ID", "Retrieve the details of a network ACL rule", "NetworkACLs", kNetworkAclRuleOptions},
    {"network-acl-rule-add", "nwacl-rulec", "network-acl-rule-add RULE_NAME ACL_ID ACTION DIRECTION SOURCE DEST PROTOCOL", "Add a rule to a network acl", "NetworkACLs", kNetworkAclRuleAddOptions},
    {"network-acl-rule-update", "nwacl-ruleu", "network-acl-rule-update ACL_ID RULE_ID", "Update a rule of network ACL", "NetworkACLs", kNetworkAclRuleUpdateOptions},
};

// First of the four unregistered groups. Their commands are absent from the answer, from
// registeredCommands() and from Commands(), so their names and aliases reach neither the parser
// nor the host.
constexpr DeclaredCommand kFlavorsGroup[] = {
    {"flavors", "", "flavors", "List all flavors", "Flavors", kFlavorsOptions},
    {"flavor-get", "", "flavor-get <flavor name>", "View details about a flavor", "Flavors", kFlavorGetOptions},
};

// The tails here use "<volume-id>" forms, which the answer would escape if the group were
// registered.
constexpr DeclaredCommand kSnapshotsGroup[] = {
    {"snapshots", "snaps", "snapshots <volume-id>", "List all snapshots for a volume", "Volume-Snapshots", kSnapshotsOptions},
    {"snapshot", "snap", "snapshot <volume-id> <snapshot id>", "View details about a snapshot of a volume", "Volume-Snapshots", kSnapshotOptions},
    {"snapshot-create", "snapc", "snapshot-create <volume-id> ...", "Create a new snapshot.", "Volume-Snapshots", kSnapshotCreateOptions},
    {"snapshot-delete", "snapd", "snapshot-delete <volume-id> <snapshot-id>", "Delete a snapshot", "Volume-Snapshots", kSnapshotDeleteOptions},
    {"snapshot-update", "snapu", "snapshot-update <volume-id> <snapshot-id> ...", "Update properties of an existing snapshot", "Volume-Snapshots", kSnapshotUpdateOptions},
};

// Aliases such as "vols" and "vol" are declared here, but the group is unregistered, so they are
// offered nowhere.
constexpr DeclaredCommand kVolumesGroup[] = {
    {"volumes", "vols", "volumes", "List all volumes", "Volumes", kVolumesOptions},
    {"volume", "vol", "volume <volume id>", "View details about a volume", "Volumes", kVolumeOptions},
    {"volume-create", "volc", "volume-create ...", "Create a new volume.", "Volumes", kVolumeCreateOptions},
    {"volume-delete", "vold", "volume-delete <volume-id>", "Delete a volume", "Volumes", kVolumeDeleteOptions},
    {"volume-update", "volu", "volume-update <volume-id> ...", "Rename an existing volume", "Volumes", kVolumeUpdateOptions},
};

// Every alias is empty, and server-action-cancel has an empty option span, like
// instance-action-cancel.
constexpr DeclaredCommand kServersGroup[] = {
    {"servers", "", "servers", "List all servers", "Servers", kServersOptions},
    {"server-get", "", "server-get <server id>", "View details about a server", "Servers", kServerGetOptions},
    {"server-create", "", "server-create ...", "Create a new server", "Servers", kServerCreateOptions},
    {"server-rm", "", "server-rm <server-id>", "Delete a server", "Servers", kServerRmOptions},
    {"server-set", "", "server-set <server-id> ...", "Set properties on an existing server", "Servers", kServerSetOptions},
    {"server-start", "", "server-start <server-id> ", "Start an existing server", "Servers", kServerStartOptions},
    {"server-stop", "", "server-stop <server-id> ", "Stop an existing server", "Servers", kServerStopOptions},
    {"server-reboot", "", "server-reboot <server-id> ", "Reboot an existing server", "Servers", kServerRebootOptions},
    {"server-reset", "", "server-reset <server-id> ", "Reset an existing server", "Servers", kServerResetOptions},
    {"server-actions", "", "server-actions <server-id> ", "List actions on a server", "Servers", kServerActionsOptions},
    {"server-action-get", "", "server-action-get <server-id> <action-id>", "Get information about an action on a server", "Servers", kServerActionGetOptions},
    {"server-action-cancel", "", "server-action-cancel <server-id> <action-id>", "Cancel a pending action on a server", "Servers", {}},
    {"server-pkgs", "", "server-pkgs", "List available profiles for servers", "Server-Profiles", kServerPkgsOptions},
    {"server-pkg-get", "", "server-pkg-get <profile-name>", "Get information about a server profile", "Server-Profiles", kServerPkgGetOptions},
    {"server-nics", "", "server-nics <server-id>", "List interfaces for a server", "Servers", kServerNicsOptions},
    {"server-nic-get", "", "server-nic-get <server-id> <nic-id>", "Get information about a network interface on a server", "Servers", kServerNicGetOptions},
    {"server-nic-rm", "", "server-nic-rm <server-id> <nic-id>", "Remove a network interface from a server", "Servers", kServerNicRmOptions},
    {"server-nic-set", "", "server-nic-set <server-id> <nic-id> ...", "Update properties of a network interface on a server", "Servers", kServerNicSetOptions},
    {"server-nic-create", "", "server-nic-create <server-id> ...", "Add a network interface to a server", "Servers", kServerNicCreateOptions},
    {"server-nic-ips", "", "server-nic-ips <server-id> <nic-id>", "List floating ips on a network interface", "Servers", kServerNicIpsOptions},
    {"server-nic-ip-get", "", "server-nic-ip-get <server-id> <nic-id> <floating-ip-address>", "Get information about a floating ip on a server", "Servers", kServerNicIpGetOptions},
    {"server-nic-ip-add", "", "server-nic-ip-add <server-id> <nic-id> <floating-ip-address>", "Add a floating ip to a server", "Servers", kServerNicIpAddOptions},
    {"server-nic-ip-rm", "", "server-nic-ip-rm <server-id> <nic-id> <floating-ip-address>", "Remove a floating ip from a server", "Servers", kServerNicIpRmOptions},
    {"server-vols", "", "server-vols <server-id>", "List volume attachments for a server", "Servers", kServerVolsOptions},
    {"server-vol-get", "", "server-vol-get <server-id> <attachment-id>", "Get information about a volume attachment on a server", "Servers", kServerVolGetOptions},
    {"server-vol-detach", "", "server-vol-detach <server-id> <attachment-id>", "Remove a volume attachment from a server", "Servers", kServerVolDetachOptions},
    {"server-vol-set", "", "server-vol-set <server-id> <attachment-id> ...", "Update properties of a volume attachment on a server", "Servers", kServerVolSetOptions},
    {"server-vol-attach", "", "server-vol-attach <server-id> ...", "Attach a volume to a server", "Servers", kServerVolAttachOptions},
};

// Fifteen entries: eleven registered, then four unregistered. A group array left out of this list
// is reached by nothing. The answer's registeredCount() sums the registered groups' sizes at
// compile time, so adding a group or flipping its flag resizes the answer with no other edit.
constexpr DeclaredGroup kGroups[] = {
    {"images", true, kImagesGroup},
    {"keys", true, kKeysGroup},
    {"instances", true, kInstancesGroup},
    {"regions", true, kRegionsGroup},
    {"zones", true, kZonesGroup},
    {"floatingIps", true, kFloatingIpsGroup},
    {"vpcs", true, kVpcsGroup},
    {"subnets", true, kSubnetsGroup},
    {"publicGateways", true, kPublicGatewaysGroup},
    {"securityGroups", true, kSecurityGroupsGroup},
    {"networkAcls", true, kNetworkAclsGroup},
    {"flavors", false, kFlavorsGroup},
    {"snapshots", false, kSnapshotsGroup},
    {"volumes", false, kVolumesGroup},
    {"servers", false, kServersGroup},
};

}  // namespace strato::plugin::metadata::declared
