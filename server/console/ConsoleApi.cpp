/*
 * Answers the console's requests in JSON. Each handler checks its query parameters first (400 when
 * bad), then asks the storage, the day cache or the metrics history, and turns the records into
 * JSON through ConsoleJson. Lists are fetched with one row more than a page holds; that row is not
 * shown but tells whether to send a cursor for the next page.
 */
#include "server/console/ConsoleApi.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "server/console/ConsoleJson.h"
#include "server/console/ConsoleHeaders.h"
#include "server/functions/TournamentRules.h"
#include "server/http/HttpReply.h"

namespace backend {
namespace {

using nlohmann::json;

// Longest cursor or id taken from the query: e-mails are at most 254 characters, ids far less.
constexpr size_t MAX_PARAMETER = 256;

// Answers and refusals both go through here, so the console's headers are on each of them.
void Reply(httplib::Response& res, int status, const json& body) {
    HttpReply::Json(res, status, body);
    ConsoleHeaders::Apply(res);
}

void Refuse(httplib::Response& res, int status, const char* message) { Reply(res, status, {{"error", message}}); }

// Left at 500 so the route layer can tell a busy or lost database (503) from other trouble.
void DatabaseFailed(httplib::Response& res) { Refuse(res, 500, "DATABASE_FAILED"); }

std::optional<long long> Integer(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: from_chars stops quietly at the first other character, so
    // "12x" would otherwise read as 12. Empty text and values too large for long long are refused
    // as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A query parameter, or fallback when absent; nullopt when present but too long.
std::optional<std::string> Parameter(const httplib::Request& req, const char* name, std::string fallback = "") {
    if (!req.has_param(name)) return fallback;
    std::string value = req.get_param_value(name);
    if (value.size() > MAX_PARAMETER) return std::nullopt;
    return value;
}

// An integer parameter within [low, high], or fallback when absent; nullopt when malformed.
std::optional<long long> Number(const httplib::Request& req, const char* name, long long low, long long high,
                                long long fallback) {
    if (!req.has_param(name)) return fallback;
    auto value = Integer(req.get_param_value(name));
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace

// The lambda captures a reference parameter, so it refers to the Storage itself and stays valid
// after the constructor returns. The storage, history and clock must all outlive this object.
ConsoleApi::ConsoleApi(Storage& storage, const MetricsHistory& history, const Clock& clock)
    : _storage(storage), _history(history), _clock(clock), _eventDays([&storage](int64_t since, int64_t until) {
          return storage.Operator().CountEventsByDay(since, until, NAMES_PER_DAY);
      }) {}

void ConsoleApi::Players(const httplib::Request& req, httplib::Response& res) {
    auto text = Parameter(req, "q");
    auto after = Parameter(req, "after");
    // The search text has its own length limit on top of the one in Parameter.
    if (!text || !after || text->size() > OperatorQueries::MAX_SEARCH_LENGTH)
        return Refuse(res, 400, "PARAMETER_TOO_LONG");
    // One more than a page, to know whether another follows.
    auto found = _storage.Operator().FindPlayers({*text, *after, PLAYERS_PER_PAGE + 1});
    if (!found.Ok()) return DatabaseFailed(res);
    // Made an array explicitly, so that no matches give [] rather than null.
    json players = json::array();
    for (size_t i = 0; i < found.Value.size() && i < PLAYERS_PER_PAGE; ++i)
        players.push_back(ConsoleJson::Player(found.Value[i]));
    bool more = found.Value.size() > PLAYERS_PER_PAGE;
    // The cursor is the last player shown, not the extra one. With 51 found, index 49 ends this
    // page and index 50 only proves that there is more; using its e-mail would skip that player.
    json next = more ? json(found.Value[PLAYERS_PER_PAGE - 1].Email) : json(nullptr);
    Reply(res, 200, {{"players", players}, {"next", next}});
}

void ConsoleApi::Tournaments(const httplib::Request& req, httplib::Response& res) {
    auto league = Number(req, "league", 0, TournamentRules::TOP_LEAGUE, 0);
    auto beforeFinish = Number(req, "beforeFinish", 0, INT64_MAX, 0);
    auto beforeId = Parameter(req, "beforeId");
    // Number and Parameter give nullopt only for bad input; an absent parameter has its fallback
    // by now, so a request without any is valid and lists league 0.
    if (!league || !beforeFinish || !beforeId) return Refuse(res, 400, "BAD_PARAMETER");
    auto found = _storage.Operator().ListTournaments(
        {static_cast<int>(*league), *beforeFinish, *beforeId, TOURNAMENTS_PER_PAGE + 1});
    if (!found.Ok()) return DatabaseFailed(res);
    json tournaments = json::array();
    for (size_t i = 0; i < found.Value.size() && i < TOURNAMENTS_PER_PAGE; ++i)
        tournaments.push_back(ConsoleJson::Tournament(found.Value[i]));
    json next = nullptr;
    if (found.Value.size() > TOURNAMENTS_PER_PAGE) {
        const auto& last = found.Value[TOURNAMENTS_PER_PAGE - 1];
        // The cursor needs both parts, as the finish time alone cannot tell apart tournaments that
        // end together.
        next = {{"beforeFinish", last.FinishTime}, {"beforeId", last.TournamentId}};
    }
    Reply(res, 200, {{"league", *league}, {"tournaments", tournaments}, {"next", next}});
}

void ConsoleApi::Tournament(const httplib::Request& req, httplib::Response& res) {
    auto id = Parameter(req, "id");
    if (!id || id->empty()) return Refuse(res, 400, "BAD_PARAMETER");
    auto found = _storage.GetTournament(*id);
    // An unknown id is the caller's mistake and gets 404, apart from the database failures below.
    if (found.Status == StoreStatus::NotFound) return Refuse(res, 404, "NOT_FOUND");
    if (!found.Ok()) return DatabaseFailed(res);
    auto refusedScores = _storage.RefusedScores(*id, REFUSED_PER_TOURNAMENT);
    if (!refusedScores.Ok()) return DatabaseFailed(res);
    const TournamentRecord& tournament = found.Value;
    json standings = json::array();
    int rank = 0;
    // Filled while the standings are built, so that the refused scores below can show a nickname
    // next to the user id.
    std::map<std::string, std::string> nicknames;
    for (const auto& member : TournamentRules::Standings(tournament)) {
        // Ranks simply follow the order of Standings, starting at 1; members with equal results
        // still get different ranks.
        standings.push_back(ConsoleJson::Standing(member, ++rank));
        nicknames[member.UserId] = member.Nickname;
    }
    json refused = json::array();
    // operator[] yields an empty nickname for a user who is not in the standings.
    for (const auto& score : refusedScores.Value)
        refused.push_back(ConsoleJson::Refused(score, nicknames[score.UserId]));
    json head = {{"tournamentId", tournament.TournamentId},
                 {"league", tournament.League},
                 {"finishTime", tournament.FinishTime},
                 {"members", tournament.Users.size()},
                 {"settled", tournament.Settled}};
    Reply(res, 200, {{"tournament", head}, {"standings", standings}, {"refused", refused}});
}

void ConsoleApi::Events(const httplib::Request& req, httplib::Response& res) {
    auto days = Number(req, "days", 1, MOST_EVENT_DAYS, DEFAULT_EVENT_DAYS);
    if (!days) return Refuse(res, 400, "BAD_PARAMETER");
    int64_t now = _clock.NowSeconds();
    // Days are whole blocks of 86400 seconds on the server's clock, without regard to the
    // operator's time zone.
    int64_t today = now / 86400;
    // Today counts as one of the days, hence the + 1. With 14 days and today being day 20000, the
    // first is day 19987, and the answer's since is 19987 * 86400 = 1726876800.
    auto found = _eventDays.Days(today - *days + 1, now);
    if (!found) return DatabaseFailed(res);
    json list = json::array();
    for (const auto& day : *found) list.push_back(ConsoleJson::Day(day));
    Reply(res, 200, {{"days", list}, {"since", (today - *days + 1) * 86400}});
}

// Reads only the history in memory, so it has no database failure to report. The minute in
// progress is sent apart from the closed ones, because its numbers can still change.
void ConsoleApi::Traffic(const httplib::Request&, httplib::Response& res) {
    json minutes = json::array();
    for (const auto& sample : _history.Closed()) minutes.push_back(ConsoleJson::Sample(sample));
    Reply(res, 200, {{"minutes", minutes}, {"current", ConsoleJson::Sample(_history.InProgress(_clock.NowSeconds()))}});
}

}  // namespace backend
