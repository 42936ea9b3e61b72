// Feeds arbitrary bytes to the check of a token service's renewal answer:
// as the answer's JSON, as its access token, and as the payload, refresh
// token and token type of an answer. An answer that the check refuses
// stores nothing. One that it accepts, once a renewal stores it into the
// host file, leaves a file that the program's own reader takes, and reads
// back as it was given: the stored token text and refresh token, a stored
// token that the token check reads, whatever the case of its type word, and
// the bare token the API requests carry.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/base64.h"
#include "base/json.h"
#include "base/text.h"
#include "fuzz/check.h"
#include "fuzz/memory_file.h"
#include "sdk/configuration/nx_config.h"
#include "sdk/configuration/persistor.h"
#include "sdk/configuration/token_claims.h"

namespace cfg = strato::sdk::configuration;
namespace json = strato::json;
using strato::Error;
using strato::errorText;
using strato::fuzz::expect;
using strato::fuzz::MemoryFile;

namespace {

const std::string kHostFile =
    R"({"IAMToken":"Bearer old","IAMRefreshToken":"old-refresh","Locale":"fr_FR","Unknown":[1,{"b":null}]})";

void renew(const std::string& access, const std::string& refresh, const std::string& type) {
  // The plug-in context asks for an access token before it checks.
  if (strato::trimSpace(access).empty()) return;
  const Error refused = cfg::CheckTokenAnswer(access, refresh, type);
  // As the context forms the stored text: the type, one blank, the token.
  const std::string text = cfg::StoredTokenText(type, access);
  auto* file = new MemoryFile(kHostFile);
  cfg::nxConfig store(std::unique_ptr<cfg::Persistor>(file),
                      [](const Error& e) { strato::fuzz::broken("the host file failed", errorText(e)); });
  auto [stored, err] = store.RenewIAMTokens(
      [&](const std::string& used) -> std::pair<cfg::RenewedTokens, Error> {
        if (refused) return {{}, refused};
        return {{text, refresh.empty() ? used : refresh}, nullptr};
      },
      strato::LockWait{});
  if (refused) {
    expect(err == refused && file->bytes() == kHostFile, "a refused answer was stored", errorText(err));
    return;
  }
  expect(err == nullptr && stored == text, "an accepted answer was not stored", errorText(err));
  const std::string& saved = file->bytes();
  expect(saved.size() <= cfg::kMaxConfigFileSize, "a stored answer made the file too large to read");
  cfg::NXConfigData back;
  Error readErr = back.Unmarshal(saved);
  expect(readErr == nullptr, "a stored answer does not read back", errorText(readErr), saved);
  expect(back.IAMToken == text, "the stored token came back changed", back.IAMToken, text);
  expect(back.IAMRefreshToken == (refresh.empty() ? "old-refresh" : refresh), "the refresh token came back changed",
         back.IAMRefreshToken, refresh);
  expect(back.Locale == "fr_FR" && back.raw.map.find("Unknown") != nullptr, "a renewal lost another member", saved);
  expect(cfg::ReadStoredTokenTimeClaims(back.IAMToken).second == nullptr,
         "the token check cannot read a stored token", back.IAMToken);
  expect(cfg::BareToken(back.IAMToken) == access, "the API would get another token than was given",
         cfg::BareToken(back.IAMToken), access);
}

// Base64url without padding, as tokens carry their parts.
std::string segment(std::string_view bytes) {
  std::string text = strato::base64Encode(bytes, strato::Base64::Url);
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

std::string member(const json::Value& answer, std::string_view name) {
  const json::Value* v = answer.find(name);
  return v != nullptr && v->isString() ? v->text() : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (auto answer = json::parse(bytes); answer && answer->isObject()) {
    renew(member(*answer, "access_token"), member(*answer, "refresh_token"), member(*answer, "token_type"));
  }
  renew(bytes, "r-1", "Bearer");
  const std::string token = segment(R"({"alg":"RS256"})") + "." + segment(bytes) + ".c2ln";
  renew(token, bytes, bytes.substr(0, 16));
  return 0;
}
