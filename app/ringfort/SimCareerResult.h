#pragma once

#include "app/ringfort/SimPurchase.h"
#include "app/ringfort/SimRunResult.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace ringfort {

/// One run of a career and the visit to the menu after it.
struct SimCareerRun {
    SimRunResult Battle;
    /// The best wave of the career so far, this run included.
    int BestWave = 0;
    /// Real minutes of battle (what the player spent on it).
    double BattleMinutes = 0.0;
    /// What the crowns and gems bought after the run, in order.
    std::vector<SimPurchase> Bought;
    /// Crowns and gems left once the visit was over.
    double CrownsHeld = 0.0;
    int GemsHeld = 0;

    nlohmann::ordered_json ToJson(int index) const;
};

/// The runs of one career: N runs in a row from a new profile under one policy and seed.
struct SimCareerResult {
    std::string Policy;
    unsigned Seed = 0;
    std::vector<SimCareerRun> Runs;
    /// What the store gave and took: gems of the gift and its videos, battle gem offers,
    /// floating gems, crown-boost videos.
    int StoreGems = 0, OfferVideos = 0, FloatingGems = 0, BoostVideos = 0;

    /// The summary of the career: best wave, first and last run, totals.
    nlohmann::ordered_json Summary() const;
    nlohmann::ordered_json ToJson() const;
};

}  // namespace ringfort
