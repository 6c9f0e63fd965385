/*
 * Answers the operator console's three questions by running one prepared statement each on a
 * pooled connection and copying the rows into plain structs. The methods share a pattern: the body
 * returns false before it adds a row if the query failed, so a Failed status comes with an empty
 * list. Columns are read by index, so the select lists of the console statements and the field
 * order of the structs must change together.
 */
#include "server/storage/PostgresOperatorQueries.h"

#include "server/storage/EventDays.h"
#include "server/storage/LikePattern.h"

namespace backend {

PostgresOperatorQueries::PostgresOperatorQueries(PgPool& pool) : _pool(pool) {}

StoreResult<std::vector<PlayerSummary>> PostgresOperatorQueries::FindPlayers(const PlayerSearch& search) {
    StoreResult<std::vector<PlayerSummary>> result;
    // A search text that is too long is answered as a successful search without matches, and no
    // connection is borrowed.
    if (search.Text.size() > MAX_SEARCH_LENGTH) return {StoreStatus::Ok, {}};
    bool ok = _pool.Use([&](PgConnection& db) {
        // The search text becomes a LIKE pattern but is still passed as a bound parameter.
        PgResult rows = db.Run("console_players", {search.After, LikePattern::Containing(search.Text), search.Limit});
        if (!rows.Ok()) return false;
        for (int r = 0; r < rows.Rows(); ++r)
            result.Value.push_back({rows.Text(r, 0), rows.Text(r, 1), rows.Text(r, 2), static_cast<int>(rows.Int(r, 3)),
                                    rows.Int(r, 4), rows.Int(r, 5), rows.IsNull(r, 6) ? "" : rows.Bytes(r, 6),
                                    static_cast<int>(rows.Int(r, 7))});
        return true;
    });
    result.Status = ok ? StoreStatus::Ok : StoreStatus::Failed;
    return result;
}

StoreResult<std::vector<TournamentSummary>> PostgresOperatorQueries::ListTournaments(const TournamentListing& listing) {
    StoreResult<std::vector<TournamentSummary>> result;
    bool ok = _pool.Use([&](PgConnection& db) {
        PgResult rows =
            db.Run("console_tournaments", {listing.League, listing.BeforeFinish, listing.BeforeId, listing.Limit});
        if (!rows.Ok()) return false;
        // Column 4 is read as a number and turned into a flag, so the statement must return an
        // integer there: a boolean's "t" would parse as 0.
        for (int r = 0; r < rows.Rows(); ++r)
            result.Value.push_back({rows.Text(r, 0), static_cast<int>(rows.Int(r, 1)), rows.Int(r, 2),
                                    static_cast<int>(rows.Int(r, 3)), rows.Int(r, 4) != 0});
        return true;
    });
    result.Status = ok ? StoreStatus::Ok : StoreStatus::Failed;
    return result;
}

StoreResult<std::vector<EventDay>> PostgresOperatorQueries::CountEventsByDay(int64_t since, int64_t until,
                                                                             int namesPerDay) {
    StoreResult<std::vector<EventDay>> result;
    bool ok = _pool.Use([&](PgConnection& db) {
        // The order follows the statement's parameters, not this method's: until comes last.
        PgResult rows = db.Run("console_event_days", {since, namesPerDay, until});
        if (!rows.Ok()) return false;
        // Each row is one name on one day; Add builds the list of days from them, in the order the
        // query returns.
        for (int r = 0; r < rows.Rows(); ++r)
            EventDays::Add(result.Value, rows.Int(r, 0), rows.Text(r, 1), rows.Int(r, 2), rows.Int(r, 3));
        return true;
    });
    result.Status = ok ? StoreStatus::Ok : StoreStatus::Failed;
    return result;
}

}  // namespace backend
