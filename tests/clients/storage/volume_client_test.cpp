// The volume service client against the loopback HTTPS server: the one
// request each method makes (what is sent and what is left out) and what it
// hands back, the item list of a list or the converted failure.

#include "clients/storage/volume_client.h"

#include <gtest/gtest.h>

#include <functional>

#include "errors/vorta_error.h"
#include "session/session.h"
#include "tests/support/https_server.h"

namespace strato::clients::storage {
namespace {

using test::HttpsServer;
using test::Reply;

// What a method gave, as text: "ok" and the payload's own JSON, or the
// failure's kind and text.
std::string shown(const Error& e) {
  // A null Error means success; otherwise the prefix separates a VortaError, an answer from the
  // API, from any other failure, such as a refused path parameter, which shows as "error ...".
  if (!e) return "ok";
  return std::string(errorAs<errors::VortaError>(e) ? "api " : "error ") + e->message();
}
// For a result pair the failure wins; on success the payload goes through toJSON, which in these
// rows adds created_at with the zero time even when the server sent none, and renders a list as a
// JSON array of its items.
template <class T>
std::string shown(const std::pair<T, Error>& r) {
  if (r.second) return shown(r.second);
  return "ok " + api::models::toJSON(r.first);
}

// One row: the client call to make, the canned reply, the request that must reach the server, and
// the result as shown text.
struct Case {
  std::string name;
  // Returns the text from shown, so calls with different result types fit in one vector of rows.
  std::function<std::string(const VolumeClient&)> call;
  Reply reply;
  std::string method;
  std::string target;  // as sent, under /v1
  std::string body;    // as sent; "" for none
  std::string result;
};

// An API error document; a 404 answered with it comes back as "api " followed by this same JSON,
// because the converted error's message is the document's text.
const char* const kDocument = R"({"errors":[{"code":"not_found","message":"gone"}],"trace":"t-1"})";
const char* const kVolume = R"({"id":"v-1","name":"disk","auto_delete":false})";
const char* const kSnapshot = R"({"id":"s-1","name":"snap"})";

class VolumeClientTest : public ::testing::Test {
 protected:
  // Runs once for the suite, before any session is made against the loopback server.
  static void SetUpTestSuite() { HttpsServer::trustTestCa(); }

  // One session and one client serve all rows. For each row the handler is registered and the
  // request log is cleared, so the row sees only its own request.
  void check(const std::vector<Case>& cases) {
    auto [session, err] = session::New("tok-1", server.hostPort(), false);
    ASSERT_EQ(err, nullptr);
    VolumeClient client{session};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Handlers are keyed by path alone, so the query is cut off here; the full target, query
      // included, is still compared below.
      std::string path = c.target.substr(0, c.target.find('?'));
      server.on(c.method, path, c.reply);
      server.clearRequests();
      testing::internal::CaptureStdout();
      EXPECT_EQ(c.call(client), c.result);
      // Nothing is written on the way: no failure text, no "<nil>".
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
      auto got = server.requests();
      // Each call must make exactly one request: no retry and no extra lookup.
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(got[0].method, c.method);
      EXPECT_EQ(got[0].target, c.target);
      EXPECT_EQ(got[0].body, c.body);
      // Every request carries the session's token, the first argument of session::New.
      EXPECT_EQ(got[0].header("X-Auth-Token"), "tok-1");
    }
  }

  HttpsServer server;
};

TEST_F(VolumeClientTest, Volumes) {
  // The expected body for requests that send none.
  const std::string none = "";
  // List rows show that limit=50 is always sent, and that the filters resource_group.id, tag and
  // zone.name are added after it in key order. For update, std::nullopt leaves auto_delete out of
  // the body, while false is sent as false.
  check({
      {"list sends only the page size", [](const VolumeClient& c) { return shown(c.List()); },
       Reply{200, R"({"volumes":[{"id":"v-1"},{"id":"v-2"}],"limit":50,"total_count":2})"}, "GET",
       "/v1/volumes?limit=50", none, R"(ok [{"created_at":"0001-01-01T00:00:00.000Z","id":"v-1"},)"
                                      R"({"created_at":"0001-01-01T00:00:00.000Z","id":"v-2"}])"},
      {"list with every filter",
       [](const VolumeClient& c) { return shown(c.ListWithFilter("t1", "zone-1", "rg1")); },
       Reply{200, R"({"volumes":[]})"}, "GET", "/v1/volumes?limit=50&resource_group.id=rg1&tag=t1&zone.name=zone-1",
       none, "ok []"},
      {"get", [](const VolumeClient& c) { return shown(c.Get("v-1")); },
       Reply{200, R"({"id":"v-1","volume_attachments":[{"id":"a-1","server":{"id":"s-1"}}]})"}, "GET",
       "/v1/volumes/v-1", none,
       R"(ok {"created_at":"0001-01-01T00:00:00.000Z","id":"v-1","volume_attachments":[{"id":"a-1","server":{"id":"s-1"}}]})"},
      {"get answered 404", [](const VolumeClient& c) { return shown(c.Get("v-9")); }, Reply{404, kDocument}, "GET",
       "/v1/volumes/v-9", none, std::string("api ") + kDocument},
      {"create with the least: auto_delete false is still sent",
       [](const VolumeClient& c) {
         // Empty strings, zeros and an empty tag list are all left out of the body, but
         // auto_delete is sent even when it is false.
         return shown(c.Create("", 0, 0, false, "", "", "", "", {}, "", "", ""));
       },
       Reply{201, kVolume}, "POST", "/v1/volumes", R"({"auto_delete":false})",
       R"(ok {"auto_delete":false,"created_at":"0001-01-01T00:00:00.000Z","id":"v-1","name":"disk"})"},
      {"create with a name, capacity, type, billing term and zone",
       [](const VolumeClient& c) {
         // Only the given arguments appear in the body; the zone becomes an object holding its
         // name, and the body's keys come out sorted.
         return shown(c.Create("disk", 100, 0, false, "", "data", "hourly", "", {}, "", "z1", ""));
       },
       Reply{201, kVolume}, "POST", "/v1/volumes",
       R"({"auto_delete":false,"billing_term":"hourly","capacity":100,"name":"disk","type":"data","zone":{"name":"z1"}})",
       R"(ok {"auto_delete":false,"created_at":"0001-01-01T00:00:00.000Z","id":"v-1","name":"disk"})"},
      {"create with everything, negative capacity sent as it is",
       [](const VolumeClient& c) {
         // A negative capacity is passed through unchecked. The encryption key, profile, resource
         // group and source snapshot each become nested objects, and the tags become an array.
         return shown(c.Create("disk", -5, 1000, true, "crn:k", "boot", "monthly", "rg1", {"a", "b"}, "gp", "z1",
                               "s-1"));
       },
       Reply{201, kVolume}, "POST", "/v1/volumes",
       R"({"auto_delete":true,"billing_term":"monthly","capacity":-5,"encryption_key":{"crn":"crn:k"},"iops":1000,)"
       R"("name":"disk","profile":{"name":"gp"},"resource_group":{"id":"rg1"},"source_snapshot":{"id":"s-1"},)"
       R"("tags":["a","b"],"type":"boot","zone":{"name":"z1"}})",
       R"(ok {"auto_delete":false,"created_at":"0001-01-01T00:00:00.000Z","id":"v-1","name":"disk"})"},
      {"update with nothing sends {}",
       [](const VolumeClient& c) { return shown(c.Update("v-1", "", 0, 0, std::nullopt, "")); }, Reply{200, kVolume},
       "PATCH", "/v1/volumes/v-1", "{}",
       R"(ok {"auto_delete":false,"created_at":"0001-01-01T00:00:00.000Z","id":"v-1","name":"disk"})"},
      {"update turning auto-delete off sends false",
       [](const VolumeClient& c) { return shown(c.Update("v-1", "", 0, 0, false, "")); }, Reply{200, kVolume},
       "PATCH", "/v1/volumes/v-1", R"({"auto_delete":false})",
       R"(ok {"auto_delete":false,"created_at":"0001-01-01T00:00:00.000Z","id":"v-1","name":"disk"})"},
      {"update with everything",
       [](const VolumeClient& c) { return shown(c.Update("v-1", "new", 20, 10000, true, "gp")); },
       Reply{200, kVolume}, "PATCH", "/v1/volumes/v-1",
       R"({"auto_delete":true,"capacity":20,"iops":10000,"name":"new","profile":{"name":"gp"}})",
       R"(ok {"auto_delete":false,"created_at":"0001-01-01T00:00:00.000Z","id":"v-1","name":"disk"})"},
      {"delete", [](const VolumeClient& c) { return shown(c.Delete("v-1")); }, Reply{204, ""}, "DELETE",
       "/v1/volumes/v-1", none, "ok"},
      {"delete answered 404", [](const VolumeClient& c) { return shown(c.Delete("v-1")); }, Reply{404, kDocument},
       "DELETE", "/v1/volumes/v-1", none, std::string("api ") + kDocument},
      {"identifiers are one escaped segment", [](const VolumeClient& c) { return shown(c.Delete("a/b c")); },
       Reply{204, ""}, "DELETE", "/v1/volumes/a%2Fb%20c", none, "ok"},
  });
}

// Snapshots live below their volume, so every path carries the volume id. A 500 whose body is not
// JSON still becomes an API error: the body becomes the message of an unexpected_return_value item
// whose target names the status.
TEST_F(VolumeClientTest, Snapshots) {
  const std::string none = "";
  // substr(3) strips the "ok " prefix, so the list expectation can wrap the same object in
  // brackets.
  const std::string snapshot = R"(ok {"created_at":"0001-01-01T00:00:00.000Z","id":"s-1","name":"snap"})";
  check({
      {"list sends no query at all", [](const VolumeClient& c) { return shown(c.ListSnapshots("v-1")); },
       Reply{200, R"({"snapshots":[{"id":"s-1","name":"snap"}]})"}, "GET", "/v1/volumes/v-1/snapshots", none,
       "ok [" + snapshot.substr(3) + "]"},
      {"list with both filters",
       [](const VolumeClient& c) { return shown(c.ListSnapshotsWithFilter("v-1", "rg1", "t1")); },
       Reply{200, R"({"snapshots":[]})"}, "GET", "/v1/volumes/v-1/snapshots?resource_group.id=rg1&tag=t1", none,
       "ok []"},
      {"list answered 500 without a document",
       [](const VolumeClient& c) { return shown(c.ListSnapshots("v-1")); }, Reply{500, "boom"}, "GET",
       "/v1/volumes/v-1/snapshots", none,
       R"(api {"errors":[{"code":"unexpected_return_value","message":"boom","target":{"name":"500","type":"http_code"}}]})"},
      {"get", [](const VolumeClient& c) { return shown(c.GetSnapshot("v-1", "s-1")); }, Reply{200, kSnapshot}, "GET",
       "/v1/volumes/v-1/snapshots/s-1", none, snapshot},
      {"create with a name, a group and tags",
       [](const VolumeClient& c) { return shown(c.CreateSnapshot("v-1", "snap", "rg1", {"t"})); },
       Reply{201, kSnapshot}, "POST", "/v1/volumes/v-1/snapshots",
       R"({"name":"snap","resource_group":{"id":"rg1"},"tags":["t"]})", snapshot},
      {"create with nothing", [](const VolumeClient& c) { return shown(c.CreateSnapshot("v-1", "", "", {})); },
       Reply{201, kSnapshot}, "POST", "/v1/volumes/v-1/snapshots", "{}", snapshot},
      {"rename", [](const VolumeClient& c) { return shown(c.UpdateSnapshot("v-1", "s-1", "snap")); },
       Reply{200, kSnapshot}, "PATCH", "/v1/volumes/v-1/snapshots/s-1", R"({"name":"snap"})", snapshot},
      {"rename to nothing sends {}", [](const VolumeClient& c) { return shown(c.UpdateSnapshot("v-1", "s-1", "")); },
       Reply{200, kSnapshot}, "PATCH", "/v1/volumes/v-1/snapshots/s-1", "{}", snapshot},
      {"delete", [](const VolumeClient& c) { return shown(c.DeleteSnapshot("v-1", "s-1")); }, Reply{204, ""},
       "DELETE", "/v1/volumes/v-1/snapshots/s-1", none, "ok"},
      {"delete answered 404", [](const VolumeClient& c) { return shown(c.DeleteSnapshot("v-1", "s-1")); },
       Reply{404, kDocument}, "DELETE", "/v1/volumes/v-1/snapshots/s-1", none, std::string("api ") + kDocument},
  });
}

// A dot segment would name another resource once a path is normalised: the
// request is refused before it is sent.
TEST_F(VolumeClientTest, DotIdentifiersAreRefusedBeforeSending) {
  // Each dot identifier is refused with the name of its parameter (id or volume_id), and the
  // server's empty log shows that no request was sent.
  auto [session, err] = session::New("tok-1", server.hostPort(), false);
  ASSERT_EQ(err, nullptr);
  VolumeClient client{session};
  EXPECT_EQ(shown(client.Delete("..")),
            R"(error invalid value for path parameter "id": ".." cannot name a resource)");
  EXPECT_EQ(shown(client.GetSnapshot(".", "s-1")),
            R"(error invalid value for path parameter "volume_id": "." cannot name a resource)");
  EXPECT_EQ(shown(client.UpdateSnapshot("v-1", "..", "x")),
            R"(error invalid value for path parameter "id": ".." cannot name a resource)");
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace strato::clients::storage
