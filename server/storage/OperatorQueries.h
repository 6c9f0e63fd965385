#pragma once

#include <string>
#include <vector>

#include "server/storage/OperatorRecords.h"
#include "server/storage/StorageRecords.h"

namespace backend {

/// The read-only questions of the operator console, one implementation per database. Every value
/// is a bound parameter, and every answer is bounded by its limit.
class OperatorQueries {
public:
    /// Longest search text accepted; longer ones answer nothing.
    static constexpr size_t MAX_SEARCH_LENGTH = 100;

    virtual ~OperatorQueries() = default;

    /// Players matching the search (case-insensitive, the text taken literally: % and _ match
    /// themselves), at most search.Limit.
    virtual StoreResult<std::vector<PlayerSummary>> FindPlayers(const PlayerSearch& search) = 0;
    /// Tournaments of one league, latest finish first, at most listing.Limit.
    virtual StoreResult<std::vector<TournamentSummary>> ListTournaments(const TournamentListing& listing) = 0;
    /// Events per UTC day received at or after since and before until, latest day first, with
    /// each day's namesPerDay most frequent names.
    virtual StoreResult<std::vector<EventDay>> CountEventsByDay(int64_t since, int64_t until, int namesPerDay) = 0;
};

}  // namespace backend
