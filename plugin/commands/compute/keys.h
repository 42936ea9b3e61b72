#pragma once
// The key commands (family "Keys"): keys, key, key-create, key-delete,
// key-update.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "api/models/key.h"
#include "base/error.h"
#include "plugin/commands/compute/key_content.h"
#include "plugin/commands/actions.h"
#include "plugin/commands/frame.h"

namespace strato::plugin::commands::compute {

Family keysFamily();

// The key tables, by column or row: what each shows of a key.
const Cells<api::models::Key>& keyListCells();
const Cells<api::models::Key>& keyDetailCells();

// The fingerprint cell of the key list: the group after the first ":", cut
// to 16 characters and followed by "..".
std::string shortFingerprint(std::string_view fingerprint);

// How long key-create waits for a pipe named by "@" (a FIFO, /dev/stdin,
// a process substitution) to bring the whole key and its end, as long as a
// request may take: a FIFO that nobody writes to ends the command then.
inline constexpr std::chrono::seconds kKeyPipeWait{30};

}  // namespace strato::plugin::commands::compute
