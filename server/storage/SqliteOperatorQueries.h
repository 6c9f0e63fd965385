#pragma once

#include <functional>

#include "server/storage/OperatorQueries.h"
#include "server/storage/SqliteConnection.h"

namespace backend {

/// The console's questions on SQLite, each in one read transaction of the storage's readers.
class SqliteOperatorQueries : public OperatorQueries {
public:
    using Reader = std::function<bool(SqliteConnection&)>;
    /// read runs a reader on a read connection and says whether it succeeded.
    explicit SqliteOperatorQueries(std::function<bool(const Reader&)> read);

    StoreResult<std::vector<PlayerSummary>> FindPlayers(const PlayerSearch& search) override;
    StoreResult<std::vector<TournamentSummary>> ListTournaments(const TournamentListing& listing) override;
    StoreResult<std::vector<EventDay>> CountEventsByDay(int64_t since, int64_t until, int namesPerDay) override;

private:
    template <typename T>
    StoreResult<T> Answer(const std::function<bool(SqliteConnection&, T&)>& query);

    std::function<bool(const Reader&)> _read;
};

}  // namespace backend
