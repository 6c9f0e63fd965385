/*
 * Sizes the storage pool; a configured 40 stays 40, as only the default is capped.
 */
#include "server/ServerSettings.h"

#include <algorithm>

namespace backend {

int ServerSettings::DatabaseConnections() const {
    if (DatabasePoolSize > 0) return DatabasePoolSize;
    return std::min(Http.HandlerThreads(), MAX_DEFAULT_POOL);
}

}  // namespace backend
