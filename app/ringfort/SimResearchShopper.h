#pragma once

#include "app/ringfort/SimPurchase.h"
#include "engine/math/BigNumber.h"

#include <optional>

namespace ringfort {

class ByteBrewController;
class EconomyController;
class GameResources;
class UserController;
struct ResearchData;

/// Runs the labs as the research page does, on the simulated server clock: collects what has
/// finished, starts research for crowns in an idle lab and unlocks labs for gems.
class SimResearchShopper {
public:
    /// The most labs a player can own.
    static constexpr int MAX_LABS = 5;

    /// The cheapest research an idle lab can start now.
    struct Step {
        const ResearchData* Research = nullptr;
        int Level = 0;
        BigNumber Price;
    };

    SimResearchShopper(const GameResources& resources, UserController& users, const EconomyController& economy,
                       const ByteBrewController* tuning)
        : _resources(resources), _users(users), _economy(economy), _tuning(tuning) {}

    /// Completes every research whose time is over at serverNow; how many completed.
    int CollectFinished(int serverNow);
    /// The cheapest research not running anywhere, when a lab is idle; nullopt otherwise.
    std::optional<Step> Cheapest() const;
    /// Starts the step in the first idle lab at serverNow; nullopt when the crowns do not reach it.
    std::optional<SimPurchase> Start(const Step& step, int serverNow);
    /// Gems for the next lab; nullopt when every lab is owned.
    std::optional<int> NextLabPrice() const;
    /// Unlocks the next lab; nullopt when there is none or the gems do not reach it.
    std::optional<SimPurchase> UnlockLab();

private:
    int IdleLab() const;

    const GameResources& _resources;
    UserController& _users;
    const EconomyController& _economy;
    const ByteBrewController* _tuning;
};

}  // namespace ringfort
