#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/storage/StorageRecords.h"

namespace backend {

/// Recently read tournaments with their TournamentDTO text, so the standings (the most frequent
/// request by far) are not rebuilt from the database for every player. Local writes invalidate
/// their tournament; entries also expire after a short time so writes of other instances show.
class TournamentCache {
public:
    /// A cached tournament.
    struct Entry {
        std::shared_ptr<const TournamentRecord> Record;
        /// The TournamentDTO JSON text of Record.
        std::shared_ptr<const std::string> Json;
        int64_t LoadedAtMillis = 0;
    };

    /// Entries older than lifetimeMillis are ignored; 0 disables the cache.
    explicit TournamentCache(int64_t lifetimeMillis);
    /// The entry for the id when it is fresh at nowMillis.
    bool Find(const std::string& tournamentId, int64_t nowMillis, Entry& entry);
    /// A stamp to take before reading the database; Store refuses an entry read before a later
    /// Invalidate, so a slow read cannot put back what a write just replaced.
    uint64_t Stamp(const std::string& tournamentId);
    /// Stores an entry (replacing any older one) unless its shard was invalidated since stamp.
    void Store(const std::string& tournamentId, Entry entry, uint64_t stamp);
    /// Forgets the id (after a change to it).
    void Invalidate(const std::string& tournamentId);

private:
    static constexpr size_t SHARDS = 16;
    // Bounds memory: when a shard grows past this, it is simply emptied.
    static constexpr size_t MAX_PER_SHARD = 4096;
    struct Shard {
        std::mutex Mutex;
        std::unordered_map<std::string, Entry> Entries;
        uint64_t Invalidations = 0;
    };
    Shard& ShardFor(const std::string& tournamentId);

    int64_t _lifetime;
    std::array<Shard, SHARDS> _shards;
};

}  // namespace backend
