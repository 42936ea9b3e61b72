/*
 * Builds one JSON list answer holding `count` instance records as a single string, so benchmarks
 * can parse a body of known shape and chosen size. reference() makes one nested reference object.
 * instanceListAnswer() joins the records between a leading "first" link and a trailer carrying
 * limit, next and total_count.
 */
#pragma once
// The answer of GET /instances with a given number of full instance records,
// as the benchmarks read it.

#include <string>

namespace strato::bench {

// The id embeds 100000 + i, so kind "flavor" with index 7 gives "0717-100007-4b7a-9c1e-flavor".
// The same kind and index always yield the same reference.
inline std::string reference(const std::string& kind, int i) {
  std::string id = "0717-" + std::to_string(100000 + i) + "-4b7a-9c1e-" + kind;
  return R"({"crn":"crn:v1:bluemix:public:is:us-south:a/123456::)" + kind + ":" + id + R"(","href":"https://us-south.iaas.example.com/v1/)" +
         kind + "s/" + id + R"(","id":")" + id + R"(","name":")" + kind + "-" + std::to_string(i) + R"("})";
}

inline std::string instanceListAnswer(int count) {
  std::string s = R"({"first":{"href":"https://us-south.iaas.example.com/v1/instances?limit=)" + std::to_string(count) +
                  R"("},"instances":[)";
  for (int i = 0; i < count; ++i) {
    // A comma goes before every record but the first, which keeps the array valid JSON; a count of
    // 0 gives an empty "instances":[].
    if (i) s += ',';
    // The two network interfaces use i and i + 1, so record i's second interface has the same id
    // as record i + 1's first.
    s += R"({"boot_volume_attachment":)" + reference("volume-attachment", i) +
         R"(,"cpu":{"architecture":"amd64","cores":4,"frequency":2000},"created_at":"2019-01-29T14:58:51.123456Z","crn":"crn:v1:bluemix:public:is:us-south:a/123456::instance:)" +
         std::to_string(i) + R"(","flavor":)" + reference("flavor", i) + R"(,"generation":"gt","href":"https://us-south.iaas.example.com/v1/instances/)" +
         std::to_string(i) + R"(","id":"7d7b1e28-)" + std::to_string(i) + R"(","image":)" + reference("image", i) +
         R"(,"memory":8192,"name":"my-instance-)" + std::to_string(i) + R"(","network_interfaces":[)" + reference("network-interface", i) + "," +
         reference("network-interface", i + 1) + R"(],"profile":)" + reference("profile", i) +
         R"(,"status":"running","tags":["env:prod","team:<core>"],"type":"virtual","vpc":)" + reference("vpc", i) + "}";
  }
  // The limit stays at 50 whatever the count, while total_count and the "first" link's limit
  // follow count.
  s += R"(],"limit":50,"next":{"href":"https://us-south.iaas.example.com/v1/instances?start=x"},"total_count":)" +
       std::to_string(count) + "}";
  return s;
}

}  // namespace strato::bench
