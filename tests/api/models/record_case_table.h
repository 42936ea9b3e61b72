#pragma once
// A table-driven check of records: each case reads a JSON text into a fresh
// record of one type, writes it back, and validates it. The validation result
// is summarised as a nested structure: a composite as "[...]" of its entries,
// a single failure as name/code, so member order, nesting and naming are all
// visible in one string.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "api/models/engine.h"
#include "tests/api/models/compute_cases.h"

namespace strato::api::models::record_cases {

// The zero date-time as every record writes an unset "created_at".
inline constexpr std::string_view kZeroTime = "0001-01-01T00:00:00.000Z";

inline std::string describeFailure(const Error& e) { return testing::describe(e, testing::Detail::Brief); }

struct RecordOutcome {
  bool readFailed = false;
  std::string written;
  std::string failures;
};

// Reads a record or a named list, writes it back and runs its own Validate.
template <class T>
RecordOutcome readWriteValidate(std::string_view input) {
  T record{};
  RecordOutcome out;
  out.readFailed = static_cast<bool>(fromJSON(record, input));
  out.written = toJSON(record);
  out.failures = describeFailure(record.Validate());
  return out;
}

struct RecordCase {
  const char* name;
  RecordOutcome (*run)(std::string_view);
  const char* input;
  // The record written back; nullptr: the same text as the input.
  const char* written;
  // The summary of Validate; "" for success.
  const char* failures;
  bool readFails = false;
};

inline void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

inline std::string caseName(const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; }

class RecordTable : public ::testing::TestWithParam<RecordCase> {
 protected:
  void check() const {
    const RecordCase& c = GetParam();
    RecordOutcome got = c.run(c.input);
    EXPECT_EQ(got.readFailed, c.readFails) << "read of " << c.input;
    EXPECT_EQ(got.written, c.written ? std::string(c.written) : std::string(c.input));
    EXPECT_EQ(got.failures, c.failures);
  }
};

}  // namespace strato::api::models::record_cases
