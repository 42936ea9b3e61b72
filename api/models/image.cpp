/*
 * Builds the field tables of an image and of its file and operating-system parts, each in a
 * function-local static built on the first call. The image table marks those two parts as nested
 * and limits architecture, format, status and visibility to fixed lists.
 */
#include "api/models/image.h"

namespace strato::api::models {

const Schema<ImageFile>& ImageFile::schema() {
  // Unlike Image's href, this href carries no URL check, and the checksum is unchecked too.
  static const Schema<ImageFile> s("ImageFile", {
                                                    {"checksum", &ImageFile::Checksum},
                                                    {"href", &ImageFile::Href},
                                                });
  return s;
}

const Schema<ImageOperatingSystem>& ImageOperatingSystem::schema() {
  // All three keys are plain strings with no check.
  static const Schema<ImageOperatingSystem> s("ImageOperatingSystem", {
                                                                          {"name", &ImageOperatingSystem::Name},
                                                                          {"vendor", &ImageOperatingSystem::Vendor},
                                                                          {"version", &ImageOperatingSystem::Version},
                                                                      });
  return s;
}

const Schema<Image>& Image::schema() {
  // Format takes one of seven listed values, such as "qcow2", and status adds "corrupt" to pending
  // and available.
  static const Schema<Image> s(
      "Image", {
                   {"architecture", &Image::Architecture, oneOf(R"(["amd64","powerpc"])")},
                   {"created_at", &Image::CreatedAt},
                   {"crn", &Image::Crn},
                   {"file", &Image::File, nested},
                   {"format", &Image::Format, oneOf(R"(["raw","qcow2","vmdk","vhdx","vdi","ova","box"])")},
                   {"href", &Image::Href, urlPattern},
                   {"id", &Image::ID, uuid},
                   {"name", &Image::Name, namePattern},
                   {"operating_system", &Image::OperatingSystem, nested},
                   {"status", &Image::Status, oneOf(R"(["pending","available","corrupt"])")},
                   {"tags", &Image::Tags},
                   {"visibility", &Image::Visibility, oneOf(R"(["public","private"])")},
               });
  return s;
}

}  // namespace strato::api::models
