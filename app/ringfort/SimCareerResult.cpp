/*
 * Converts a career and its runs to JSON and adds up the career's totals. SimCareerResult::ToJson
 * puts the policy and seed first, then the Summary, then the runs in the order they were played.
 * The totals are computed from the runs on every call and stored nowhere, so they follow whatever
 * Runs holds at that moment.
 */
#include "app/ringfort/SimCareerResult.h"

#include <nlohmann/json.hpp>

#include <map>

namespace ringfort {

nlohmann::ordered_json SimCareerRun::ToJson(int index) const {
    nlohmann::ordered_json kills = nlohmann::ordered_json::object();
    // JSON object keys are strings, so the numeric unit id is written as text.
    for (const auto& [unitId, count] : Battle.KillsByUnitId) kills[std::to_string(unitId)] = count;
    nlohmann::ordered_json bought = nlohmann::ordered_json::array();
    for (const SimPurchase& purchase : Bought) bought.push_back(purchase.ToJson());
    // The index counts from 0 and the report from 1. battleMinutes is the real time spent, while
    // gameMinutes comes from the battle's own clock in seconds: a GameTime of 90 gives 1.5.
    return {
        {"run", index + 1},
        {"seed", Battle.Seed},
        {"tier", Battle.Tier},
        {"waveReached", Battle.WaveReached},
        {"bestWave", BestWave},
        {"baseDied", Battle.BaseDied},
        {"crownsEarned", Battle.CrownsEarned},
        {"gemsEarned", Battle.GemsEarned},
        {"battleMinutes", BattleMinutes},
        {"gameMinutes", Battle.GameTime / 60.0},
        {"killsByUnitId", kills},
        {"bought", bought},
        {"crownsHeld", CrownsHeld},
        {"gemsHeld", GemsHeld},
    };
}

nlohmann::ordered_json SimCareerResult::Summary() const {
    double crowns = 0.0, minutes = 0.0, crownsSpent = 0.0;
    // Without runs the best wave stays 0 and the highest tier 1.
    int gems = 0, gemsSpent = 0, bestWave = 0, highestTier = 1;
    std::map<std::string, int> boughtByKind;
    for (const SimCareerRun& run : Runs) {
        crowns += run.Battle.CrownsEarned;
        gems += run.Battle.GemsEarned;
        minutes += run.BattleMinutes;
        bestWave = std::max(bestWave, run.BestWave);
        highestTier = std::max(highestTier, run.Battle.Tier);
        for (const SimPurchase& purchase : run.Bought) {
            // The kind is the first word of the item: "lab 3" would count under "lab". For an item
            // without a space, find gives npos and the whole text is the kind.
            ++boughtByKind[purchase.Item.substr(0, purchase.Item.find(' '))];
            // A currency other than "crowns" is counted as gems, and its price is cut to a whole
            // number.
            if (purchase.Currency == "crowns")
                crownsSpent += purchase.Price;
            else
                gemsSpent += static_cast<int>(purchase.Price);
        }
    }
    // The first and last waves need the check for empty Runs, since front() and back() are
    // undefined on an empty vector. The store counters belong to the whole career and are passed
    // on as they are, apart from the gems summed over the runs.
    return {
        {"runs", Runs.size()},
        {"bestWave", bestWave},
        {"highestTier", highestTier},
        {"firstRunWave", Runs.empty() ? 0 : Runs.front().Battle.WaveReached},
        {"lastRunWave", Runs.empty() ? 0 : Runs.back().Battle.WaveReached},
        {"crownsEarned", crowns},
        {"crownsSpent", crownsSpent},
        {"gemsEarned", gems},
        {"gemsSpent", gemsSpent},
        {"battleMinutes", minutes},
        {"boughtByKind", boughtByKind},
        {"store",
         {{"giftAndVideoGems", StoreGems},
          {"gemOfferVideos", OfferVideos},
          {"floatingGems", FloatingGems},
          {"crownBoostVideos", BoostVideos}}},
    };
}

nlohmann::ordered_json SimCareerResult::ToJson() const {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < Runs.size(); ++i) runs.push_back(Runs[i].ToJson(static_cast<int>(i)));
    return {{"policy", Policy}, {"seed", Seed}, {"summary", Summary()}, {"runs", runs}};
}

}  // namespace ringfort
