#pragma once
// API answers the network command tests serve, and the texts that recur in
// their expected output.

#include <string>

#include "tests/support/command_text.h"

namespace strato::test::network {

// Far enough back that the relative time reads the same on any day.
#define STRATO_LONG_AGO "1980-01-02T03:04:05.000Z"

using ::strato::test::dotRefusal;
using ::strato::test::kEmptyRefused;
using ::strato::test::underAccount;

// An API error document with one item, answered with status 404.
inline const std::string kNotFoundDocument =
    R"({"errors":[{"code":"not_found","message":"Resource not found","target":{"name":"id","type":"parameter"}}],"trace":"t-1"})";

// The API error table that FailGotError prints for kNotFoundDocument.
inline const std::string kNotFoundTable =
    "FAILED\n"
    "               \n"
    "Message     Resource not found   \n"
    "Code        not_found   \n"
    "Refer to       \n"
    "Caused by   id   \n"
    "Of type     parameter   \n"
    "               \n"
    "Trace ID    t-1   \n";


}  // namespace strato::test::network
