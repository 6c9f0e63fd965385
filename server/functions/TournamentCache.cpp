/*
 * Spreads entries over shards by the hash of the id, each with its own mutex, so requests for
 * different tournaments seldom wait for each other. A loader calls Find, on a miss Stamp, then
 * reads the database and calls Store with that stamp.
 */
#include "server/functions/TournamentCache.h"

#include <functional>

namespace backend {

TournamentCache::TournamentCache(int64_t lifetimeMillis) : _lifetime(lifetimeMillis) {}

TournamentCache::Shard& TournamentCache::ShardFor(const std::string& tournamentId) {
    return _shards[std::hash<std::string>{}(tournamentId) % SHARDS];
}

bool TournamentCache::Find(const std::string& tournamentId, int64_t nowMillis, Entry& entry) {
    if (_lifetime <= 0) return false;
    Shard& shard = ShardFor(tournamentId);
    std::lock_guard<std::mutex> lock(shard.Mutex);
    auto it = shard.Entries.find(tournamentId);
    if (it == shard.Entries.end()) return false;
    int64_t age = nowMillis - it->second.LoadedAtMillis;
    // A negative age, from a clock set back or a request with an earlier time, counts as stale.
    // With a lifetime of 1000, age 999 is fresh and 1000 is not.
    if (age < 0 || age >= _lifetime) return false;
    entry = it->second;
    return true;
}

uint64_t TournamentCache::Stamp(const std::string& tournamentId) {
    Shard& shard = ShardFor(tournamentId);
    std::lock_guard<std::mutex> lock(shard.Mutex);
    return shard.Invalidations;
}

void TournamentCache::Store(const std::string& tournamentId, Entry entry, uint64_t stamp) {
    if (_lifetime <= 0) return;
    Shard& shard = ShardFor(tournamentId);
    std::lock_guard<std::mutex> lock(shard.Mutex);
    if (shard.Invalidations != stamp) return;
    if (shard.Entries.size() >= MAX_PER_SHARD) shard.Entries.clear();
    shard.Entries[tournamentId] = std::move(entry);
}

void TournamentCache::Invalidate(const std::string& tournamentId) {
    Shard& shard = ShardFor(tournamentId);
    std::lock_guard<std::mutex> lock(shard.Mutex);
    // Counted even when no entry exists, as a read may be under way. The count is per shard, so a
    // load of another id in it may go uncached once.
    ++shard.Invalidations;
    shard.Entries.erase(tournamentId);
}

}  // namespace backend
