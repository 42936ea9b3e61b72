// Feeds arbitrary bytes to the API session's answer decoder as the body of
// several answers (success records and the API error document), once as the
// program decodes them (straight into the record, reading the body where it
// stands) and once with the exact JSON reader alone. The two must agree:
// both refuse the body with the same message, or both give the same record,
// which writes the same bytes; the body is left as it came. The record is
// then written and checked as the commands and the failure report use it.
// Both decode within a budget small enough for short inputs to pass it (64
// bytes for each byte of the body, and 4 KiB), so that the refusal of what
// decodes to too much is part of the agreement.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/models/compute_list_envelopes.h"
#include "api/models/get_instances_okbody.h"
#include "api/models/network_list_envelopes.h"
#include "api/models/vortaerror.h"
#include "api/models/vpc.h"
#include "fuzz/check.h"
#include "session/answer_decoder.h"

namespace client = strato::api::client;
namespace models = strato::api::models;
namespace session = strato::session;
using strato::fuzz::expect;

namespace {

template <class T>
void decodeBothWays(std::string_view body, bool success) {
  const std::size_t budget = 64 * body.size() + 4096;
  const client::Consumer program = session::vortaJSONConsumer(session::JSONReaders::QuickFirst, budget);
  const client::Consumer exact = session::vortaJSONConsumer(session::JSONReaders::ExactOnly, budget);
  T fast{};
  T slow{};
  client::RecordTarget<T> fastTarget(fast);
  client::RecordTarget<T> slowTarget(slow);
  fastTarget.success = slowTarget.success = success;
  // As the program runs: the body read where it stands, with room past its end.
  std::string inPlace;
  inPlace.reserve(body.size() + 16);
  inPlace.assign(body);
  fastTarget.bodyInPlace = &inPlace;
  strato::Error fastError = program(inPlace, fastTarget);
  expect(inPlace == body, "reading the body where it stands changed it", inPlace, std::string(body));
  strato::Error slowError = exact(body, slowTarget);
  expect((fastError == nullptr) == (slowError == nullptr), "one reader refused the answer, the other read it",
         strato::errorText(fastError), strato::errorText(slowError));
  if (fastError) {
    expect(fastError->message() == slowError->message(), "the readers refused the answer differently",
           fastError->message(), slowError->message());
    return;
  }
  std::string written = fast.MarshalBinary();
  expect(fast == slow, "the readers gave different records", written, slow.MarshalBinary());
  expect(written == slow.MarshalBinary(), "equal records were written differently", written, slow.MarshalBinary());

  // As --json prints it, and as the failure texts and validation see it.
  (void)models::toJSON(fast, "    ");
  (void)models::printFields(fast);
  (void)fast.Validate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  decodeBothWays<models::GetInstancesOKBody>(body, true);
  decodeBothWays<models::GetInstanceProfilesOKBody>(body, true);
  decodeBothWays<models::Vpc>(body, true);
  decodeBothWays<models::GetSecurityGroupsOKBody>(body, true);
  decodeBothWays<models::Vortaerror>(body, false);
  return 0;
}
