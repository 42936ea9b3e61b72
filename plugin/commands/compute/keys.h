#pragma once
// The key commands (family "Keys"): keys, key, key-create, key-delete,
// key-update.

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

// Why a key file is refused.
enum class KeyFileProblem { None, CannotRead, NotRegular, TooLarge, PrivateKey, NotPublicKey };

// Reads a public key file for key-create: only a regular file of at most
// kMaxKeyFileSize bytes that holds a public key (classifyKeyContent), whose
// bytes come back unchanged. `readError` is set for CannotRead.
KeyFileProblem readKeyFile(const std::string& path, std::string& content, Error& readError);

}  // namespace strato::plugin::commands::compute
