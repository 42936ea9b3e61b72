/*
 * Compiles every MachineClient method for the server operation table.
 */
#include "clients/compute/server_client.h"

#include "clients/compute/machine_client_impl.h"

namespace strato::clients::compute {

template struct MachineClient<ServerOperations>;

}  // namespace strato::clients::compute
