#pragma once

#include "game/rules/records/EventData.h"

#include <string>
#include <vector>

namespace ringfort {

class User;

/// The profile's state of one event (the boss or the dungeon set of fields).
struct EventProfile {
    std::string& LastJoinedId;
    int& Level;
    bool& FreeJoin;
    int& Tier;
    std::vector<int>& HighestLevels;
    bool& Unlocked;

    static EventProfile Of(User& user, EventTypeEnum type);
};

/// What an event run's reward rows pay.
struct EventPayout {
    int Crowns = 0;
    int Gems = 0;
    /// Rows paid now.
    int Rows = 0;
};

/// The profile side of the events: occurrences, progress, the entry fee and the reward rows,
/// each row paid once per occurrence and tier when the event run reaches its level.
class EventRules {
public:
    /// Gems an entry costs once the occurrence's free join is used.
    static constexpr int ENTRY_FEE_GEMS = 1;
    /// Best first-tier wave that unlocks both events.
    static constexpr int UNLOCK_WAVE = 10;

    /// A new occurrence id resets the event's state; returns whether it did.
    static bool UpdateOccurrence(User& user, EventTypeEnum type, const std::string& occurrenceId);
    /// Highest level reached in the event's current tier (0 when none is recorded).
    static int Progress(User& user, EventTypeEnum type);
    /// Crowns of a reward row.
    static int RowCrowns(int tier, int level) { return tier * level * 10; }
    /// Gems of a reward row.
    static int RowGems(int level) { return level; }
    /// Records the wave an event run reached as the event's progress and returns what the rows
    /// reached for the first time pay.
    static EventPayout RecordRun(User& user, EventTypeEnum type, int waveReached, int maxLevel);
    /// Unlocks both events once the player has come far enough; returns whether it changed.
    static bool UpdateUnlocks(User& user);
};

}  // namespace ringfort
