// The volume attachments of an instance: the links through which a storage
// volume is attached to it.
#include "clients/compute/instance_client.h"
#include "plugin/commands/compute/instance_part_commands.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::compute {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::compute::InstanceClient;
using models::InstanceVolumeAttachment;
using utils::HumanizeDate;
using utils::HumanizeID;
using utils::HumanizeTags;

using Attachments = models::GetInstancesInstanceIDVolumeAttachmentsOKBodyVolumeAttachments;

std::string created(const InstanceVolumeAttachment& a) { return HumanizeDate(a.CreatedAt.format()); }

// The list: references in their short form.
const Cells<InstanceVolumeAttachment>& listCells() {
  static const Cells<InstanceVolumeAttachment> cells{
      {msg::kHeadingID, [](const InstanceVolumeAttachment& a) { return a.ID; }},
      {msg::kHeadingName, [](const InstanceVolumeAttachment& a) { return a.Name; }},
      {msg::kHeadingVolume, [](const InstanceVolumeAttachment& a) { return HumanizeID(a.Volume, true); }},
      {msg::kHeadingCreated, created},
      {msg::kHeadingStatus, [](const InstanceVolumeAttachment& a) { return a.Status; }},
      {msg::kHeadingResourceGroup,
       [](const InstanceVolumeAttachment& a) { return HumanizeID(a.ResourceGroup, true); }},
      {msg::kHeadingTags, [](const InstanceVolumeAttachment& a) { return HumanizeTags(a.Tags); }},
  };
  return cells;
}

// The detail: references in their long form, the status before the date.
const Cells<InstanceVolumeAttachment>& detailCells() {
  static const Cells<InstanceVolumeAttachment> cells{
      {msg::kHeadingID, [](const InstanceVolumeAttachment& a) { return a.ID; }},
      {msg::kHeadingName, [](const InstanceVolumeAttachment& a) { return a.Name; }},
      {msg::kHeadingVolume, [](const InstanceVolumeAttachment& a) { return HumanizeID(a.Volume, false); }},
      {msg::kHeadingStatus, [](const InstanceVolumeAttachment& a) { return a.Status; }},
      {msg::kHeadingCreated, created},
      {msg::kHeadingResourceGroup,
       [](const InstanceVolumeAttachment& a) { return HumanizeID(a.ResourceGroup, false); }},
      {msg::kHeadingTags, [](const InstanceVolumeAttachment& a) { return HumanizeTags(a.Tags); }},
  };
  return cells;
}

void printVolAttachment(const Call& in, const InstanceVolumeAttachment& a) { printDetail(in.ui, detailCells(), a); }

}  // namespace

Error instanceListVolAttachments(const Call& call) {
  static const Command<InstanceClient, Attachments> command{
      .args = {1, msg::kInstanceIDRequired},
      .progress = {msg::kVolAttListing, {{"InstanceID", coloredArg(0)}}},
      .call =
          [](InstanceClient& c, const Call& in) {
            return c.ListVolAttachmentsWithFilter(in.arg(0), in.c.String("resource-group"), in.c.String("tag"));
          },
      .print = [](const Call& in,
                  const Attachments& list) { printList<InstanceVolumeAttachment>(in.ui, listCells(), list); },
  };
  return command.run(call);
}

Error instanceGetVolAttachment(const Call& call) {
  static const Command<InstanceClient, InstanceVolumeAttachment> command{
      .args = {2, msg::kVolAttInstanceAndAttachmentIdRequired},
      .progress = {msg::kVolAttGetting, {{"VdiskID", coloredArg(1)}, {"InstanceID", coloredArg(0)}}},
      .call = [](InstanceClient& c, const Call& in) { return c.GetVolAttachment(in.arg(0), in.arg(1)); },
      .print = printVolAttachment,
  };
  return command.run(call);
}

Error instanceCreateVolAttachment(const Call& call) {
  // NAME INSTANCE_ID VOLUME_ID, in the targeted resource group.
  static const Command<InstanceClient, InstanceVolumeAttachment> command{
      .args = {3, msg::kVolAttMissingParameters},
      .progress = {msg::kVolAttCreating, {{"Name", coloredArg(0)}, {"InstanceID", coloredArg(1)}}},
      .call =
          [](InstanceClient& c, const Call& in) {
            return c.AttachVolume(in.arg(1), in.arg(2), in.arg(0), in.context.CurrentResourceGroup().GUID, {});
          },
      .print = printVolAttachment,
  };
  return command.run(call);
}

Error instanceVolAttachmentSet(const Call& call) {
  static const Command<InstanceClient, InstanceVolumeAttachment> command{
      .args = {2, msg::kVolAttInstanceAndAttachmentIdRequired},
      .progress = {msg::kVolAttUpdating, {{"VdiskID", coloredArg(1)}, {"InstanceID", coloredArg(0)}}},
      .call =
          [](InstanceClient& c, const Call& in) {
            return c.UpdateVolAttachment(in.arg(0), in.arg(1), in.c.String("name"));
          },
      .print = printVolAttachment,
  };
  return command.run(call);
}

Error instanceDeleteVolAttachment(const Call& call) {
  static const Command<InstanceClient, Nothing> command{
      .args = {2, msg::kVolAttInstanceAndAttachmentIdRequired},
      .progress = {msg::kVolAttDeleting, {{"VdiskID", coloredArg(1)}, {"InstanceID", coloredArg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kVolAttDeleteQuestion, {{"VdiskID", arg(1)}}},
      .call =
          [](InstanceClient& c, const Call& in) {
            return std::pair{Nothing{}, c.DeleteVolAttachment(in.arg(0), in.arg(1))};
          },
      .done = Done{{msg::kVolAttDeleted, {{"VdiskID", arg(1)}}}},
  };
  return command.run(call);
}

}  // namespace strato::plugin::commands::compute
