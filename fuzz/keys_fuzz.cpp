// Feeds arbitrary bytes to key-create's guard, as the key's content and as
// the comment of a real public key line. Nothing holding a private key is
// sent; what is sent is UTF-8 text without controls other than tabs and line
// ends, of at most the size limit; its line ends, a final line end and what
// a shell leaves of a CR LF text ("$(cat file)": the last LF dropped, its CR
// kept) do not change the answer; a private key after it is refused; a
// comment is taken exactly when it is such text on one line. What a refusal
// tells of the content (its near miss) is worked out for every input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "fuzz/check.h"
#include "plugin/commands/compute/key_content.h"

namespace keys = strato::plugin::commands::compute;
using keys::classifyKeyContent;
using keys::KeyContent;
using strato::fuzz::expect;

namespace {

// ssh-keygen -t ed25519, without its comment.
constexpr std::string_view kKeyLine =
    "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIIYlGHvf3KG6Yk7+Ct5ag+gyq9ud/IYAQA3l0N/Ki7Nl";
constexpr std::string_view kPrivateKey =
    "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEILrGfqRBheNbzVC3ymc3iBQnOezipHEiKmOz+HfffrI7\n"
    "-----END PRIVATE KEY-----\n";

// UTF-8 whose controls are only tabs and line ends (LF, or CR right before
// LF or at the very end).
bool isText(std::string_view s) {
  if (!strato::isUTF8(s)) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const bool lineEnd = c == '\n' || (c == '\r' && (i + 1 == s.size() || s[i + 1] == '\n'));
    const bool c1 = c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
    if ((c < 0x20 && c != '\t' && !lineEnd) || c == 0x7F || c1) return false;
  }
  return true;
}

// Every line feed with a carriage return before it.
std::string withCrLf(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
    out += s[i];
  }
  return out;
}

void checkContent(const std::string& text) {
  const KeyContent got = classifyKeyContent(text);
  (void)keys::nearMissOf(text);
  if (keys::holdsPrivateKey(text)) expect(got == KeyContent::PrivateKey, "a private key was not refused as one", text);
  if (got != KeyContent::PublicKey) return;
  expect(isText(text), "content that is not UTF-8 text was sent", text);
  expect(text.size() <= keys::kMaxKeyFileSize, "content over the limit was sent", text);
  if (text.size() < keys::kMaxKeyFileSize) {
    expect(classifyKeyContent(text + "\n") == KeyContent::PublicKey, "a final line end changed the answer", text);
  }
  const std::string crlf = withCrLf(text);
  if (crlf.size() <= keys::kMaxKeyFileSize) {
    expect(classifyKeyContent(crlf) == KeyContent::PublicKey, "CR LF line ends changed the answer", text, crlf);
    std::string word = crlf;
    while (word.ends_with('\n')) word.pop_back();
    expect(classifyKeyContent(word) == KeyContent::PublicKey, "a shell's word of the CR LF text was refused", text,
           word);
  }
  expect(classifyKeyContent(text + "\n" + std::string(kPrivateKey)) != KeyContent::PublicKey,
         "a private key after a public one was sent", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  checkContent(bytes);

  // The bytes as a comment: taken exactly when they are text on one line.
  if (bytes.find_first_of("\r\n") == std::string::npos) {
    const std::string line = std::string(kKeyLine) + " " + bytes;
    const KeyContent got = classifyKeyContent(line);
    const bool text = isText(bytes) && line.size() <= keys::kMaxKeyFileSize;
    if (keys::holdsPrivateKey(line)) {
      expect(got == KeyContent::PrivateKey, "a private key marker in a comment was not refused", line);
    } else {
      expect((got == KeyContent::PublicKey) == text, "a comment was judged wrongly", line);
    }
    checkContent(line);
  }
  return 0;
}
