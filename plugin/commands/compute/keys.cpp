#include "plugin/commands/compute/keys.h"

#include "base/file_io.h"
#include "base/text.h"
#include "clients/compute/key_client.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::compute {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::compute::KeyClient;
using models::Key;

std::string lengthCell(const Key& k) { return k.Length ? utils::I32toa(*k.Length) : std::string("-"); }

void printKey(const Call& in, const Key& k) { printDetail(in.ui, keyDetailCells(), k); }

// The near miss of refused content, as a further line of the refusal.
std::string nearMissLine(std::string_view content) {
  static constexpr std::pair<KeyNearMiss, std::string_view> kTexts[] = {
      {KeyNearMiss::Utf16, msg::kKeyNearMissUtf16},
      {KeyNearMiss::SeveralKeys, msg::kKeyNearMissSeveralKeys},
      {KeyNearMiss::Options, msg::kKeyNearMissOptions},
      {KeyNearMiss::BrokenLines, msg::kKeyNearMissBrokenLines},
  };
  const KeyNearMiss miss = nearMissOf(content);
  for (const auto& [which, text] : kTexts) {
    if (which == miss) return "\n" + i18n::T(text);
  }
  return {};
}

// A failed read's text, its path shown as the argument is: by its first line
// at most.
std::string readErrorText(const Error& err) {
  const auto* file = errorAs<FileError>(err);
  std::string text = errorText(err);
  if (file == nullptr || file->path().find_first_of("\r\n") == std::string::npos) return text;
  if (auto at = text.find(file->path()); at != std::string::npos) {
    text.replace(at, file->path().size(), firstLineOf(file->path()));
  }
  return text;
}

// The content argument of key-create: the key itself, or "@" and a file
// holding it. Content that is not sent, or a file that cannot be used, is
// reported here, before the token is looked at; the content is never echoed,
// since it may be the very key that must not leak, and a file name is shown
// by its first line at most.
Error keyContent(const Call& in, std::string& content) {
  const std::string given = in.arg(1);
  const bool fromFile = given.starts_with('@');
  const std::string shown = firstLineOf(given);
  if (fromFile) {
    RegularFileRead read = readFileOrPipe(given.substr(1), kMaxKeyFileSize, kKeyPipeWait);
    const std::string failed = i18n::T(msg::kFailedReadingFile) + " " + shown + ": ";
    switch (read.problem) {
      case RegularFileRead::Problem::None:
        break;
      case RegularFileRead::Problem::CannotRead:
        return utils::FailWithError(failed + readErrorText(read.error), in.ui);
      case RegularFileRead::Problem::NotRegular:
        return utils::FailWithError(failed + i18n::T(msg::kKeyFileNotRegular), in.ui);
      case RegularFileRead::Problem::TooLarge:
        return utils::FailWithError(failed + i18n::T(msg::kKeyFileTooLarge), in.ui);
    }
    content = std::move(read.bytes);
  } else {
    content = given;
  }
  switch (classifyKeyContent(content)) {
    case KeyContent::PublicKey:
      return nullptr;
    case KeyContent::PrivateKey:
      return utils::FailWithError(fromFile ? i18n::T(msg::kKeyFileHoldsPrivateKey, {{"File", shown}})
                                           : i18n::T(msg::kKeyContentHoldsPrivateKey),
                                  in.ui);
    case KeyContent::NotPublicKey:
      return utils::FailWithError((fromFile ? i18n::T(msg::kKeyFileNotPublicKey, {{"File", shown}})
                                            : i18n::T(msg::kKeyContentNotPublicKey)) +
                                      nearMissLine(content),
                                  in.ui);
  }
  return nullptr;
}

Error list(const Call& call) {
  static const Command<KeyClient, models::GetKeysOKBodyKeys> command{
      .progress = {msg::kListingKeys, {}},
      .call = [](KeyClient& c,
                 const Call& in) { return c.ListWithFilter(in.c.String("tag"), in.c.String("resource-group")); },
      .print = listPrinter<Key, models::GetKeysOKBodyKeys>(keyListCells()),
  };
  return command.run(call);
}

Error get(const Call& call) {
  static const Command<KeyClient, Key> command{
      .args = {1, msg::kKeyIdIsRequired},
      .progress = {msg::kGettingKey, {{"KeyID", coloredArg(0)}}},
      .call = [](KeyClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = printKey,
  };
  return command.run(call);
}

Error create(const Call& call) {
  // Made for this one run: the check hands the content it read to the call.
  std::string content;
  const Command<KeyClient, Key> command{
      .args = {2, msg::kKeyNameAndContentAreRequired},
      .check = [&content](const Call& in) { return keyContent(in, content); },
      .progress = {msg::kCreatingKey, {{"Name", coloredArg(0)}, {"ResourceGroup", resourceGroup()}}},
      .call = [&content](KeyClient& c, const Call& in) { return c.Create(in.arg(0), content); },
      .print = printKey,
  };
  return command.run(call);
}

Error remove(const Call& call) {
  static const Command<KeyClient, Nothing> command{
      .args = {1, msg::kKeyIdIsRequired},
      .progress = {msg::kDeletingKey, {{"KeyID", arg(0)}}},
      .alwaysProgress = true,
      .confirm = {msg::kDeleteKeyQuestion, {{"KeyID", arg(0)}}},
      .call = [](KeyClient& c, const Call& in) { return std::pair{Nothing{}, c.Delete(in.arg(0))}; },
      .done = Done{{msg::kKeyDeleted, {{"KeyID", arg(0)}}}},
  };
  return command.run(call);
}

Error update(const Call& call) {
  static const Command<KeyClient, Key> command{
      .args = {1, msg::kKeyIdIsRequired},
      .check = [](const Call& in) -> Error {
        return in.c.String("name").empty() ? frame::fail(in, msg::kKeyNameIsRequired) : nullptr;
      },
      .progress = {msg::kUpdatingKey, {{"KeyID", coloredArg(0)}}},
      .call = [](KeyClient& c, const Call& in) { return c.Update(in.arg(0), in.c.String("name")); },
      .print = printKey,
  };
  return command.run(call);
}

}  // namespace

std::string shortFingerprint(std::string_view fingerprint) {
  if (fingerprint.empty()) return "-";
  std::string_view group = fingerprint;
  if (auto colon = group.find(':'); colon != std::string_view::npos) {
    group.remove_prefix(colon + 1);
    group = group.substr(0, group.find(':'));
  }
  if (group.size() > 16) {
    std::size_t cut = 16;
    // Never split a character.
    while (cut > 0 && (static_cast<unsigned char>(group[cut]) & 0xC0) == 0x80) --cut;
    group = group.substr(0, cut);
  }
  return std::string(group) + "..";
}

const Cells<Key>& keyListCells() {
  static const Cells<Key> cells{
      {msg::kComputeHeadingID, [](const Key& k) { return k.ID; }},
      {msg::kComputeHeadingName, [](const Key& k) { return k.Name; }},
      {msg::kComputeHeadingType, [](const Key& k) { return utils::OrDash(k.Type); }},
      {msg::kComputeHeadingLength, lengthCell},
      {msg::kComputeHeadingFingerPrint, [](const Key& k) { return shortFingerprint(k.Fingerprint); }},
      {msg::kComputeHeadingCreated, [](const Key& k) { return utils::HumanizeDateTime(k.CreatedAt); }},
      {msg::kComputeHeadingResourceGroup, [](const Key& k) { return utils::HumanizeID(k.ResourceGroup, true); }},
      {msg::kComputeHeadingTags, [](const Key& k) { return utils::HumanizeTags(k.Tags); }},
  };
  return cells;
}

const Cells<Key>& keyDetailCells() {
  static const Cells<Key> cells{
      {msg::kComputeHeadingID, [](const Key& k) { return k.ID; }},
      {msg::kComputeHeadingName, [](const Key& k) { return k.Name; }},
      {msg::kComputeHeadingType, [](const Key& k) { return utils::OrDash(k.Type); }},
      {msg::kComputeHeadingLength, lengthCell},
      {msg::kComputeHeadingFingerPrint, [](const Key& k) { return k.Fingerprint; }},
      {msg::kComputeHeadingKey, [](const Key& k) { return k.PublicKey; }},
      {msg::kComputeHeadingCreated, [](const Key& k) { return utils::HumanizeDateTime(k.CreatedAt); }},
      {msg::kComputeHeadingResourceGroup, [](const Key& k) { return utils::HumanizeID(k.ResourceGroup, false); }},
      {msg::kComputeHeadingTags, [](const Key& k) { return utils::HumanizeTags(k.Tags); }},
  };
  return cells;
}

Family keysFamily() {
  return commandFamily("Keys", {
                                   {"List", &list},
                                   {"Get", &get},
                                   {"Create", &create},
                                   {"Delete", &remove},
                                   {"Set", &update},
                               });
}

}  // namespace strato::plugin::commands::compute
