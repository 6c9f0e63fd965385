/*
 * Decides whether a reported tournament score could have been reached, trying the cheapest answer
 * first. A score within the lowest ceiling passes without a storage read; otherwise the player's
 * stored power level picks the ceiling from the table. A score above that is counted, recorded and
 * refused, while a failed read gets its own verdict instead of a refusal.
 */
#include "server/plausibility/ScorePlausibility.h"

#include "server/http/Metrics.h"
#include "server/storage/Storage.h"

namespace backend {
namespace {

constexpr int NO_PROFILE = -1;
constexpr int NEW_PROFILE_POWER = 0;

}  // namespace

ScorePlausibility::ScorePlausibility(Storage& storage, WaveCeilings ceilings, Metrics& metrics)
    : _storage(storage),
      _ceilings(std::move(ceilings)),
      _metrics(metrics),
      _refusedCounter(
          metrics.AddCounter("ringfort_refused_scores_total",
                             "Tournament scores refused as beyond what the player's synced profile could reach.")) {}

ScorePlausibility::Verdict ScorePlausibility::Judge(const std::string& userId, const std::string& tournamentId,
                                                    int point, int64_t now) {
    // Most reports are within anyone's reach, and cost no look at the profile.
    auto everyone = _ceilings.AcceptedFromEveryone();
    if (!everyone || point <= *everyone) return Verdict::Plausible;
    auto power = _storage.GetPowerLevel(userId);
    if (power.Status == StoreStatus::Failed) return Verdict::StorageFailed;
    if (power.Ok() && power.Value < 0) return Verdict::Plausible;  // not rated yet
    int level = power.Ok() ? power.Value : NEW_PROFILE_POWER;
    auto most = _ceilings.MostPlausible(level);
    if (!most || point <= *most) return Verdict::Plausible;
    _metrics.Increment(_refusedCounter);
    // A missing profile is recorded as -1, which keeps it distinct from a profile rated 0, though
    // both are judged at level 0.
    RefusedScoreRecord refused{userId, tournamentId, point, power.Ok() ? level : NO_PROFILE, *most, 1, now, now};
    // The refusal stands even when it could not be kept.
    _storage.RecordRefusedScore(refused);
    return Verdict::Refused;
}

}  // namespace backend
