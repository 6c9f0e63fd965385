#pragma once

#include <array>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/auth/TokenSigner.h"

namespace backend {

/// ID tokens whose signature was already checked, with their claims: every remote-function call
/// carries the same token for an hour, and its signature cannot change. Expiry is still checked
/// on every use by the caller.
class VerifiedTokenCache {
public:
    /// The claims of a token verified before; false when unknown.
    bool Find(const std::string& token, TokenClaims& claims);
    /// Remembers a token that verified.
    void Store(const std::string& token, const TokenClaims& claims);

private:
    static constexpr size_t SHARDS = 16;
    // Bounds memory; a full shard is emptied, costing one signature check per token afterwards.
    static constexpr size_t MAX_PER_SHARD = 8192;
    struct Shard {
        std::mutex Mutex;
        std::unordered_map<std::string, TokenClaims> Tokens;
    };
    Shard& ShardFor(const std::string& token);

    std::array<Shard, SHARDS> _shards;
};

}  // namespace backend
