#include "plugin/metadata/answer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "plugin/i18n/messages.h"
#include "plugin/metadata/catalogue.h"
#include "plugin/metadata/declared_catalogue.h"
#include "plugin/metadata/host.h"

namespace strato::plugin::metadata {

namespace {

// Writes the answer, or with no buffer only counts its bytes. The layout is
// MarshalMetadata's (compact, every field in record order); the tests hold
// the two to the same bytes.
class AnswerWriter {
 public:
  constexpr explicit AnswerWriter(char* out = nullptr) : out_(out) {}

  constexpr std::size_t size() const { return size_; }

  constexpr void raw(std::string_view text) {
    for (char c : text) put(c);
  }

  // A JSON string of the parts joined. The declared texts are printable
  // ASCII, so quotes, backslashes and the <, > and & that the encoder writes
  // as escapes are all there is to escape; any other byte stops the
  // compilation.
  constexpr void text(std::string_view first, std::string_view second = {}) {
    put('"');
    for (std::string_view part : {first, second}) {
      for (char c : part) {
        switch (c) {
          case '"': raw("\\\""); break;
          case '\\': raw("\\\\"); break;
          case '<': raw("\\u003c"); break;
          case '>': raw("\\u003e"); break;
          case '&': raw("\\u0026"); break;
          default:
            if (c < 0x20 || c > 0x7e) throw "a declared text holds a byte that is not printable ASCII";
            put(c);
        }
      }
    }
    put('"');
  }

  // A text that the message catalogue translates: one that gives it as it
  // stands leaves it so only when it has no named fields to fill.
  constexpr void translated(std::string_view id) {
    if (id.find("{{") != std::string_view::npos) throw "a translated text of the answer holds named fields";
    text(id);
  }

  constexpr void number(std::int64_t n) {
    if (n < 0) throw "a version number below zero";
    char digits[20] = {};
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    while (count > 0) put(digits[--count]);
  }

  constexpr void boolean(bool b) { raw(b ? "true" : "false"); }

 private:
  constexpr void put(char c) {
    if (out_) out_[size_] = c;
    ++size_;
  }

  char* out_;
  std::size_t size_ = 0;
};

constexpr std::size_t registeredCount() {
  std::size_t n = 0;
  for (const auto& group : declared::kGroups) {
    if (group.registered) n += group.commands.size();
  }
  return n;
}

// The registered commands in the byte order of their names.
constexpr auto kRegistered = [] {
  std::array<const DeclaredCommand*, registeredCount()> list{};
  std::size_t n = 0;
  for (const auto& group : declared::kGroups) {
    if (!group.registered) continue;
    for (const auto& c : group.commands) list[n++] = &c;
  }
  std::sort(list.begin(), list.end(), [](const DeclaredCommand* a, const DeclaredCommand* b) { return a->name < b->name; });
  return list;
}();

constexpr void version(AnswerWriter& w, const sdk::configuration::VersionNumbers& v) {
  w.raw("{\"Major\":");
  w.number(v.Major);
  w.raw(",\"Minor\":");
  w.number(v.Minor);
  w.raw(",\"Build\":");
  w.number(v.Build);
  w.raw("}");
}

constexpr void writeAnswer(AnswerWriter& w) {
  w.raw("{\"Name\":");
  w.text(kPluginName);
  w.raw(",\"Version\":");
  version(w, kPluginVersion);
  w.raw(",\"MinCliVersion\":");
  version(w, kMinCliVersion);
  w.raw(",\"Namespaces\":[{\"Name\":");
  w.text(kNamespace);
  w.raw(",\"Description\":");
  w.translated(i18n::msg::kPluginDescription);
  w.raw("}],\"Commands\":[");
  for (std::size_t i = 0; i < kRegistered.size(); ++i) {
    const DeclaredCommand& c = *kRegistered[i];
    if (i > 0) w.raw(",");
    w.raw("{\"Namespace\":");
    w.text(kNamespace);
    w.raw(",\"Name\":");
    w.text(c.name);
    w.raw(",\"Alias\":");
    w.text(c.alias);
    w.raw(",\"Description\":");
    w.translated(c.description);
    w.raw(",\"Usage\":");
    w.text(kUsagePrefix, c.usageTail);
    w.raw(",\"Flags\":[");
    for (std::size_t j = 0; j < c.options.size(); ++j) {
      const DeclaredOption& o = c.options[j];
      if (j > 0) w.raw(",");
      w.raw("{\"Name\":");
      w.text(o.name);
      w.raw(",\"Description\":");
      w.translated(o.usage);
      w.raw(",\"HasValue\":");
      w.boolean(o.kind != OptionKind::Bool);
      w.raw(",\"Hidden\":false}");
    }
    w.raw("],\"Hidden\":false}");
  }
  w.raw("],\"SDKVersion\":");
  version(w, kAnswerSDKVersion);
  w.raw("}");
}

constexpr std::size_t kAnswerSize = [] {
  AnswerWriter counter;
  writeAnswer(counter);
  return counter.size();
}();

constexpr auto kAnswer = [] {
  std::array<char, kAnswerSize> bytes{};
  AnswerWriter w(bytes.data());
  writeAnswer(w);
  return bytes;
}();

}  // namespace

std::string_view declaredAnswer() { return {kAnswer.data(), kAnswer.size()}; }

}  // namespace strato::plugin::metadata
