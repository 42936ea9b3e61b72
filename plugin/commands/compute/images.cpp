/*
 * Defines the "Images" family's list and get commands as descriptors built on first use over
 * ImageClient, along with the list and detail cell tables they print through. The list passes the
 * tag and visibility options to ListWithFilter. Visibility is lower-cased before both the check
 * and the call, so "Public" and "public" behave alike. An image's optional operating-system and
 * file parts are read through os and file, which give "-" when the part is missing. The list shows
 * the operating system as "Name (Version)" in one column, while the detail splits name, vendor and
 * version into rows.
 */
#include "plugin/commands/compute/images.h"

#include <algorithm>
#include <cctype>

#include "clients/compute/image_client.h"
#include "plugin/i18n/messages.h"
#include "plugin/utils/output.h"

namespace strato::plugin::commands::compute {

namespace {

namespace msg = i18n::msg;
namespace models = api::models;
using clients::compute::ImageClient;
using models::Image;

// The operating system's member, "-" for an image that names none.
std::string os(const Image& i, std::string models::ImageOperatingSystem::*member) {
  // An image that names no operating system gives "-" for its name, vendor and version rows alike.
  return i.OperatingSystem ? (*i.OperatingSystem).*member : std::string("-");
}

// An image without a file gives "-" for both the file link and the checksum rows.
std::string file(const Image& i, std::string models::ImageFile::*member) {
  return i.File ? (*i.File).*member : std::string("-");
}

std::string lower(std::string s) {
  // Lowers byte by byte; the cast to unsigned char keeps std::tolower's argument in range for
  // bytes with the high bit set.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The visibility filter, lower-cased.
std::string visibility(const Call& in) { return lower(in.c.String("visibility")); }

Error list(const Call& call) {
  static const Command<ImageClient, models::GetImagesOKBodyImages> command{
      // The visibility is checked once the token holds.
      .check =
          [](const Call& in) -> Error {
            // The value is read lower-cased here and again in the call, so both see the same
            // filter.
            std::string v = visibility(in);
            // An empty value means no filter; otherwise only "public" or "private" pass, so
            // "PRIVATE" passes and "shared" fails with FailWithError.
            if (v.empty() || v == "public" || v == "private") return nullptr;
            return utils::FailWithError("visibility has to be one of private or public", in.ui);
          },
      .progress = {msg::kListingImages, {}},
      .order = Order::ChecksAfterClient,
      .call = [](ImageClient& c, const Call& in) { return c.ListWithFilter(in.c.String("tag"), visibility(in)); },
      .print = listPrinter<Image, models::GetImagesOKBodyImages>(imageListCells()),
  };
  return command.run(call);
}

Error get(const Call& call) {
  // The image id is the single required argument; it names the image in the progress text and is
  // the key passed to Get.
  static const Command<ImageClient, Image> command{
      .args = {1, msg::kImageIdIsRequired, true},
      .progress = {msg::kGettingImage, {{"ImageName", coloredArg(0)}}},
      .call = [](ImageClient& c, const Call& in) { return c.Get(in.arg(0)); },
      .print = [](const Call& in, const Image& i) { printDetail(in.ui, imageDetailCells(), i); },
  };
  return command.run(call);
}

}  // namespace

const Cells<Image>& imageListCells() {
  static const Cells<Image> cells{
      {msg::kComputeHeadingID, [](const Image& i) { return i.ID; }},
      {msg::kComputeHeadingName, [](const Image& i) { return i.Name; }},
      {msg::kComputeHeadingOS,
       [](const Image& i) {
         // Without an operating system the cell shows "-" rather than " ()".
         if (!i.OperatingSystem) return std::string("-");
         // For example, a Name of "Linux" and a Version of "9" give "Linux (9)".
         return i.OperatingSystem->Name + " (" + i.OperatingSystem->Version + ")";
       }},
      {msg::kComputeHeadingArch, [](const Image& i) { return i.Architecture; }},
      {msg::kComputeHeadingCreated, [](const Image& i) { return utils::HumanizeDateTime(i.CreatedAt); }},
      {msg::kComputeHeadingStatus, [](const Image& i) { return i.Status; }},
      {msg::kComputeHeadingVisibility, [](const Image& i) { return i.Visibility; }},
      {msg::kComputeHeadingTags, [](const Image& i) { return utils::HumanizeTags(i.Tags); }},
  };
  return cells;
}

const Cells<Image>& imageDetailCells() {
  // The detail adds vendor, version, file link and checksum rows that the list lacks, and puts the
  // architecture before the operating system.
  static const Cells<Image> cells{
      {msg::kComputeHeadingID, [](const Image& i) { return i.ID; }},
      {msg::kComputeHeadingName, [](const Image& i) { return i.Name; }},
      {msg::kComputeHeadingArch, [](const Image& i) { return i.Architecture; }},
      {msg::kComputeHeadingOS, [](const Image& i) { return os(i, &models::ImageOperatingSystem::Name); }},
      {msg::kComputeHeadingOSVendor, [](const Image& i) { return os(i, &models::ImageOperatingSystem::Vendor); }},
      {msg::kComputeHeadingOSVersion, [](const Image& i) { return os(i, &models::ImageOperatingSystem::Version); }},
      {msg::kComputeHeadingCreated, [](const Image& i) { return utils::HumanizeDateTime(i.CreatedAt); }},
      {msg::kComputeHeadingStatus, [](const Image& i) { return i.Status; }},
      {msg::kComputeHeadingVisibility, [](const Image& i) { return i.Visibility; }},
      {msg::kComputeHeadingFile, [](const Image& i) { return file(i, &models::ImageFile::Href); }},
      {msg::kComputeHeadingFileChecksum, [](const Image& i) { return file(i, &models::ImageFile::Checksum); }},
      {msg::kComputeHeadingTags, [](const Image& i) { return utils::HumanizeTags(i.Tags); }},
  };
  return cells;
}

// List and Get are the method names the action table's rows name for family "Images".
Family imagesFamily() { return commandFamily("Images", {{"List", &list}, {"Get", &get}}); }

}  // namespace strato::plugin::commands::compute
