#pragma once
// The decoder of the API's "application/json" answers.
//
// A success answer is read strictly: an empty body is the empty record, a
// body that is not JSON or does not fit the record is the operation's
// failure.
//
// An error answer (a declared error status or any undeclared one, whose
// record is the API error document) never fails to decode, unless it is too
// large to hold (below), and the session reads it so whatever its media
// type: when the body is empty, not JSON, of the wrong shape, or a document
// whose items say nothing (none at all, as in "null", "{}" or a record of
// the success type), the document's errors become one item with code
// "unexpected_return_value" and the whole body as its message, so the
// failure still reaches the user with what the server said and, through
// ToError, with the status.
//
// In both cases the first JSON value of the body is read and any text after
// it ignored; numbers keep their exact decimal text. A success body is read
// straight from the quick reader's events into the record
// (models::readStraight); a body that reading is not certain of goes the
// exact way, through the parsed document.
//
// What an answer decodes to (the document and the records) takes from one
// budget (json::Decoding, of json::kMaxDecodedBytes unless given): an
// answer of any status that decodes to more is refused with "the answer is
// too large to hold: ...", both ways of reading alike.

#include <cstddef>

#include "api/client/runtime.h"
#include "base/json.h"

namespace strato::session {

// Which JSON readers the decoder uses. The quick reader (and the straight
// reading of its events) leaves every text it cannot read exactly as the
// exact reader would to that reader, so both choices decode every answer
// alike; ExactOnly is there to check that.
enum class JSONReaders { QuickFirst, ExactOnly };

api::client::Consumer vortaJSONConsumer(JSONReaders readers = JSONReaders::QuickFirst,
                                        std::size_t limit = json::kMaxDecodedBytes);

}  // namespace strato::session
