#pragma once
// The image commands (family "Images"): images, image.

#include "api/models/image.h"
#include "plugin/commands/actions.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::compute {

Family imagesFamily();

// The image tables, by row or column: what each shows of an image.
const Cells<api::models::Image>& imageListCells();
const Cells<api::models::Image>& imageDetailCells();

}  // namespace strato::plugin::commands::compute
