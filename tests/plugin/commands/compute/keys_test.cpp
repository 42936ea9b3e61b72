// The key commands end to end: the built executable against the loopback
// API, one row per command line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>

#include "base/json.h"
#include "plugin/commands/compute/keys.h"
#include "tests/support/command_cases.h"
#include "tests/support/command_text.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/key_fixtures.h"

namespace strato::test {
namespace {

// An RFC 3339 time stamp `days` days before now.
std::string daysAgo(int days) {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - std::chrono::hours(24 * days));
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S.000Z", std::gmtime(&t));
  return buf;
}

const std::string kNotFound =
    R"({"errors":[{"code":"not_found","message":"Key not found","more_info":"https://docs/keys","target":{"name":"id","type":"parameter"}}],"trace":"t-9"})";

std::string errorTable() { return apiError({{"Key not found", "not_found", "https://docs/keys", "id", "parameter"}}, "t-9"); }

const std::string kKey1 = R"({"id":"k-1","name":"laptop","type":"rsa","length":2048,)"
                          R"("fingerprint":"SHA256:abcdefghijklmnopqrstuvwxyz:tail","public_key":"ssh-rsa AAAA me",)"
                          R"("created_at":")" + daysAgo(3) + R"(","resource_group":{"id":"0123456789ab","name":"rg"},)"
                          R"("tags":["a","b"]})";
// A key the API answers without length, type, fingerprint or resource group.
const std::string kKey2 = R"({"id":"k-2","name":"bare","created_at":")" + daysAgo(3) + R"("})";

std::string keyDetail() {
  return detail({{"ID", "k-1"},
                 {"Name", "laptop"},
                 {"Type", "rsa"},
                 {"Length", "2048"},
                 {"FingerPrint", "SHA256:abcdefghijklmnopqrstuvwxyz:tail"},
                 {"Key", "ssh-rsa AAAA me"},
                 {"Created", "3 days ago"},
                 {"Resource Group", "rg(0123456789ab)"},
                 {"Tags", "a,b"}});
}

const std::string kSmallKeyJSON = R"({"id":"k-3","length":2048,"name":"small","type":"rsa"})";
const std::string kSmallKeyOut = "{\n    \"created_at\": \"0001-01-01T00:00:00.000Z\",\n    \"id\": \"k-3\",\n    \"length\": 2048,\n    \"name\": \"small\",\n    \"type\": \"rsa\"\n}";

const std::string kNotPublicTail =
    " does not hold a public key in a recognised form: an OpenSSH public key line, an SSH2 public key block or a "
    "PEM public key block, in UTF-8 text";
const std::string kContentNotPublic =
    "the key content is not a public key in a recognised form: an OpenSSH public key line, an SSH2 public key "
    "block or a PEM public key block, in UTF-8 text";
// The second line of a refusal, for each slip it tells.
const std::string kUtf16 = "\nit is UTF-16 text: save it as UTF-8 and try again";
const std::string kSeveralKeys = "\nit holds more than one key: give one key at a time";
const std::string kOptions =
    "\nit is an authorized_keys line with options before the key type: give the key alone, from its type word on";
const std::string kBrokenLines = "\nit is one key broken over several lines: give the key line whole, on one line";

std::string createBody(const std::string& name, const std::string& key) {
  return json::write(json::Value::object({{"name", json::Value::string(name)},
                                          {"public_key", json::Value::string(key)},
                                          {"type", json::Value::string("rsa")}}));
}

// What "$(cat file)" makes of a file: every final line end dropped, and
// nothing else (a CR before the last LF stays).
std::string asShellWord(std::string text) {
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

// Every line feed with a carriage return before it.
std::string crlf(std::string text) {
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
  return text;
}

TEST(KeyCommands, EveryCommandLine) {
  CommandWorld world;
  using strato::plugin::commands::compute::kMaxKeyFileSize;
  world.home.write("keys/id.pub", kEd25519PublicLine);
  // A public key line whose comment fills the file to the limit.
  std::string exact = kEd25519PublicLine.substr(0, kEd25519PublicLine.size() - 1);
  exact += std::string(kMaxKeyFileSize - exact.size() - 1, 'x') + "\n";
  world.home.write("keys/exact.pub", exact);
  world.home.write("keys/big.pub", std::string(kMaxKeyFileSize + 1, 'x'));
  world.home.write("keys/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n-----END OPENSSH PRIVATE KEY-----\n");
  world.home.write("keys/legacy", "Proc-Type: 4,ENCRYPTED\n  -----BEGIN RSA PRIVATE KEY-----\nMIIE\n");
  world.home.write("keys/marked", "\xEF\xBB\xBF-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n");
  world.home.write("keys/putty.ppk", "PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: none\n");
  world.home.write("keys/pem.pub", kRsaPemPublicKey);
  world.home.write("keys/ssh2.pub", kRsaSsh2Block);
  // A private key in the wrappings that carry no private-key armour.
  world.home.write("keys/utf16le", utf16(kEd25519PrivatePkcs8, false));
  world.home.write("keys/utf16be", utf16(kEd25519PrivatePkcs8, true));
  world.home.write("keys/der", pemDer(kEd25519PrivatePkcs8));
  world.home.write("keys/body", pemBody(kEd25519PrivatePkcs8));
  const std::string inlinePrivate = "\n-----BEGIN RSA PRIVATE KEY-----\nMIIE\n-----END RSA PRIVATE KEY-----";
  world.home.write("keys/dir/placeholder", "");
  auto file = [&](const std::string& name) { return "@" + world.home.file("keys/" + name); };
  const std::string rsaLine = kRsaPublicLine.substr(0, kRsaPublicLine.size() - 1);
  auto notPublic = [&](const std::string& name, const std::string& nearMiss = "") {
    return failed(file(name) + kNotPublicTail + nearMiss);
  };
  const std::string contentNotPublic = failed(kContentNotPublic);

  world.check({
      {.name = "keys lists the first page",
       .args = {"keys"},
       .answers = {{"GET", "/v1/keys", Reply{200, R"({"keys":[)" + kKey1 + "," + kKey2 + "]}"}}},
       .requests = {{"GET", "/v1/keys?limit=50"}},
       .out = "Listing keys" + kUnderAccount +
              table({{"ID", "Name", "Type", "Length", "FingerPrint", "Created", "Resource Group", "Tags"},
                     {"k-1", "laptop", "rsa", "2048", "abcdefghijklmnop..", "3 days ago", "rg(01234567-.)", "a,b"},
                     {"k-2", "bare", "-", "-", "-", "3 days ago", "-", "-"}})},
      {.name = "keys sends the tag and resource group filters and ignores arguments",
       .args = {"keys", "extra", "--tag", "web", "-g", "rg-9"},
       .answers = {{"GET", "/v1/keys", Reply{200, R"({"keys":[]})"}}},
       .requests = {{"GET", "/v1/keys?limit=50&resource_group.id=rg-9&tag=web"}},
       .out = "Listing keys" + kUnderAccount +
              table({{"ID", "Name", "Type", "Length", "FingerPrint", "Created", "Resource Group", "Tags"}})},
      {.name = "keys with json prints the items only",
       .args = {"keys", "--json"},
       .answers = {{"GET", "/v1/keys", Reply{200, R"({"keys":[)" + kSmallKeyJSON + "]}"}}},
       .requests = {{"GET", "/v1/keys?limit=50"}},
       .out = "[\n    {\n        \"created_at\": \"0001-01-01T00:00:00.000Z\",\n        \"id\": \"k-3\",\n        \"length\": 2048,\n        \"name\": \"small\",\n"
              "        \"type\": \"rsa\"\n    }\n]"},
      {.name = "keys reports an API error document with status 2",
       .args = {"keys"},
       .answers = {{"GET", "/v1/keys", Reply{404, kNotFound}}},
       .requests = {{"GET", "/v1/keys?limit=50"}},
       .status = 2,
       .out = "Listing keys" + kUnderAccount + errorTable()},

      {.name = "key shows one key",
       .args = {"key", "k-1"},
       .answers = {{"GET", "/v1/keys/k-1", Reply{200, kKey1}}},
       .requests = {{"GET", "/v1/keys/k-1"}},
       .out = "Getting key k-1" + kUnderAccount + keyDetail()},
      {.name = "key with json",
       .args = {"key", "k-3", "--json"},
       .answers = {{"GET", "/v1/keys/k-3", Reply{200, kSmallKeyJSON}}},
       .requests = {{"GET", "/v1/keys/k-3"}},
       .out = kSmallKeyOut},
      {.name = "key without an id", .args = {"key"}, .status = 1, .out = failed("key id is required")},
      {.name = "key with two ids", .args = {"key", "a", "b"}, .status = 1, .out = failed("key id is required")},
      {.name = "key that does not exist is the API error table",
       .args = {"key", "nope"},
       .answers = {{"GET", "/v1/keys/nope", Reply{404, kNotFound}}},
       .requests = {{"GET", "/v1/keys/nope"}},
       .status = 2,
       .out = "Getting key nope" + kUnderAccount + errorTable()},
      {.name = "key refuses a dot segment before any request",
       .args = {"key", ".."},
       .status = 1,
       .out = "Getting key .." + kUnderAccount +
              failed(R"(invalid value for path parameter "id": ".." cannot name a resource)")},
      {.name = "key escapes a slash inside the id",
       .args = {"key", "a/b"},
       .answers = {{"GET", "/v1/keys/a%2Fb", Reply{200, kKey1}}},
       .requests = {{"GET", "/v1/keys/a%2Fb"}},
       .out = "Getting key a/b" + kUnderAccount + keyDetail()},

      {.name = "key-create sends the key as given, of type rsa",
       .args = {"key-create", "laptop", rsaLine},
       .answers = {{"POST", "/v1/keys", Reply{201, kKey1}}},
       .requests = {{"POST", "/v1/keys", createBody("laptop", rsaLine)}},
       .out = "Creating key laptop in resource group rg" + kUnderAccount + keyDetail()},
      {.name = "key-create reads @file byte for byte, final line end included",
       .args = {"key-create", "laptop", file("id.pub"), "--json"},
       .answers = {{"POST", "/v1/keys", Reply{201, kSmallKeyJSON}}},
       .requests = {{"POST", "/v1/keys", createBody("laptop", kEd25519PublicLine)}},
       .out = kSmallKeyOut},
      {.name = "key-create takes a file of exactly 64 KiB",
       .args = {"key-create", "exact", file("exact.pub"), "--json"},
       .answers = {{"POST", "/v1/keys", Reply{201, kSmallKeyJSON}}},
       .requests = {{"POST", "/v1/keys", createBody("exact", exact)}},
       .out = kSmallKeyOut},
      {.name = "key-create with a missing file fails before the token is read",
       .args = {"key-create", "laptop", file("missing.pub")},
       .status = 1,
       .out = failed("failed reading file " + file("missing.pub") + ": open " + world.home.file("keys/missing.pub") +
                     ": no such file or directory")},
      {.name = "key-create refuses a directory",
       .args = {"key-create", "laptop", file("dir")},
       .status = 1,
       .out = failed("failed reading file " + file("dir") + ": not a regular file")},
      {.name = "key-create refuses a device",
       .args = {"key-create", "laptop", "@/dev/zero"},
       .status = 1,
       .out = failed("failed reading file @/dev/zero: not a regular file")},
      {.name = "key-create refuses a file over 64 KiB",
       .args = {"key-create", "laptop", file("big.pub")},
       .status = 1,
       .out = failed("failed reading file " + file("big.pub") + ": larger than 64 KiB, too large for a public key")},
      {.name = "key-create never sends an OpenSSH private key",
       .args = {"key-create", "laptop", file("id_rsa")},
       .status = 1,
       .out = failed(file("id_rsa") + " holds a private key, which is never sent: import its public key instead")},
      {.name = "key-create never sends a PEM private key",
       .args = {"key-create", "laptop", file("legacy")},
       .status = 1,
       .out = failed(file("legacy") + " holds a private key, which is never sent: import its public key instead")},
      {.name = "key-create never sends a private key behind a byte order mark",
       .args = {"key-create", "laptop", file("marked")},
       .status = 1,
       .out = failed(file("marked") + " holds a private key, which is never sent: import its public key instead")},
      {.name = "key-create never sends a PuTTY key file",
       .args = {"key-create", "laptop", file("putty.ppk")},
       .status = 1,
       .out = failed(file("putty.ppk") + " holds a private key, which is never sent: import its public key instead")},
      {.name = "key-create never sends a private key given inline, nor shows it",
       .args = {"key-create", "laptop", inlinePrivate},
       .status = 1,
       .out = failed("the key content holds a private key, which is never sent: import its public key instead")},
      {.name = "key-create never sends a private key in UTF-16 without a byte order mark, little-endian",
       .args = {"key-create", "laptop", file("utf16le")},
       .status = 1,
       .out = notPublic("utf16le", kUtf16)},
      {.name = "key-create never sends a private key in UTF-16 without a byte order mark, big-endian",
       .args = {"key-create", "laptop", file("utf16be")},
       .status = 1,
       .out = notPublic("utf16be", kUtf16)},
      {.name = "key-create never sends a private key as binary DER",
       .args = {"key-create", "laptop", file("der")},
       .status = 1,
       .out = notPublic("der")},
      {.name = "key-create never sends a private key's PEM body without its armour",
       .args = {"key-create", "laptop", file("body")},
       .status = 1,
       .out = notPublic("body")},
      {.name = "key-create never sends a PEM body given inline, nor shows it",
       .args = {"key-create", "laptop", pemBody(kEd25519PrivatePkcs8)},
       .status = 1,
       .out = contentNotPublic},
      {.name = "key-create sends nothing that is not a public key",
       .args = {"key-create", "laptop", "bad"},
       .status = 1,
       .out = contentNotPublic},
      {.name = "key-create sends a PEM public key file byte for byte",
       .args = {"key-create", "pem", file("pem.pub"), "--json"},
       .answers = {{"POST", "/v1/keys", Reply{201, kSmallKeyJSON}}},
       .requests = {{"POST", "/v1/keys", createBody("pem", kRsaPemPublicKey)}},
       .out = kSmallKeyOut},
      {.name = "key-create sends an SSH2 public key export byte for byte",
       .args = {"key-create", "ssh2", file("ssh2.pub"), "--json"},
       .answers = {{"POST", "/v1/keys", Reply{201, kSmallKeyJSON}}},
       .requests = {{"POST", "/v1/keys", createBody("ssh2", kRsaSsh2Block)}},
       .out = kSmallKeyOut},
      {.name = "key-create with one argument",
       .args = {"key-create", "laptop"},
       .status = 1,
       .out = failed("key name and content are required")},
      {.name = "key-create with three arguments",
       .args = {"key-create", "laptop", "k", "more"},
       .status = 1,
       .out = failed("key name and content are required")},
      {.name = "key-create reports an API error document with status 2",
       .args = {"key-create", "laptop", rsaLine},
       .answers = {{"POST", "/v1/keys", Reply{400, kNotFound}}},
       .requests = {{"POST", "/v1/keys", createBody("laptop", rsaLine)}},
       .status = 2,
       .out = "Creating key laptop in resource group rg" + kUnderAccount + errorTable()},

      {.name = "key-delete declined sends nothing",
       .args = {"key-delete", "k-1"},
       .input = "n\n",
       .out = "This will delete key k-1 and cannot be undone. Continue?> n\nAborted.\n"},
      {.name = "key-delete reading an endless input of NUL bytes is declined",
       .args = {"key-delete", "k-1"},
       .inputFile = "/dev/zero",
       .out = "This will delete key k-1 and cannot be undone. Continue?> \nAborted.\n"},
      {.name = "key-delete reading a line far over the limit is declined at the limit",
       .args = {"key-delete", "k-1"},
       .input = std::string(64 << 20, 'y'),
       .out = "This will delete key k-1 and cannot be undone. Continue?> \nAborted.\n"},
      {.name = "key-delete with a NUL byte in the answer is declined",
       .args = {"key-delete", "k-1"},
       .input = std::string("y\0\n", 3),
       .out = "This will delete key k-1 and cannot be undone. Continue?> \nAborted.\n"},
      {.name = "key-delete confirmed by an answer of the most bytes a line may hold",
       .args = {"key-delete", "k-1"},
       .answers = {{"DELETE", "/v1/keys/k-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/keys/k-1"}},
       .input = "y" + std::string(4095, ' ') + "\n",
       .out = "This will delete key k-1 and cannot be undone. Continue?> y\nDeleting key k-1" + kUnderAccount +
              "OK\nKey k-1 is deleted.\n"},
      {.name = "key-delete with input that ends before the line does is the read error",
       .args = {"key-delete", "k-1"},
       .input = "y",
       .status = 1,
       .out = "This will delete key k-1 and cannot be undone. Continue?> ",
       .err = "Could not read from input: EOF\n"},
      {.name = "key-delete confirmed",
       .args = {"key-delete", "k-1"},
       .answers = {{"DELETE", "/v1/keys/k-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/keys/k-1"}},
       .input = "y\n",
       .out = "This will delete key k-1 and cannot be undone. Continue?> y\nDeleting key k-1" + kUnderAccount +
              "OK\nKey k-1 is deleted.\n"},
      {.name = "key-delete forced with f",
       .args = {"key-delete", "k-1", "-f"},
       .answers = {{"DELETE", "/v1/keys/k-1", Reply{204, ""}}},
       .requests = {{"DELETE", "/v1/keys/k-1"}},
       .out = "Deleting key k-1" + kUnderAccount + "OK\nKey k-1 is deleted.\n"},
      {.name = "key-delete refused by the API is the status text, status 1",
       .args = {"key-delete", "--force", "nope"},
       .answers = {{"DELETE", "/v1/keys/nope", Reply{404, kNotFound}}},
       .requests = {{"DELETE", "/v1/keys/nope"}},
       .status = 1,
       .out = "Deleting key nope" + kUnderAccount +
              failed("[DELETE /keys/{id}][404] deleteKeysIdNotFound  &{Errors:[&{Code:not_found Message:Key not "
                     "found MoreInfo:https://docs/keys Target:&{Name:id Type:parameter}}] Trace:t-9}")},
      {.name = "key-delete refused with another status",
       .args = {"key-delete", "-f", "busy"},
       .answers = {{"DELETE", "/v1/keys/busy", Reply{409, R"({"errors":[{"code":"in_use","message":"Key in use"}]})"}}},
       .requests = {{"DELETE", "/v1/keys/busy"}},
       .status = 1,
       .out = "Deleting key busy" + kUnderAccount +
              failed("[DELETE /keys/{id}][409] DeleteKeysID default  &{Errors:[&{Code:in_use Message:Key in use "
                     "MoreInfo: Target:<nil>}] Trace:}")},
      {.name = "key-delete without an id", .args = {"key-delete"}, .status = 1, .out = failed("key id is required")},

      {.name = "key-update renames",
       .args = {"key-update", "k-1", "--name", "desk"},
       .answers = {{"PATCH", "/v1/keys/k-1", Reply{200, kKey1}}},
       .requests = {{"PATCH", "/v1/keys/k-1", R"({"name":"desk"})"}},
       .out = "Updating key k-1" + kUnderAccount + keyDetail()},
      {.name = "key-update with json",
       .args = {"key-update", "k-3", "--name", "small", "--json"},
       .answers = {{"PATCH", "/v1/keys/k-3", Reply{200, kSmallKeyJSON}}},
       .requests = {{"PATCH", "/v1/keys/k-3", R"({"name":"small"})"}},
       .out = kSmallKeyOut},
      {.name = "key-update without a name", .args = {"key-update", "k-1"}, .status = 1, .out = failed("key name is required")},
      {.name = "key-update with an empty name",
       .args = {"key-update", "k-1", "--name", ""},
       .status = 1,
       .out = failed("key name is required")},
      {.name = "key-update checks the id first",
       .args = {"key-update", "--name", "x"},
       .status = 1,
       .out = failed("key id is required")},
  });
}

// key-create takes a key typed inline as it takes the same key from a file:
// what "$(cat file)" makes of a CR LF file, a PEM or RFC 4716 block, and a
// key from a pipe (standard input, a process substitution, a FIFO), each
// sent byte for byte. What is refused says why for the usual slips.
TEST(KeyCreate, InlineKeysAndPipesAreSentAsGiven) {
  CommandWorld world;
  using strato::plugin::commands::compute::kMaxKeyFileSize;
  const std::string ed = kEd25519PublicLine.substr(0, kEd25519PublicLine.size() - 1);
  const std::string rsa = kRsaPublicLine.substr(0, kRsaPublicLine.size() - 1);
  world.home.write("keys/authorized_keys", kEd25519PublicLine + "no-pty " + kRsaPublicLine);
  world.home.write("keys/utf16.pub", "\xFF\xFE" + utf16(kEd25519PublicLine, false));
  const std::string created = kSmallKeyJSON;
  auto sent = [&](const std::string& name, std::vector<std::string> args, const std::string& key,
                  const std::string& input = "") {
    args.insert(args.begin(), {"key-create", "laptop"});
    args.push_back("--json");
    return CommandCase{.name = name,
                       .args = args,
                       .answers = {{"POST", "/v1/keys", Reply{201, created}}},
                       .requests = {{"POST", "/v1/keys", createBody("laptop", key)}},
                       .input = input,
                       .out = kSmallKeyOut};
  };
  auto refused = [](const std::string& name, const std::string& content, const std::string& out,
                    const std::string& input = "") {
    return CommandCase{.name = name, .args = {"key-create", "laptop", content}, .input = input, .status = 1, .out = out};
  };
  const std::string inlineCrLf = asShellWord(crlf(kEd25519PublicLine));
  ASSERT_EQ(inlineCrLf, ed + "\r");
  std::string tooLarge(kMaxKeyFileSize + 1, 'x');
  world.check({
      sent("inline line from a CR LF file, its CR kept", {inlineCrLf}, inlineCrLf),
      sent("inline PEM block", {asShellWord(kRsaPemPublicKey)}, asShellWord(kRsaPemPublicKey)),
      sent("inline PEM block from a CR LF file", {asShellWord(crlf(kRsaPemRsaPublicKey))},
           asShellWord(crlf(kRsaPemRsaPublicKey))),
      sent("inline RFC 4716 block", {asShellWord(kRsaSsh2Block)}, asShellWord(kRsaSsh2Block)),
      sent("inline block after the option", {"--json", asShellWord(kRsaSsh2Block)}, asShellWord(kRsaSsh2Block)),
      sent("standard input from a pipe", {"@/dev/stdin"}, kEd25519PublicLine, kEd25519PublicLine),
      sent("a pipe through /dev/fd/0", {"@/dev/fd/0"}, crlf(kRsaSsh2Block), crlf(kRsaSsh2Block)),
      refused("a pipe that brings more than 64 KiB", "@/dev/stdin",
              failed("failed reading file @/dev/stdin: larger than 64 KiB, too large for a public key"), tooLarge),
      refused("a private key from a pipe", "@/dev/stdin",
              failed("@/dev/stdin holds a private key, which is never sent: import its public key instead"),
              kEd25519PrivatePkcs8),
      refused("an empty pipe", "@/dev/stdin", failed("@/dev/stdin" + kNotPublicTail)),
      refused("an authorized_keys line with options", "from=\"10.0.0.0/8\",no-pty " + ed,
              failed(kContentNotPublic + kOptions)),
      refused("an authorized_keys file", "@" + world.home.file("keys/authorized_keys"),
              failed("@" + world.home.file("keys/authorized_keys") + kNotPublicTail + kSeveralKeys)),
      refused("a key line wrapped by the terminal", rsa.substr(0, 80) + "\n" + rsa.substr(80),
              failed(kContentNotPublic + kBrokenLines)),
      refused("UTF-16 text", "@" + world.home.file("keys/utf16.pub"),
              failed("@" + world.home.file("keys/utf16.pub") + kNotPublicTail + kUtf16)),
      refused("two inline keys", kEd25519PublicLine + rsa, failed(kContentNotPublic + kSeveralKeys)),
  });

  // A FIFO that a writer fills once the command opens it.
  const std::string fifo = world.home.file("keys/fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    FifoWriter writer(fifo, crlf(kEd25519PublicLine));
    world.check({sent("a FIFO with a writer", {"@" + fifo}, crlf(kEd25519PublicLine))});
  }
  // A process substitution: the command started by bash as
  //   stratoline key-create laptop @<(printf %s KEY) --json
  world.program.command = {"/bin/bash", "-c", R"(exec "$0" "$1" "$2" @<(printf %s "$3") "${@:4}")",
                           stratolineBinary()};
  world.check({sent("a process substitution", {asShellWord(kRsaPemPublicKey)}, asShellWord(kRsaPemPublicKey))});
}

// A FIFO that nobody writes to holds the command up for the pipe's wait, no
// longer; then it fails saying so, having sent nothing.
TEST(KeyCreate, AFifoNobodyWritesToIsWaitedForAtMostThePipeWait) {
  using strato::plugin::commands::compute::kKeyPipeWait;
  CommandWorld world;
  const std::string fifo = world.home.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  world.timeoutSeconds = static_cast<int>(kKeyPipeWait.count()) + 30;
  const auto start = std::chrono::steady_clock::now();
  world.check({{.name = "a FIFO without a writer",
                .args = {"key-create", "laptop", "@" + fifo},
                .status = 1,
                .out = failed("failed reading file @" + fifo + ": read " + fifo +
                              ": nothing was written to the pipe within 30s")}});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, kKeyPipeWait);
  EXPECT_LT(took, kKeyPipeWait + std::chrono::seconds(20));
}

// No line of a private key given where it does not belong reaches the
// terminal: in a refusal nothing of it, in a usage error its first line at
// most.
TEST(KeyCreate, KeyMaterialIsNeverShown) {
  CommandWorld world;
  const std::string key = asShellWord(crlf(kEd25519PrivatePkcs8));
  const std::string firstLine = key.substr(0, key.find('\r'));
  struct Case {
    std::string name;
    std::vector<std::string> args;
    bool firstLineShown;
  };
  const std::vector<Case> cases = {
      {"as the key", {"key-create", "laptop", key}, false},
      {"as the key, after the option", {"key-create", "--json", "laptop", key}, false},
      {"as the value of a switch", {"key-create", "laptop", "--json=" + key}, true},
      {"as the command", {key}, true},
      {"as a file name", {"key-create", "laptop", "@" + key}, true},
      {"after a missing name", {"key-create", key, "-x"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult r = world.run(c.args);
    EXPECT_NE(r.exitCode, 0);
    const std::string shown = r.out + r.err;
    EXPECT_EQ(shown.find(firstLine) != std::string::npos, c.firstLineShown) << shown;
    for (std::size_t at = key.find('\n'); at != std::string::npos; at = key.find('\n', at + 1)) {
      const std::string line = key.substr(at + 1, key.find('\r', at + 1) - at - 1);
      EXPECT_EQ(shown.find(line), std::string::npos) << shown;
    }
  }
}

TEST(KeyPrinters, FingerprintCell) {
  using strato::plugin::commands::compute::shortFingerprint;
  EXPECT_EQ(shortFingerprint("SHA256:abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnop..");
  EXPECT_EQ(shortFingerprint("MD5:ab:cd:ef"), "ab..");
  EXPECT_EQ(shortFingerprint("SHA256:short"), "short..");
  EXPECT_EQ(shortFingerprint("nocolonatallinthisfingerprint"), "nocolonatallinth..");
  EXPECT_EQ(shortFingerprint("SHA256:"), "..");
  EXPECT_EQ(shortFingerprint(""), "-");
  // Never half a character.
  EXPECT_EQ(shortFingerprint("x:123456789012345\xC3\xA9zz"), "123456789012345..");
}

// What key-create refuses to send and what it lets through.
TEST(KeyFiles, PrivateKeysAreRecognisedPublicKeysAreNot) {
  using strato::plugin::commands::compute::holdsPrivateKey;
  using strato::plugin::commands::compute::kMaxKeyFileSize;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string pem = "-----BEGIN RSA PRIVATE KEY-----\nMIIE\n-----END RSA PRIVATE KEY-----\n";
  // "-----BEGIN PRIVATE KEY-----\n" in UTF-16 with its mark, as some editors save it.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("-----BEGIN PRIVATE KEY-----\n")) utf16 += std::string{c, '\0'};
  struct Case {
    std::string name;
    std::string text;
    bool isPrivate;
  };
  const std::vector<Case> cases = {
      {"OpenSSH private key", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n", true},
      {"PEM RSA private key without a line end", "-----BEGIN RSA PRIVATE KEY-----", true},
      {"PKCS #8 with CR LF line ends", "-----BEGIN ENCRYPTED PRIVATE KEY-----\r\nMIIF\r\n", true},
      {"old Mac line ends", "comment\r-----BEGIN EC PRIVATE KEY-----\rMHc\r", true},
      {"header after a comment and a tab", "comment\n\t-----BEGIN PRIVATE KEY-----\n", true},
      {"UTF-8 byte order mark before the header", bom + pem, true},
      {"white space, then the mark", " \n\n" + bom + pem, true},
      {"leading line end (an inline argument)", "\n" + pem, true},
      {"only the END line left", "MIIE\n-----END PRIVATE KEY-----\n", true},
      {"header deep in the span", std::string(60000, '\n') + pem, true},
      {"SSH2 private key", "---- BEGIN SSH2 ENCRYPTED PRIVATE KEY ----\nComment: x\n", true},
      {"PuTTY key file", "PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: none\nPrivate-Lines: 1\n", true},
      {"PuTTY key file after a mark", bom + "PuTTY-User-Key-File-2: ssh-rsa\n", true},
      {"OpenSSH key body without its armour", "b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQ\n", true},
      {"UTF-16 text", utf16, true},
      {"OpenSSH public key", "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQ me@host\n", false},
      {"public key whose comment names a private key", "ssh-rsa AAAA PRIVATE KEY in the comment\n", false},
      {"PEM public key", "-----BEGIN PUBLIC KEY-----\nMIIBIjAN\n-----END PUBLIC KEY-----\n", false},
      {"RSA public key", bom + "-----BEGIN RSA PUBLIC KEY-----\nMIIB\n-----END RSA PUBLIC KEY-----\n", false},
      {"PuTTY public key export",
       "---- BEGIN SSH2 PUBLIC KEY ----\nComment: \"rsa-key-20240101\"\nAAAAB3Nza\n---- END SSH2 PUBLIC KEY ----\n",
       false},
      {"header past the first 64 KiB", std::string(kMaxKeyFileSize, '\n') + pem, false},
      {"empty", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(holdsPrivateKey(c.text), c.isPrivate) << c.name;
}

// What key-create sends: public keys in the forms they are written in, as
// UTF-8 text; everything else is refused, a private key with its own message.
TEST(KeyFiles, OnlyPublicKeysInARecognisedFormAreSent) {
  using strato::plugin::commands::compute::classifyKeyContent;
  using strato::plugin::commands::compute::KeyContent;
  using strato::plugin::commands::compute::kMaxKeyFileSize;
  const KeyContent sent = KeyContent::PublicKey;
  const KeyContent refused = KeyContent::NotPublicKey;
  const KeyContent privateKey = KeyContent::PrivateKey;
  const std::string ed = kEd25519PublicLine.substr(0, kEd25519PublicLine.size() - 1);
  const std::string edBlob = ed.substr(12, ed.find(' ', 12) - 12);  // the base64 after "ssh-ed25519 "
  // A security-key type: its name, a 32-byte key and the application "ssh:".
  const std::string sk =
      "sk-ssh-ed25519@openssh.com AAAAGnNrLXNzaC1lZDI1NTE5QG9wZW5zc2guY29tAAAAIAABAgMEBQYHCAkKCwwNDg8QERITFBUWFxgZ"
      "GhscHR4fAAAABHNzaDo= yubikey";
  const std::string ssh2 =
      "---- BEGIN SSH2 PUBLIC KEY ----\nComment: \"a comment that goes on \\\n  on the next line\"\n"
      "x-Private: a: b\n" + edBlob + "\n---- END SSH2 PUBLIC KEY ----\n";
  auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
  };
  std::string filled = ed + " ";
  filled += std::string(kMaxKeyFileSize - filled.size(), 'x');
  struct Case {
    std::string name;
    std::string text;
    KeyContent expected;
  };
  const std::vector<Case> cases = {
      {"Ed25519 line", kEd25519PublicLine, sent},
      {"RSA line", kRsaPublicLine, sent},
      {"ECDSA line with an empty comment", kEcdsaPublicLine, sent},
      {"DSA line", kDsaPublicLine, sent},
      {"security key line", sk, sent},
      {"line without a comment or line end", ed.substr(0, ed.rfind(' ')), sent},
      {"line with CR LF, blanks and blank lines around", "\r\n \t\r\n  " + ed + " \t\r\n\r\n", sent},
      {"line after a UTF-8 byte order mark", "\xEF\xBB\xBF" + kEd25519PublicLine, sent},
      {"comment with tabs and non-ASCII text", ed + "\tZoë 配置\t(work)", sent},
      {"line of exactly the limit", filled, sent},
      {"RFC 4716 block", kRsaSsh2Block, sent},
      {"RFC 4716 block with CR LF", crlf(kRsaSsh2Block), sent},
      {"RFC 4716 block with a continued header", ssh2, sent},
      {"RFC 4716 block without headers", "---- BEGIN SSH2 PUBLIC KEY ----\n" + edBlob + "\n---- END SSH2 PUBLIC KEY ----", sent},
      {"PEM PUBLIC KEY", kRsaPemPublicKey, sent},
      {"PEM RSA PUBLIC KEY with CR LF", crlf(kRsaPemRsaPublicKey), sent},

      {"private key in UTF-16LE without a mark", utf16(kEd25519PrivatePkcs8, false), refused},
      {"private key in UTF-16BE without a mark", utf16(kEd25519PrivatePkcs8, true), refused},
      {"private key as DER", pemDer(kEd25519PrivatePkcs8), refused},
      {"private key PEM body without armour", pemBody(kEd25519PrivatePkcs8), refused},
      {"public key in UTF-16LE without a mark", utf16(kEd25519PublicLine, false), refused},
      {"public key as DER", pemDer(kRsaPemPublicKey), refused},
      {"public key PEM body without armour", pemBody(kRsaPemPublicKey), refused},
      {"empty", "", refused},
      {"blank lines only", " \n\r\n\t\n", refused},
      {"a word", "bad", refused},
      {"short made-up key", "ssh-rsa AAAA me", refused},
      {"type word alone", "ssh-ed25519", refused},
      {"key of another type", "ssh-rsa " + edBlob + " me", refused},
      {"unknown type word", "rsa-ed25519 " + edBlob, refused},
      {"type word of a prefix alone", "ssh- " + edBlob, refused},
      {"key options before the type", "no-pty " + ed, refused},
      {"base64 without its padding", replaced(kEcdsaPublicLine, "= ", " "), refused},
      {"base64 with a stray character", replaced(ed, "+", "-"), refused},
      {"key that is only its type name",
       "ssh-ed25519 " + base64Encode(std::string("\0\0\0\x0bssh-ed25519", 15)), refused},
      {"two key lines", kEd25519PublicLine + kRsaPublicLine, refused},
      {"key line and another line", kEd25519PublicLine + "more\n", refused},
      {"escape character in the comment", ed + " \x1b[2J", refused},
      {"C1 control in the comment", ed + " \xC2\x9B" "2J", refused},
      {"NUL byte after the line", kEd25519PublicLine + std::string(1, '\0'), refused},
      {"CR LF line whose LF a shell dropped", ed + "\r", sent},
      {"CR LF PEM block whose last LF a shell dropped", crlf(kRsaPemPublicKey).substr(0, crlf(kRsaPemPublicKey).size() - 1), sent},
      {"carriage return alone inside the text", ed + "\r ", refused},
      {"carriage return ending a line inside the text", "\r" + ed, refused},
      {"comment that is not UTF-8", ed + " caf\xE9", refused},
      {"line over the limit", filled + "x", refused},
      {"PEM END label of another kind", replaced(kRsaPemPublicKey, "END PUBLIC", "END RSA PUBLIC"), refused},
      {"PEM PUBLIC KEY label over an RSAPublicKey",
       replaced(replaced(kRsaPemRsaPublicKey, "BEGIN RSA", "BEGIN"), "END RSA", "END"), refused},
      {"PEM certificate",
       replaced(replaced(kRsaPemPublicKey, "BEGIN PUBLIC KEY", "BEGIN CERTIFICATE"), "END PUBLIC KEY",
                "END CERTIFICATE"),
       refused},
      {"PEM block with a blank line inside", replaced(kRsaPemPublicKey, "\n7wIDAQAB", "\n\n7wIDAQAB"), refused},
      {"RFC 4716 block without its END line", kRsaSsh2Block.substr(0, kRsaSsh2Block.find("---- END")), refused},
      {"RFC 4716 header continued over the key",
       "---- BEGIN SSH2 PUBLIC KEY ----\nComment: x\\\n" + edBlob + "\n---- END SSH2 PUBLIC KEY ----\n", refused},

      {"private key PEM", kEd25519PrivatePkcs8, privateKey},
      {"public key line, then a private key", kEd25519PublicLine + kEd25519PrivatePkcs8, privateKey},
      {"private key armour in a comment", ed + " -----BEGIN OPENSSH PRIVATE KEY-----", privateKey},
  };
  for (const auto& c : cases) EXPECT_EQ(classifyKeyContent(c.text), c.expected) << c.name;
}

// What a refusal says about the usual slips: the slip, and nothing for
// content that is none of them.
TEST(KeyFiles, NearMissesAreTold) {
  using strato::plugin::commands::compute::KeyNearMiss;
  using strato::plugin::commands::compute::nearMissOf;
  const std::string ed = kEd25519PublicLine.substr(0, kEd25519PublicLine.size() - 1);
  const std::string rsa = kRsaPublicLine.substr(0, kRsaPublicLine.size() - 1);
  // The RSA line wrapped at 64 columns, as a terminal or a mail wraps it.
  std::string wrapped;
  for (std::size_t at = 0; at < rsa.size(); at += 64) wrapped += rsa.substr(at, 64) + "\n";
  struct Case {
    std::string name;
    std::string text;
    KeyNearMiss expected;
  };
  const std::vector<Case> cases = {
      {"UTF-16LE with its mark", "\xFF\xFE" + utf16(kEd25519PublicLine, false), KeyNearMiss::Utf16},
      {"UTF-16BE with its mark", "\xFE\xFF" + utf16(kEd25519PublicLine, true), KeyNearMiss::Utf16},
      {"UTF-16LE without a mark", utf16(kRsaPemPublicKey, false), KeyNearMiss::Utf16},
      {"UTF-16BE without a mark", utf16(kEd25519PublicLine, true), KeyNearMiss::Utf16},
      {"two key lines", kEd25519PublicLine + kRsaPublicLine, KeyNearMiss::SeveralKeys},
      {"an authorized_keys file", "# laptop\n" + kEd25519PublicLine + "\nno-pty " + kRsaPublicLine,
       KeyNearMiss::SeveralKeys},
      {"two PEM blocks", kRsaPemPublicKey + kRsaPemRsaPublicKey, KeyNearMiss::SeveralKeys},
      {"a key line and a block", kEd25519PublicLine + kRsaSsh2Block, KeyNearMiss::SeveralKeys},
      {"options before the key",
       "from=\"10.0.0.0/8,192.168.1.1\",no-pty,command=\"echo a b\" " + ed, KeyNearMiss::Options},
      {"one option, CR LF", "restrict " + ed + "\r\n", KeyNearMiss::Options},
      {"line wrapped in the key", wrapped, KeyNearMiss::BrokenLines},
      {"line wrapped in the key, CR LF and no last line end",
       rsa.substr(0, 100) + "\r\n" + rsa.substr(100), KeyNearMiss::BrokenLines},
      {"type word alone on its line", "ssh-ed25519\n" + ed.substr(12), KeyNearMiss::BrokenLines},
      {"comment on the next line", ed.substr(0, ed.rfind(' ')) + "\nann@laptop", KeyNearMiss::BrokenLines},
      {"a word", "bad", KeyNearMiss::None},
      {"empty", "", KeyNearMiss::None},
      {"options before a made-up key", "no-pty ssh-rsa AAAA", KeyNearMiss::None},
      {"a made-up key over two lines", "ssh-rsa AAAA\nBBBB", KeyNearMiss::None},
      {"a key of another type over two lines", "ssh-rsa " + ed.substr(12, 40) + "\n" + ed.substr(52), KeyNearMiss::None},
      {"binary DER", pemDer(kRsaPemPublicKey), KeyNearMiss::None},
      {"PEM body without armour", pemBody(kRsaPemPublicKey), KeyNearMiss::None},
      {"odd number of bytes with zero bytes", std::string("s\0s\0h", 5), KeyNearMiss::None},
  };
  for (const auto& c : cases) EXPECT_EQ(nearMissOf(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace strato::test
