// The conversion of operation failures into the API error value, on the
// error records of the instance operations.

#include "errors/vorta_error.h"

#include <gtest/gtest.h>

#include "api/client/compute/compute_client.h"

namespace strato::errors {
namespace {

namespace compute = api::client::compute;
using api::models::Vortaerror;
using api::models::VortaerrorErrorsItems;
using api::models::VortaerrorErrorsItemsTarget;

// Builds one error item; a target left as nullopt does not appear in the JSON text.
VortaerrorErrorsItems item(std::string code, std::string message,
                           std::optional<VortaerrorErrorsItemsTarget> target = std::nullopt) {
  VortaerrorErrorsItems i;
  i.Code = std::move(code);
  i.Message = std::move(message);
  i.Target = std::move(target);
  return i;
}

// An empty trace is left out of the text, which is why most expected documents have no "trace"
// key.
Vortaerror document(std::vector<VortaerrorErrorsItems> items, std::string trace = "") {
  Vortaerror d;
  for (auto& i : items) d.Errors.push_back(std::move(i));
  d.Trace = std::move(trace);
  return d;
}

// The Default record of GET /instances for a status, holding a document.
Error defaultRecord(int status, const Vortaerror& doc) {
  // The record keeps the status it was made with, and the conversion writes that status as the
  // target name of the unexpected_return_value marker (502 → {"name":"502","type":"http_code"}).
  auto r = std::make_shared<compute::GetInstancesDefault>(status);
  r->Payload = std::make_shared<Vortaerror>(doc);
  return r;
}

// The declared 404 record of GET /instances/{id}.
Error notFoundRecord(const Vortaerror& doc) {
  // This record takes no status, yet its converted marker names 404, the status the record stands
  // for.
  auto r = std::make_shared<compute::GetInstancesIDNotFound>();
  r->Payload = std::make_shared<Vortaerror>(doc);
  return r;
}

TEST(ToError, ErrorRecordsBecomeVortaErrorsWithTheirDocument) {
  const VortaerrorErrorsItemsTarget sent{.Name = "id", .Type = "parameter"};
  struct Case {
    std::string name;
    Error failure;
    std::string text;
  };
  const Case cases[] = {
      {"the marker of an undeclared status names that status",
       defaultRecord(502, document({item("unexpected_return_value", "Bad gateway")})),
       R"({"errors":[{"code":"unexpected_return_value","message":"Bad gateway","target":{"name":"502","type":"http_code"}}]})"},
      {"the marker of a declared status names the declared status",
       notFoundRecord(document({item("unexpected_return_value", "")})),
       R"({"errors":[{"code":"unexpected_return_value","target":{"name":"404","type":"http_code"}}]})"},
      {"a marker target the server sent is overwritten",
       defaultRecord(500, document({item("unexpected_return_value", "x", sent)})),
       R"({"errors":[{"code":"unexpected_return_value","message":"x","target":{"name":"500","type":"http_code"}}]})"},
      {"a marker among several items is copied as it is",
       defaultRecord(502, document({item("unexpected_return_value", "a"), item("not_found", "b", sent)}, "t-1")),
       R"({"errors":[{"code":"unexpected_return_value","message":"a"},{"code":"not_found","message":"b","target":{"name":"id","type":"parameter"}}],"trace":"t-1"})"},
      {"a single item with another code keeps its target",
       notFoundRecord(document({item("not_found", "no instance", sent)})),
       R"({"errors":[{"code":"not_found","message":"no instance","target":{"name":"id","type":"parameter"}}]})"},
      {"an empty document still converts", defaultRecord(500, Vortaerror{}), "{}"},
      {"angle brackets and ampersands are escaped in the text",
       defaultRecord(502, document({item("unexpected_return_value", "<h1>Bad & worse</h1>")})),
       R"({"errors":[{"code":"unexpected_return_value","message":"\u003ch1\u003eBad \u0026 worse\u003c/h1\u003e","target":{"name":"502","type":"http_code"}}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The result must be a VortaError with a payload; its message is the payload rendered as JSON.
    Error converted = ToError(c.failure);
    const auto* vorta = errorAs<VortaError>(converted);
    ASSERT_NE(vorta, nullptr) << errorText(converted);
    ASSERT_NE(vorta->Payload, nullptr);
    EXPECT_EQ(converted->message(), c.text);
  }
}

// Conversion works on a copy: the record's item still has no target afterwards, and the converted
// payload is a different object.
TEST(ToError, ConvertsACopyAndLeavesTheRecordAlone) {
  auto record = std::make_shared<compute::GetInstancesDefault>(503);
  record->Payload = std::make_shared<Vortaerror>(document({item("unexpected_return_value", "busy")}));
  Error converted = ToError(record);
  ASSERT_NE(errorAs<VortaError>(converted), nullptr);
  EXPECT_FALSE(record->Payload->Errors.front()->Target);
  EXPECT_NE(errorAs<VortaError>(converted)->Payload.get(), record->Payload.get());
}

// Only a record that holds a read document is converted. A null error, a plain error, a record
// without a payload and a body-less success record each come back as the very same object.
TEST(ToError, OtherFailuresComeBackUnchanged) {
  EXPECT_EQ(ToError(nullptr), nullptr);

  Error plain = makeError("Get \"https://h/v1/instances\": connection refused");
  EXPECT_EQ(ToError(plain), plain);

  // A record whose document was never read carries nothing to show.
  Error empty = std::make_shared<compute::GetInstancesDefault>(500);
  EXPECT_EQ(ToError(empty), empty);

  // A body-less success record is no error document.
  Error bodyLess = std::make_shared<api::client::NoContentEmpty<compute::DeleteInstancesIDOperation>>();
  EXPECT_EQ(ToError(bodyLess), bodyLess);
}

}  // namespace
}  // namespace strato::errors
