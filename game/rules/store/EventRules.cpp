/*
 * Applies event progress straight to the User through EventProfile, a bundle of references that
 * lets the same code serve the boss and the dungeon. UpdateOccurrence has to run before a new
 * occurrence's first RecordRun, since the recorded levels decide which rows still pay. Payouts are
 * only returned; adding them to the player's balance is left to the caller.
 */
#include "game/rules/store/EventRules.h"

#include "game/rules/profile/User.h"

#include <algorithm>

namespace ringfort {

EventProfile EventProfile::Of(User& user, EventTypeEnum type) {
    // The initializers follow the member order of EventProfile, and the members refer into user,
    // so the result must not outlive it.
    if (type == EventTypeEnum::Boss)
        return {user.LastJoinedEventBossId, user.EventBossLevel,         user.HasEventBossFreeJoin,
                user.HighestEventBossTier,  user.HighestEventBossLevels, user.IsBossEventUnlocked};
    return {user.LastJoinedEventDungeonId, user.EventDungeonLevel,         user.HasEventDungeonFreeJoin,
            user.HighestEventDungeonTier,  user.HighestEventDungeonLevels, user.IsDungeonEventUnlocked};
}

bool EventRules::UpdateOccurrence(User& user, EventTypeEnum type, const std::string& occurrenceId) {
    if (occurrenceId.empty()) return false;
    EventProfile event = EventProfile::Of(user, type);
    if (event.LastJoinedId == occurrenceId) return false;
    event.LastJoinedId = occurrenceId;
    event.Level = 0;
    event.FreeJoin = true;
    event.Tier = 1;
    // One entry, for tier 1; RecordRun adds further tiers when they are played.
    event.HighestLevels = {0};
    return true;
}

int EventRules::Progress(User& user, EventTypeEnum type) {
    EventProfile event = EventProfile::Of(user, type);
    if (event.Tier < 1 || static_cast<std::size_t>(event.Tier) > event.HighestLevels.size()) return 0;
    return event.HighestLevels[static_cast<std::size_t>(event.Tier - 1)];
}

EventPayout EventRules::RecordRun(User& user, EventTypeEnum type, int waveReached, int maxLevel) {
    EventProfile event = EventProfile::Of(user, type);
    int tier = std::max(event.Tier, 1);
    auto index = static_cast<std::size_t>(tier - 1);
    if (event.HighestLevels.size() <= index) event.HighestLevels.resize(index + 1, 0);
    int before = event.HighestLevels[index];
    // maxLevel must not be negative, as std::clamp needs ordered bounds.
    int reached = std::clamp(waveReached, 0, maxLevel);
    event.Level = reached;
    EventPayout payout;
    // Rows up to the recorded progress were paid when it was reached.
    for (int level = before + 1; level <= reached; ++level) {
        // In tier 2 with 3 recorded and 5 reached, rows 4 and 5 pay 80 + 100 crowns and 4 + 5
        // gems.
        payout.Crowns += RowCrowns(tier, level);
        payout.Gems += RowGems(level);
        ++payout.Rows;
    }
    // A weaker run lowers Level but not this record, so paid rows stay paid.
    event.HighestLevels[index] = std::max(before, reached);
    return payout;
}

bool EventRules::UpdateUnlocks(User& user) {
    int best = user.HighestWaves.empty() ? 0 : user.HighestWaves.front();
    if (best < UNLOCK_WAVE || (user.IsBossEventUnlocked && user.IsDungeonEventUnlocked)) return false;
    user.IsBossEventUnlocked = true;
    user.IsDungeonEventUnlocked = true;
    return true;
}

}  // namespace ringfort
