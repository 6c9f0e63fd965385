/*
 * Works out a claim's outcome from the tournament's state and from whether the update changed a
 * row, without touching the database.
 */
#include "server/storage/PrizeClaim.h"

namespace backend {

ClaimRecord PrizeClaim::Classify(const StoreResult<TournamentRecord>& tournament, const std::string& userId,
                                 bool paid) {
    ClaimRecord claim;
    if (!tournament.Ok()) return claim;  // NotFound
    claim.TournamentLeague = tournament.Value.League;
    // Stands unless the loop finds the user. The settled test comes before paid, so an unsettled
    // tournament is not mistaken for a prize already claimed.
    claim.Outcome = ClaimOutcome::NotMember;
    for (const auto& member : tournament.Value.Users) {
        if (member.UserId != userId) continue;
        claim.Member = member;
        if (!tournament.Value.Settled)
            claim.Outcome = ClaimOutcome::NotSettled;
        else
            claim.Outcome = paid ? ClaimOutcome::Paid : ClaimOutcome::AlreadyClaimed;
    }
    return claim;
}

}  // namespace backend
