#pragma once

#include "game/rules/records/ResearchType.h"

namespace ringfort {

/// The rule of the crowns paid for time away from the game (data/offline_earnings.json).
struct OfflineEarningsData {
    /// Longest window of recent battle a rule may ask for (the profile keeps a minute per entry).
    static constexpr int MOST_RECENT_BATTLE_MINUTES = 1000;

    /// Share of the player's recent crowns per battle minute paid for every minute away.
    float Share = 0.25f;
    /// Longest time away that pays, in seconds, before research.
    int BaseCapSeconds = 7200;
    /// The research that raises the limit; its value is a number of CapResearchSeconds.
    ringfort::ResearchType CapResearch = ringfort::ResearchType::OfflineEarningsCap;
    /// Seconds of limit added per unit of the research's value.
    int CapResearchSeconds = 3600;
    /// The limit never exceeds this, whatever the research level.
    int MostCapSeconds = 86400;
    /// Minutes of recent battle (on the battle clock) the rate is measured over.
    int RecentBattleMinutes = 30;
    /// A rate measured over less battle than this is spread over this many seconds, so that a
    /// lucky first minute does not set it.
    int MinimumBattleSeconds = 60;
    /// A shorter absence pays nothing.
    int MinimumAwaySeconds = 60;
};

}  // namespace ringfort
