#pragma once
// A disk image that instances are created from, with its file and the
// operating system that it holds.

#include <optional>
#include <string>
#include <vector>

#include "api/models/engine.h"

namespace strato::api::models {

// The image's file.
struct ImageFile : Model<ImageFile> {
  std::string Checksum;
  std::string Href;

  static const Schema<ImageFile>& schema();
  bool operator==(const ImageFile&) const = default;
};

// The operating system that an image holds.
struct ImageOperatingSystem : Model<ImageOperatingSystem> {
  std::string Name;
  std::string Vendor;
  std::string Version;

  static const Schema<ImageOperatingSystem>& schema();
  bool operator==(const ImageOperatingSystem&) const = default;
};

struct Image : Model<Image> {
  std::string Architecture;
  DateTime CreatedAt;
  std::string Crn;
  std::optional<ImageFile> File;
  std::string Format;
  std::string Href;
  std::string ID;
  std::string Name;
  std::optional<ImageOperatingSystem> OperatingSystem;
  std::string Status;
  std::vector<std::string> Tags;
  std::string Visibility;

  static const Schema<Image>& schema();
  bool operator==(const Image&) const = default;
};

}  // namespace strato::api::models
