#include "server/http/HttpLimits.h"

#include "server/core/Cores.h"

namespace backend {

// Handlers mostly wait (on the database or a password hash), so a few per core keep the cores busy.
int HttpLimits::HandlerThreads() const { return WorkerThreads > 0 ? WorkerThreads : 4 * UsableCores(); }

}  // namespace backend
