#pragma once

#include "server/storage/OperatorQueries.h"
#include "server/storage/PgPool.h"

namespace backend {

/// The console's questions on PostgreSQL, single statements on the storage's pool.
class PostgresOperatorQueries : public OperatorQueries {
public:
    explicit PostgresOperatorQueries(PgPool& pool);

    StoreResult<std::vector<PlayerSummary>> FindPlayers(const PlayerSearch& search) override;
    StoreResult<std::vector<TournamentSummary>> ListTournaments(const TournamentListing& listing) override;
    StoreResult<std::vector<EventDay>> CountEventsByDay(int64_t since, int64_t until, int namesPerDay) override;

private:
    PgPool& _pool;
};

}  // namespace backend
