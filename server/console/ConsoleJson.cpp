/*
 * Turns stored records into the JSON objects the console page reads, one function per kind of
 * record and none of them keeping state. Fields that may be unset go through small helpers that
 * write null, so a key is present whether or not its value is known. Lists inside a record start
 * as explicit arrays and keep the order of the record they come from.
 */
#include "server/console/ConsoleJson.h"

#include "server/console/ProfileProgress.h"

namespace backend {
namespace {

using nlohmann::json;

// Zero and negative both count as unset; a real time is at least 1.
json TimeOrNull(int64_t seconds) { return seconds > 0 ? json(seconds) : json(nullptr); }

// Unlike a time, a level of 0 is a real value; only a negative one becomes null.
json LevelOrNull(int level) { return level >= 0 ? json(level) : json(nullptr); }

}  // namespace

json ConsoleJson::Player(const PlayerSummary& player) {
    // The three wave and tier keys start as null and are overwritten only when the profile yields
    // progress, so the page finds the same keys for every player.
    json out = {{"userId", player.UserId},
                {"email", player.Email},
                {"nickname", player.Nickname},
                {"league", player.League},
                {"createdAt", TimeOrNull(player.CreatedAt)},
                {"lastSync", TimeOrNull(player.LastSync)},
                {"bestWave", nullptr},
                {"bestWaveTier", nullptr},
                {"highestTier", nullptr},
                {"powerLevel", LevelOrNull(player.PowerLevel)}};
    if (auto progress = ProfileProgress::Read(player.Profile)) {
        out["bestWave"] = progress->BestWave;
        out["bestWaveTier"] = progress->BestWaveTier;
        out["highestTier"] = progress->HighestTier;
    }
    return out;
}

json ConsoleJson::Tournament(const TournamentSummary& tournament) {
    return {{"tournamentId", tournament.TournamentId},
            {"league", tournament.League},
            {"finishTime", tournament.FinishTime},
            {"members", tournament.MemberCount},
            {"settled", tournament.Settled}};
}

// rank is the caller's current position, while finalRank comes from the record and stays null
// until it is above 0.
json ConsoleJson::Standing(const TournamentMemberRecord& member, int rank) {
    return {{"rank", rank},
            {"userId", member.UserId},
            {"nickname", member.Nickname},
            {"point", member.Point},
            {"scoredAt", TimeOrNull(member.ScoredAt)},
            {"finalRank", member.FinalRank > 0 ? json(member.FinalRank) : json(nullptr)},
            {"prizeGem", member.PrizeGem},
            {"prizePotion", member.PrizePotion},
            {"claimed", member.Claimed}};
}

json ConsoleJson::Refused(const RefusedScoreRecord& refused, const std::string& nickname) {
    return {{"userId", refused.UserId},
            {"nickname", nickname},
            {"point", refused.Point},
            {"powerLevel", LevelOrNull(refused.PowerLevel)},
            {"mostPlausible", refused.MostPlausible},
            {"refusals", refused.Refusals},
            {"firstRefusedAt", TimeOrNull(refused.FirstRefusedAt)},
            {"refusedAt", TimeOrNull(refused.RefusedAt)}};
}

json ConsoleJson::Day(const EventDay& day) {
    // Made an array up front: a default json value is null, and a day without names would then be
    // sent as null instead of [].
    json names = json::array();
    for (const auto& [name, count] : day.TopNames) names.push_back({{"name", name}, {"count", count}});
    // Day is a count of days, sent as the Unix second of its midnight UTC: day 20000 becomes
    // 1728000000.
    return {{"day", day.Day * 86400}, {"total", day.Total}, {"names", names}};
}

json ConsoleJson::Sample(const MetricsSample& sample) {
    json routes = json::array();
    for (const auto& [label, count] : sample.Routes) routes.push_back({{"route", label}, {"requests", count}});
    return {{"start", sample.Start},           {"seconds", sample.Seconds},
            {"requests", sample.Requests},     {"errors", sample.Errors},
            {"meanMillis", sample.MeanMillis}, {"p50Millis", sample.P50Millis},
            {"p99Millis", sample.P99Millis},   {"routes", routes}};
}

}  // namespace backend
