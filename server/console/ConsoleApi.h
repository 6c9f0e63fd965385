#pragma once

#include <httplib.h>

#include "server/console/EventDayCache.h"
#include "server/console/MetricsHistory.h"
#include "server/core/Clock.h"
#include "server/storage/Storage.h"

namespace backend {

/// The console's data, as JSON, for a signed-in operator (the routes check that first). Every
/// answer is bounded: lists come in pages, with the cursor of the next page when there is one.
class ConsoleApi {
public:
    static constexpr int PLAYERS_PER_PAGE = 50;
    static constexpr int TOURNAMENTS_PER_PAGE = 20;
    static constexpr int DEFAULT_EVENT_DAYS = 14;
    static constexpr int MOST_EVENT_DAYS = 31;
    static constexpr int NAMES_PER_DAY = 8;
    /// A tournament holds at most a few dozen members, each refused at most once a row.
    static constexpr int REFUSED_PER_TOURNAMENT = 100;

    ConsoleApi(Storage& storage, const MetricsHistory& history, const Clock& clock);

    /// ?q= search text, ?after= the e-mail the previous page ended with.
    void Players(const httplib::Request& req, httplib::Response& res);
    /// ?league=0..4, ?beforeFinish= and ?beforeId= the tournament the previous page ended with.
    void Tournaments(const httplib::Request& req, httplib::Response& res);
    /// ?id= one tournament with its standings and its refused scores.
    void Tournament(const httplib::Request& req, httplib::Response& res);
    /// ?days= how many days back, today included.
    void Events(const httplib::Request& req, httplib::Response& res);
    /// The kept minutes of requests and latencies, and the minute in progress.
    void Traffic(const httplib::Request& req, httplib::Response& res);

private:
    Storage& _storage;
    const MetricsHistory& _history;
    const Clock& _clock;
    EventDayCache _eventDays;
};

}  // namespace backend
