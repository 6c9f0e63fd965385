#pragma once

#include <string>

#include "server/storage/StorageRecords.h"

namespace backend {

/// What a claim found, told from the tournament as read after the claim's conditional update.
class PrizeClaim {
public:
    /// paid: the update marked this member's prize claimed just now.
    static ClaimRecord Classify(const StoreResult<TournamentRecord>& tournament, const std::string& userId, bool paid);
};

}  // namespace backend
