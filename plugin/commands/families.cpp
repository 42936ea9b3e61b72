// The command handler families that can run. Each family registers its
// handler type and methods once; the action table binds command names to
// them by family and method name.
#include "plugin/commands/actions.h"
#include "plugin/commands/storage/volumes.h"

namespace strato::plugin::commands {

const std::vector<Family>& families() {
  static const std::vector<Family> registered = {
      // One registration per family, e.g.:
      // family<compute::Images>("Images", {{"List", &compute::Images::List}, {"Get", &compute::Images::Get}}),
      storage::volumesFamily(),
  };
  return registered;
}

}  // namespace strato::plugin::commands
