#pragma once
// The key commands (family "Keys"): keys, key, key-create, key-delete,
// key-update.

#include <string>
#include <string_view>
#include <utility>

#include "api/models/key.h"
#include "base/error.h"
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

// The most a key file may hold.
inline constexpr std::size_t kMaxKeyFileSize = 64 * 1024;

// Why a key file is refused.
enum class KeyFileProblem { None, CannotRead, NotRegular, TooLarge, PrivateKey };

// Reads a public key file for key-create: only a regular file of at most
// kMaxKeyFileSize bytes, whose bytes come back unchanged, and never one that
// holds a private key. `readError` is set for CannotRead.
KeyFileProblem readKeyFile(const std::string& path, std::string& content, Error& readError);

// Whether a key file's bytes or a key argument hold a private key, looking
// at the first kMaxKeyFileSize bytes: a line that, after white space and
// byte order marks, is PEM or OpenSSH armour of a private key (any line with
// "PRIVATE KEY-----"), SSH2 armour of one, the start of a PuTTY key file or
// an OpenSSH key body. A public key (an OpenSSH line, PEM "PUBLIC KEY", the
// SSH2 public key export) does not.
bool holdsPrivateKey(std::string_view text);

}  // namespace strato::plugin::commands::compute
