/*
 * Answers the console's searches and listings by running one prepared select per call through the
 * read function given at construction. Each public method supplies a lambda that binds parameters
 * and collects rows, and Answer runs it and turns the outcome into a status. The SQL texts sit in
 * OperatorSql, so the bind and column numbers used here have to stay in step with them.
 */
#include "server/storage/SqliteOperatorQueries.h"

#include "server/storage/EventDays.h"
#include "server/storage/LikePattern.h"
#include "server/storage/OperatorSql.h"

namespace backend {

SqliteOperatorQueries::SqliteOperatorQueries(std::function<bool(const Reader&)> read) : _read(std::move(read)) {}

template <typename T>
StoreResult<T> SqliteOperatorQueries::Answer(const std::function<bool(SqliteConnection&, T&)>& query) {
    StoreResult<T> result;
    bool ok = _read([&](SqliteConnection& db) { return query(db, result.Value); });
    result.Status = ok ? StoreStatus::Ok : StoreStatus::Failed;
    // A step can fail after some rows were pushed, so the partial list is dropped rather than
    // passed on beside Failed.
    if (!ok) result.Value = {};
    return result;
}

StoreResult<std::vector<PlayerSummary>> SqliteOperatorQueries::FindPlayers(const PlayerSearch& search) {
    // Over-long text counts as a search without matches: an empty Ok result, with no read started.
    if (search.Text.size() > MAX_SEARCH_LENGTH) return {StoreStatus::Ok, {}};
    return Answer<std::vector<PlayerSummary>>([&](SqliteConnection& db, std::vector<PlayerSummary>& players) {
        auto select = db.Prepare(OperatorSql::SQLITE_PLAYERS);
        select.Bind(1, search.After).Bind(2, LikePattern::Containing(search.Text)).Bind(3, search.Limit);
        while (select.Step())
            players.push_back({select.Text(0), select.Text(1), select.Text(2), static_cast<int>(select.Int(3)),
                               select.Int(4), select.Int(5), select.Text(6), static_cast<int>(select.Int(7))});
        // Step returns false both at the end of the rows and on an error, so this check is what
        // tells a complete list from a cut-off one.
        return !select.Failed();
    });
}

StoreResult<std::vector<TournamentSummary>> SqliteOperatorQueries::ListTournaments(const TournamentListing& listing) {
    return Answer<std::vector<TournamentSummary>>([&](SqliteConnection& db, std::vector<TournamentSummary>& list) {
        auto select = db.Prepare(OperatorSql::SQLITE_TOURNAMENTS);
        select.Bind(1, listing.League).Bind(2, listing.BeforeFinish).Bind(3, listing.BeforeId).Bind(4, listing.Limit);
        while (select.Step())
            list.push_back({select.Text(0), static_cast<int>(select.Int(1)), select.Int(2),
                            static_cast<int>(select.Int(3)), select.Int(4) != 0});
        return !select.Failed();
    });
}

StoreResult<std::vector<EventDay>> SqliteOperatorQueries::CountEventsByDay(int64_t since, int64_t until,
                                                                           int namesPerDay) {
    return Answer<std::vector<EventDay>>([&](SqliteConnection& db, std::vector<EventDay>& days) {
        auto select = db.Prepare(OperatorSql::SQLITE_EVENT_DAYS);
        // until is bound third although it is the second argument; the numbers follow the SQL
        // text.
        select.Bind(1, since).Bind(2, namesPerDay).Bind(3, until);
        while (select.Step()) EventDays::Add(days, select.Int(0), select.Text(1), select.Int(2), select.Int(3));
        return !select.Failed();
    });
}

}  // namespace backend
