// The operation engine, through the instance operations, against the loopback HTTPS server.

#include "api/client/runtime.h"

#include <gtest/gtest.h>

#include "api/client/compute/compute_client.h"
#include "tests/api/client/wire_support.h"

namespace strato::api::client {
namespace {

using test::HttpsServer;
using test::Reply;
using namespace test::wire;

// Drives the compute client's instance operations through a runtime aimed at the loopback HTTPS
// server, checking both the request each call produces and how each answer is turned into a
// result. Each test owns a fresh server and a Clients record built over runtimeFor(server), and
// the test CA is trusted once for the whole suite before any test runs. The table test hands
// WireCase entries to runWireCases; each entry names a call, the request it must send (method,
// target, Accept, Content-Type, body) and a list of answers, each with a status, a body, whether
// the call succeeds and the text the outcome must print as. The other tests register replies with
// server.on and inspect the returned pair of success record and error directly.
struct Clients {
  compute::Client compute;
};

class RuntimeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }
  HttpsServer server;
  // Declared after server so that runtimeFor is handed an already constructed server, since
  // members are initialised in declaration order.
  Clients clients{compute::Client(runtimeFor(server))};
};

// Its id and name are the values the decoding test later reads back from Payload.
const std::string instanceBody = R"({"id":"i-1","name":"web"})";

TEST_F(RuntimeTest, InstanceOperationsOnTheWire) {
  // Query names come out sorted, not in the order the fields are set, and in a query a blank
  // becomes + while & becomes %26. In a path segment a blank becomes %20 and / ; ? are escaped so
  // the identifier stays one segment. Statuses an operation declares map to named records such as
  // getInstancesIdNotFound; any other status, 201 and 202 included, falls to the operation's
  // default record and counts as failure, with an empty body printing an empty error document.
  std::vector<WireCase<Clients>> cases = {
      {"GetInstances without a parameter record sends only the page size",
       [](const Clients& c, const AuthInfoWriter& a) { return outcome(c.compute.GetInstances(std::nullopt, a)); },
       {"GET", "/v1/instances?limit=50", "application/json", std::nullopt, ""},
       {{200, R"({"limit":50,"instances":[]})", true, "[GET /instances][200] getInstancesOK  &{First:<nil> Instances:[] Limit:50 Next:<nil> Servers:[] TotalCount:<nil>}"},
        {404, errorDocument, false, std::string("[GET /instances][404] GetInstances default  ") + errorDocumentFields},
        {500, "", false, "[GET /instances][500] GetInstances default  &{Errors:[] Trace:}"}}},
      {"GetInstances filters: empty ones left out, names in order",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::GetInstancesParams p;
         // An empty filter is dropped from the query rather than sent with no value, so the target
         // shows only limit, vpc.id and zone.name.
         p.Tag = "";
         p.ZoneName = "us south-1";
         p.VpcID = "v&1";
         return outcome(c.compute.GetInstances(p, a));
       },
       {"GET", "/v1/instances?limit=50&vpc.id=v%261&zone.name=us+south-1", "application/json", std::nullopt, ""},
       {}},
      {"GetInstancesID escapes the identifier as one segment",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::GetInstancesIDParams p;
         p.ID = "a/b c;?";
         return outcome(c.compute.GetInstancesID(p, a));
       },
       {"GET", "/v1/instances/a%2Fb%20c%3B%3F", "application/json", std::nullopt, ""},
       {{404, errorDocument, false, std::string("[GET /instances/{id}][404] getInstancesIdNotFound  ") + errorDocumentFields},
        {201, "{}", false, "[GET /instances/{id}][201] GetInstancesID default  &{Errors:[] Trace:}"}}},
      {"PostInstances: an empty Accept and the JSON body",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::PostInstancesParams p;
         // Only Name is set on the emplaced body, and the expected JSON holds just that key, so
         // unset members are left out.
         p.Body.emplace();
         p.Body->Name = "web";
         return outcome(c.compute.PostInstances(p, a));
       },
       {"POST", "/v1/instances", "", "application/json", R"({"name":"web"})"},
       {{400, errorDocument, false, std::string("[POST /instances][400] postInstancesBadRequest  ") + errorDocumentFields},
        {200, instanceBody, false, "[POST /instances][200] PostInstances default  &{Errors:[] Trace:}"}}},
      {"PatchInstancesID without a body still says its media type",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::PatchInstancesIDParams p;
         p.ID = "i-1";
         // No Body is set, yet the expected request still carries Content-Type application/json
         // with an empty body.
         return outcome(c.compute.PatchInstancesID(p, a));
       },
       {"PATCH", "/v1/instances/i-1", "application/json", "application/json", ""},
       {{404, errorDocument, false, std::string("[PATCH /instances/{id}][404] patchInstancesIdNotFound  ") + errorDocumentFields}}},
      {"DeleteInstancesID: 204 is success, 202 is not",
       [](const Clients& c, const AuthInfoWriter& a) {
         compute::DeleteInstancesIDParams p;
         p.ID = "i-1";
         return outcome(c.compute.DeleteInstancesID(p, a));
       },
       {"DELETE", "/v1/instances/i-1", "application/json", "application/json", ""},
       {{204, "", true, "[DELETE /instances/{id}][204] deleteInstancesIdNoContent  &{Errors:[] Trace:}"},
        {202, "", false, "[DELETE /instances/{id}][202] DeleteInstancesID default  &{Errors:[] Trace:}"}}},
  };
  runWireCases(server, clients, cases);
}

TEST_F(RuntimeTest, TheSuccessRecordHoldsTheDecodedPayload) {
  server.on("GET", "/v1/instances/i-1", Reply{200, instanceBody});
  compute::GetInstancesIDParams p;
  p.ID = "i-1";
  // The call returns a success record and an error side by side; a set err means failure, and the
  // streamed message shows it if this assertion trips.
  auto [ok, err] = clients.compute.GetInstancesID(p, testAuth());
  ASSERT_FALSE(err) << err->message();
  // Payload is checked along with the record because a success record can exist without it.
  ASSERT_TRUE(ok && ok->Payload);
  EXPECT_EQ(ok->Payload->ID, "i-1");
  EXPECT_EQ(ok->Payload->Name, "web");
}

TEST_F(RuntimeTest, ErrorRecordsOfferTheirDocumentAndStatus) {
  server.on("GET", "/v1/instances/x", Reply{404, errorDocument});
  // Registered up front for the second half of the test; 503 is not a status GetInstances
  // declares.
  server.on("GET", "/v1/instances", Reply{503, errorDocument});
  compute::GetInstancesIDParams p;
  p.ID = "x";
  auto [ok, err] = clients.compute.GetInstancesID(p, testAuth());
  ASSERT_FALSE(ok);
  // The same error is reachable both as the generic ErrorRecord and as the operation's own
  // GetInstancesIDNotFound.
  const auto* rec = errorAs<ErrorRecord>(err);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->status(), 404);
  // For this declared 404, status() reports the code while statusCode() stays empty; the default
  // record below is the one that answers 503 through statusCode().
  EXPECT_FALSE(rec->statusCode());
  ASSERT_NE(rec->errorPayload(), nullptr);
  // t-1 is the trace carried in errorDocument, so this shows the 404 body was decoded into the
  // error payload.
  EXPECT_EQ(rec->errorPayload()->Trace, "t-1");
  ASSERT_NE(errorAs<compute::GetInstancesIDNotFound>(err), nullptr);

  auto [ok2, err2] = clients.compute.GetInstances(std::nullopt, testAuth());
  const auto* def = errorAs<compute::GetInstancesDefault>(err2);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->Code(), 503);
  EXPECT_EQ(errorAs<ErrorRecord>(err2)->statusCode(), 503);
}

TEST_F(RuntimeTest, PathValuesThatNameNoSegmentAreRefusedBeforeSending) {
  // An empty value would send the deletion to the collection; "." and ".."
  // would be squashed into another resource's path on the way.
  for (std::string id : {"", ".", ".."}) {
    SCOPED_TRACE("\"" + id + "\"");
    compute::DeleteInstancesIDParams p;
    p.ID = id;
    auto [ok, err] = clients.compute.DeleteInstancesID(p, testAuth());
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message(), "invalid value for path parameter \"id\": \"" + id + "\" cannot name a resource");
  }
  // Values that only hold dots or blanks among other bytes are one segment.
  server.on("GET", "*", Reply{200, "{}"});
  for (std::string id : {"...", " ", "./"}) {
    compute::GetInstancesIDParams p;
    p.ID = id;
    EXPECT_FALSE(clients.compute.GetInstancesID(p, testAuth()).second) << id;
  }
  // Three requests, not six: the refused values never reached the server, and each accepted value
  // arrived as a single escaped segment.
  auto sent = server.requests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].target, "/v1/instances/...");
  EXPECT_EQ(sent[1].target, "/v1/instances/%20");
  EXPECT_EQ(sent[2].target, "/v1/instances/.%2F");
}

TEST_F(RuntimeTest, AnswerBodiesThatDoNotDecode) {
  compute::GetInstancesIDParams p;
  p.ID = "i-1";
  // An empty success body is the empty record.
  server.on("GET", "/v1/instances/i-1", Reply{200, ""});
  auto [ok, err] = clients.compute.GetInstancesID(p, testAuth());
  ASSERT_FALSE(err);
  // The empty body still yields a Payload, just default-filled, so its ID reads back as an empty
  // string.
  EXPECT_EQ(ok->Payload->ID, "");
  // A success body that is not JSON is the operation's failure.
  server.on("GET", "/v1/instances/i-1", Reply{200, "<html>"});
  auto [ok2, err2] = clients.compute.GetInstancesID(p, testAuth());
  EXPECT_FALSE(ok2);
  ASSERT_TRUE(err2);
  EXPECT_NE(err2->message().find("not valid JSON"), std::string::npos) << err2->message();
  // So is one of the wrong shape.
  server.on("GET", "/v1/instances/i-1", Reply{200, R"({"name":42})"});
  auto [ok3, err3] = clients.compute.GetInstancesID(p, testAuth());
  EXPECT_FALSE(ok3);
  EXPECT_TRUE(err3);
}

TEST_F(RuntimeTest, MediaTypesOfTheAnswer) {
  compute::GetInstancesIDParams p;
  p.ID = "i-1";
  // Reply's third field sets the answer's Content-Type; text/html is refused with the no consumer
  // message even though the body is valid JSON.
  server.on("GET", "/v1/instances/i-1", Reply{200, instanceBody, "text/html"});
  EXPECT_EQ(errorText(clients.compute.GetInstancesID(p, testAuth()).second), "no consumer: \"text/html\"");
  // Parameters after the semicolon do not stop the media type from matching application/json, so
  // this decodes.
  server.on("GET", "/v1/instances/i-1", Reply{200, instanceBody, "application/json; charset=utf-8"});
  EXPECT_FALSE(clients.compute.GetInstancesID(p, testAuth()).second);
  server.on("GET", "/v1/instances/i-1", Reply{200, instanceBody, "json"});
  // rfind at position 0 checks that the message starts with the prefix; a type with no slash fails
  // at parsing.
  EXPECT_EQ(errorText(clients.compute.GetInstancesID(p, testAuth()).second).rfind("parse content type: ", 0), 0u);
}

TEST_F(RuntimeTest, RuntimeFailuresComeBackUnchanged) {
  // A separate runtime with /v1 as base path, aimed at the port unusedPort gives; the failed
  // connection surfaces as the transport's own error type, not as an error record.
  compute::Client refused(std::make_shared<Runtime>("127.0.0.1:" + std::to_string(HttpsServer::unusedPort()), "/v1"));
  auto [ok, err] = refused.GetInstances(std::nullopt, testAuth());
  ASSERT_TRUE(err);
  EXPECT_NE(errorAs<sdk::http::TransportError>(err), nullptr) << err->message();

  // The parameter record's time-out bounds the exchange.
  server.on("GET", "/v1/instances", Reply{200, "{}", "application/json", {}, std::chrono::seconds(5)});
  compute::GetInstancesParams p;
  p.timeout = std::chrono::milliseconds(200);
  auto [ok2, err2] = clients.compute.GetInstances(p, testAuth());
  ASSERT_TRUE(err2);
  const auto* te = errorAs<sdk::http::TransportError>(err2);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(te->kind(), sdk::http::TransportError::Kind::Timeout);
}

// As these cases show, recordName lowers the first letter and writes each run of capitals as one
// capital then lower case: ACLID splits into ACL and ID, giving AclId. These are the record names
// seen in the wire texts, such as getInstancesIdNotFound.
TEST(RecordNames, InitialismsAreWrittenWithOneCapital) {
  EXPECT_EQ(detail::recordName("DeleteImagesIDTagsTagName"), "deleteImagesIdTagsTagName");
  EXPECT_EQ(detail::recordName("GetNetworkAclsNetworkACLIDRulesID"), "getNetworkAclsNetworkAclIdRulesId");
  EXPECT_EQ(detail::recordName("GetImages"), "getImages");
}

}  // namespace
}  // namespace strato::api::client
