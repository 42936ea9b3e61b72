#pragma once
// The tags of images and keys: for each, list the tags, test one (204 when
// attached, 404 when not), attach one (a PUT without a body) and detach one
// (see tags.h). The tags of the machines and of their parts are declared with
// their family (machines.h).

#include "api/client/tags.h"

namespace strato::api::client::compute {

STRATO_TAG_OPERATIONS(ImagesID, "/images/{id}")
STRATO_TAG_OPERATIONS(KeysID, "/keys/{id}")

}  // namespace strato::api::client::compute
