// The session behind every API command.
#include "plugin/commands/frame.h"
#include "plugin/utils/settings.h"
#include "session/session.h"

namespace strato::plugin::commands::frame {

std::pair<std::shared_ptr<session::Session>, Error> openSession(const Call& in) {
  // The host first: a renewal of the login is a request too.
  auto [endpoint, unusable] = utils::UsableEndpoint();
  if (unusable) return {nullptr, utils::FailGotError(unusable, in.ui)};
  auto [token, err] = utils::GetTokens(in.context);
  if (err) return {nullptr, utils::FailGotError(err, in.ui)};
  auto [s, failure] = session::New(token, endpoint, utils::GetDebug(in.context));
  if (failure) return {nullptr, utils::FailGotError(failure, in.ui)};
  return {s, nullptr};
}

}  // namespace strato::plugin::commands::frame
