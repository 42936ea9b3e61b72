#pragma once
// What key-create sends as a key: a public key in one of the forms public
// keys are written in, as UTF-8 text, and nothing else. The content is
// looked at, never changed: what is sent is the bytes as given.

#include <cstddef>
#include <string_view>

namespace strato::plugin::commands::compute {

// The most a key's content may hold.
inline constexpr std::size_t kMaxKeyFileSize = 64 * 1024;

enum class KeyContent {
  PublicKey,     // sent
  PrivateKey,    // refused: a private key, as holdsPrivateKey finds one
  NotPublicKey,  // refused: not a public key in a form isPublicKey knows
};

// A private key anywhere comes first; else whether the text is a public key.
KeyContent classifyKeyContent(std::string_view text);

// Whether the text is one public key, at most kMaxKeyFileSize bytes of UTF-8
// text whose only controls are tabs and line ends (LF or CR LF; a final CR
// alone, too, left by a shell that dropped the LF after it), in one of
// these forms:
//   - an OpenSSH public key line: a key type word ("ssh-…", "ecdsa-sha2-…"
//     or "sk-…"; letters, digits and "@._+-"), blanks, the key in padded
//     base64, and optionally blanks and a comment; the key must begin with
//     its own type word as an SSH string (a 32-bit big-endian length, then
//     the bytes) and hold more after it;
//   - an RFC 4716 block: "---- BEGIN SSH2 PUBLIC KEY ----", header lines
//     ("Tag: value", continued on the next line after a final backslash),
//     base64 lines of a key that begins with a key type word as above, and
//     "---- END SSH2 PUBLIC KEY ----";
//   - a PEM block "-----BEGIN PUBLIC KEY-----" or "-----BEGIN RSA PUBLIC
//     KEY-----", base64 lines and the matching END line, whose DER is the
//     structure the label names: a SEQUENCE of an algorithm SEQUENCE and a
//     BIT STRING, or a SEQUENCE of two INTEGERs.
// A UTF-8 byte order mark may open the text; blanks around any line and
// blank lines before and after the key are allowed, nothing else.
bool isPublicKey(std::string_view text);

// What is wrong with content that is not a public key, for the slips that
// are made most often; None for anything else (content over
// kMaxKeyFileSize included).
enum class KeyNearMiss {
  None,
  Utf16,        // UTF-16 text (with a byte order mark, or ASCII text without one)
  SeveralKeys,  // more than one key line or key block
  Options,      // an authorized_keys line: options before the key type
  BrokenLines,  // a key line wrapped onto further lines
};
KeyNearMiss nearMissOf(std::string_view text);

// Whether a key file's bytes or a key argument hold a private key, looking
// at the first kMaxKeyFileSize bytes: a line that, after white space and
// byte order marks, is PEM or OpenSSH armour of a private key (any line with
// "PRIVATE KEY-----"), SSH2 armour of one, the start of a PuTTY key file or
// an OpenSSH key body. A public key (an OpenSSH line, PEM "PUBLIC KEY", the
// SSH2 public key export) does not.
bool holdsPrivateKey(std::string_view text);

}  // namespace strato::plugin::commands::compute
