/*
 * Spreads tokens by hash over shards with a mutex each, so calls that land in different shards do
 * not wait for each other. Find copies the claims out under the lock, so a later clear cannot
 * touch what the caller holds.
 */
#include "server/auth/VerifiedTokenCache.h"

#include <functional>

namespace backend {

VerifiedTokenCache::Shard& VerifiedTokenCache::ShardFor(const std::string& token) {
    return _shards[std::hash<std::string>{}(token) % SHARDS];
}

bool VerifiedTokenCache::Find(const std::string& token, TokenClaims& claims) {
    Shard& shard = ShardFor(token);
    std::lock_guard<std::mutex> lock(shard.Mutex);
    auto it = shard.Tokens.find(token);
    if (it == shard.Tokens.end()) return false;
    claims = it->second;
    return true;
}

void VerifiedTokenCache::Store(const std::string& token, const TokenClaims& claims) {
    Shard& shard = ShardFor(token);
    std::lock_guard<std::mutex> lock(shard.Mutex);
    if (shard.Tokens.size() >= MAX_PER_SHARD) shard.Tokens.clear();
    shard.Tokens[token] = claims;
}

}  // namespace backend
