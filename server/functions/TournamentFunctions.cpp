/*
 * Serves the four tournament calls: reading standings, joining, submitting a score and claiming a
 * prize. Get reads through Load, which answers from the cache or fills it from storage, and a
 * write that changes a tournament drops its cached entry afterwards. Get, Join and Claim rank
 * finished tournaments on demand through SettleDue. Join and Update also demand a matching hash
 * before they touch storage.
 */
#include "server/functions/TournamentFunctions.h"

#include "server/core/IdGenerator.h"
#include "server/functions/Arguments.h"
#include "server/functions/TournamentRules.h"
#include "server/functions/TournamentSchedule.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr size_t MAX_ID_LENGTH = 64;
// Longer than the 64 digits of a real hash, so one of 65 to 128 characters is answered as a
// mismatch rather than as a bad argument.
constexpr size_t MAX_HASH_LENGTH = 128;
constexpr size_t MAX_SALT_LENGTH = 16;
constexpr int SETTLE_BATCH = 50;
// 20 characters out of 62 give about 119 random bits, which makes a clash of ids practically
// impossible.
constexpr size_t TOURNAMENT_ID_LENGTH = 20;

// Returns a pointer into tournament.Users, so the record must outlive it; Get keeps it alive
// through its cache entry.
const TournamentMemberRecord* FindMember(const TournamentRecord& tournament, const std::string& userId) {
    for (const auto& user : tournament.Users)
        if (user.UserId == userId) return &user;
    return nullptr;
}

// The player's final result as the game shows it before and after the claim.
json ResultJson(int league, const TournamentMemberRecord& member) {
    // league must be the one the tournament was played in, not member.League, which is reported
    // separately as playerLeague.
    return {{"rank", member.FinalRank},
            {"gem", member.PrizeGem},
            {"potion", member.PrizePotion},
            {"promoted", TournamentRules::IsPromoted(league, member.FinalRank, member.Point)},
            {"claimed", member.Claimed}};
}

// What only the asking player sees: the league they hold and, once settled, their result.
std::string CallerFields(const TournamentRecord& tournament, const TournamentMemberRecord& member) {
    json fields{{"playerLeague", member.League}};
    if (tournament.Settled) fields["Result"] = ResultJson(tournament.League, member);
    std::string text = fields.dump(-1, ' ', false, json::error_handler_t::replace);
    // For example {"playerLeague":2} becomes "playerLeague":2, ready to stand between other
    // members.
    return text.substr(1, text.size() - 2);  // the members without the braces
}

FunctionReply Invalid(const Arguments& args) {
    return FunctionReply::Error(FunctionStatus::InvalidArgument, args.Problem());
}
FunctionReply StorageFailed() { return FunctionReply::Error(FunctionStatus::Internal, "storage unavailable"); }

}  // namespace

// plausibility may be null, which turns the score check in Update off.
TournamentFunctions::TournamentFunctions(Storage& storage, const ScoreHash& hash, int capacity, int64_t cacheMillis,
                                         ScorePlausibility* plausibility)
    : _storage(storage), _hash(hash), _capacity(capacity), _cache(cacheMillis), _plausibility(plausibility) {}

// On false there is no entry, and status holds the reason from storage, so callers can tell a
// missing tournament from a failure.
bool TournamentFunctions::Load(const std::string& tournamentId, int64_t nowMillis, TournamentCache::Entry& entry,
                               StoreStatus& status) {
    status = StoreStatus::Ok;
    if (_cache.Find(tournamentId, nowMillis, entry)) return true;
    // Must come before the read: a score written between GetTournament and Store raises the
    // shard's count, and the old record is then not cached.
    uint64_t stamp = _cache.Stamp(tournamentId);
    auto found = _storage.GetTournament(tournamentId);
    status = found.Status;
    if (!found.Ok()) return false;
    auto record = std::make_shared<const TournamentRecord>(std::move(found.Value));
    entry = {record,
             std::make_shared<const std::string>(ToJson(*record).dump(-1, ' ', false, json::error_handler_t::replace)),
             nowMillis};
    _cache.Store(tournamentId, entry, stamp);
    return true;
}

json TournamentFunctions::ToJson(const TournamentRecord& tournament) {
    json users = json::array();
    // Ranks count the order Standings returns, from 1, so players with equal points still get
    // different ranks.
    int rank = 0;
    for (const auto& user : TournamentRules::Standings(tournament)) {
        users.push_back({{"userId", user.UserId},
                         {"nickname", user.Nickname},
                         {"point", user.Point},
                         {"badge", user.Badge},
                         {"rank", ++rank}});
    }
    return {{"users", users},
            {"league", tournament.League},
            {"finishTime", tournament.FinishTime},
            {"tournamentId", tournament.TournamentId}};
}

FunctionReply TournamentFunctions::Get(const FunctionCall& call) {
    Arguments args(call.Data);
    auto tournamentId = args.String("tournamentId", MAX_ID_LENGTH);
    if (!tournamentId) return Invalid(args);
    TournamentCache::Entry entry;
    StoreStatus status = StoreStatus::Ok;
    // A missing tournament passes through here with entry.Record empty, so later uses of the
    // record check status first.
    if (!Load(*tournamentId, call.NowMillis, entry, status) && status == StoreStatus::Failed) return StorageFailed();
    if (status == StoreStatus::Ok && entry.Record->FinishTime <= call.Now && !entry.Record->Settled) {
        // A finished tournament is ranked before anyone sees its final standings.
        if (!SettleDue(call.Now)) return StorageFailed();
        // SettleDue drops only the entries it settled itself; if another instance ranked this one
        // first, the cached record would still be unsettled.
        _cache.Invalidate(*tournamentId);
        if (!Load(*tournamentId, call.NowMillis, entry, status) && status == StoreStatus::Failed)
            return StorageFailed();
    }
    const TournamentMemberRecord* member = status == StoreStatus::Ok ? FindMember(*entry.Record, call.UserId) : nullptr;
    // An unknown tournament and one without this player give the same answer.
    if (!member) return FunctionReply::Success({{"isRemoved", true}}, "NOT_IN_TOURNAMENT");
    // Spliced as text: the standings were serialised once for everyone who asks within the lifetime.
    return FunctionReply::Raw("{\"Tournament\":" + *entry.Json + "," + CallerFields(*entry.Record, *member) +
                              R"(,"isRemoved":false,"message":"OK","serverTime":)" + std::to_string(call.Now) +
                              R"(,"success":true})");
}

FunctionReply TournamentFunctions::Join(const FunctionCall& call) {
    Arguments args(call.Data);
    auto hash = args.String("hash", MAX_HASH_LENGTH);
    auto salt = args.String("salt", MAX_SALT_LENGTH);
    if (!hash || !salt) return Invalid(args);
    // The game always sends league 1; the league that counts is the one kept here.
    if (args.Has("league") && !args.Integer("league", 0, TournamentRules::TOP_LEAGUE + 1)) return Invalid(args);
    // Joining has no score, so the hash is made with point 1.
    if (!_hash.Matches(*hash, *salt, call.UserId, 1))
        return FunctionReply::Error(FunctionStatus::PermissionDenied, "hash does not match");
    if (!TournamentSchedule::IsJoinOpen(call.Now)) return FunctionReply::Refused("JOIN_CLOSED");
    // Finished tournaments are ranked before the join; if that fails, nobody is joined.
    if (!SettleDue(call.Now)) return StorageFailed();
    JoinRequest request{call.UserId, TournamentSchedule::FinishTimeFor(call.Now), _capacity, call.Now,
                        IdGenerator::Alphanumeric(TOURNAMENT_ID_LENGTH)};
    auto joined = _storage.JoinTournament(request);
    // From here on the id is the one storage returned, not the one generated for the request.
    if (joined.Ok()) _cache.Invalidate(joined.Value);
    if (joined.Status == StoreStatus::NotFound) return FunctionReply::Error(FunctionStatus::NotFound, "no such player");
    if (!joined.Ok()) return StorageFailed();
    // Read straight from storage, so the reply does not depend on what the cache holds.
    auto tournament = _storage.GetTournament(joined.Value);
    if (!tournament.Ok()) return StorageFailed();
    return FunctionReply::Success({{"Tournament", ToJson(tournament.Value)}});
}

FunctionReply TournamentFunctions::Update(const FunctionCall& call) {
    Arguments args(call.Data);
    auto tournamentId = args.String("tournamentId", MAX_ID_LENGTH);
    auto point = args.Integer("point", 0, MAX_POINT);
    auto hash = args.String("hash", MAX_HASH_LENGTH);
    auto salt = args.String("salt", MAX_SALT_LENGTH);
    if (!tournamentId || !point || !hash || !salt) return Invalid(args);
    // The point is part of the hash, so a hash made for 500 does not match a request for 600.
    if (!_hash.Matches(*hash, *salt, call.UserId, *point))
        return FunctionReply::Error(FunctionStatus::PermissionDenied, "hash does not match");
    // Judged before storing, so a refused score never reaches SubmitScore.
    if (_plausibility) {
        auto verdict = _plausibility->Judge(call.UserId, *tournamentId, static_cast<int>(*point), call.Now);
        if (verdict == ScorePlausibility::Verdict::StorageFailed) return StorageFailed();
        if (verdict == ScorePlausibility::Verdict::Refused) return FunctionReply::Refused("SCORE_NOT_PLAUSIBLE");
    }
    auto outcome = _storage.SubmitScore(*tournamentId, call.UserId, static_cast<int>(*point), call.Now);
    if (!outcome.Ok()) return StorageFailed();
    // Only a raised score changes the standings; after the other outcomes the cached entry can
    // stay.
    if (outcome.Value == ScoreOutcome::Raised) _cache.Invalidate(*tournamentId);
    switch (outcome.Value) {
        case ScoreOutcome::Raised:
            return FunctionReply::Success(json::object(), "SCORE_STORED");
        case ScoreOutcome::Kept:
            return FunctionReply::Success(json::object(), "BEST_SCORE_KEPT");
        case ScoreOutcome::Finished:
            return FunctionReply::Refused("TOURNAMENT_FINISHED");
        case ScoreOutcome::NotMember:
            return FunctionReply::Error(FunctionStatus::PermissionDenied, "not a participant of this tournament");
        case ScoreOutcome::NotFound:
            return FunctionReply::Error(FunctionStatus::NotFound, "no such tournament");
    }
    return StorageFailed();
}

FunctionReply TournamentFunctions::Claim(const FunctionCall& call) {
    Arguments args(call.Data);
    auto tournamentId = args.String("tournamentId", MAX_ID_LENGTH);
    if (!tournamentId) return Invalid(args);
    auto claim = _storage.ClaimPrize(*tournamentId, call.UserId, call.Now);
    // A tournament still running comes here too: SettleDue does not rank it, the second claim
    // gives NotSettled again, and the player gets TOURNAMENT_RUNNING.
    if (claim.Ok() && claim.Value.Outcome == ClaimOutcome::NotSettled) {
        // Finished but not ranked yet: rank it now and claim again.
        if (!SettleDue(call.Now)) return StorageFailed();
        claim = _storage.ClaimPrize(*tournamentId, call.UserId, call.Now);
    }
    if (!claim.Ok()) return StorageFailed();
    // The cached record holds Claimed and League, which Get shows, so it must go after a claim.
    _cache.Invalidate(*tournamentId);
    const ClaimRecord& record = claim.Value;
    json fields = {{"playerLeague", record.Member.League}};
    switch (record.Outcome) {
        case ClaimOutcome::Paid:
            fields["Result"] = ResultJson(record.TournamentLeague, record.Member);
            return FunctionReply::Success(fields, "PRIZE_PAID");
        case ClaimOutcome::AlreadyClaimed:
            // Carries the result as a first claim does, so a player whose first answer was lost
            // still sees the prize.
            fields["Result"] = ResultJson(record.TournamentLeague, record.Member);
            return FunctionReply::Refused("ALREADY_CLAIMED", fields);
        case ClaimOutcome::NotSettled:
            return FunctionReply::Refused("TOURNAMENT_RUNNING", fields);
        case ClaimOutcome::NotMember:
            return FunctionReply::Error(FunctionStatus::PermissionDenied, "not a participant of this tournament");
        case ClaimOutcome::NotFound:
            return FunctionReply::Error(FunctionStatus::NotFound, "no such tournament");
    }
    return StorageFailed();
}

// Ranks due tournaments in batches of 50 until one comes back short: 120 due are read as 50, 50
// and 20. The loop relies on a settled tournament no longer being listed as due; if it stayed
// listed, a full batch would repeat forever. On a failure the ones already settled are not undone
// here, and the next call goes on with the rest.
bool TournamentFunctions::SettleDue(int64_t now) {
    for (;;) {
        auto due = _storage.DueTournaments(now, SETTLE_BATCH);
        if (!due.Ok()) return false;
        for (const auto& tournament : due.Value) {
            if (_storage.ApplySettlement(TournamentRules::Settle(tournament)) != StoreStatus::Ok) return false;
            _cache.Invalidate(tournament.TournamentId);
        }
        if (due.Value.size() < static_cast<size_t>(SETTLE_BATCH)) return true;
    }
}

}  // namespace backend
