#pragma once

#include "app/ringfort/SimPurchase.h"
#include "engine/math/BigNumber.h"

#include <optional>

namespace ringfort {

class EconomyController;
class GameResources;
class UserController;
struct WorkshopUpgradeData;
struct WorkshopUpgradeGroupData;

/// Buys in the workshop as its page does: a level of an unlocked upgrade, or the unlock of the
/// next group of a category, paid in crowns.
class SimWorkshopShopper {
public:
    /// The cheapest thing the workshop offers now: a level or a group unlock.
    struct Step {
        const WorkshopUpgradeData* Upgrade = nullptr;     // a level of this upgrade, or
        const WorkshopUpgradeGroupData* Group = nullptr;  // the unlock of this group
        BigNumber Price;
    };

    SimWorkshopShopper(const GameResources& resources, UserController& users, const EconomyController& economy)
        : _resources(resources), _users(users), _economy(economy) {}

    /// The cheapest step on offer; nullopt when everything is bought.
    std::optional<Step> Cheapest() const;
    /// Pays for the step and takes it; nullopt when the crowns do not reach its price.
    std::optional<SimPurchase> Buy(const Step& step);

private:
    void ConsiderLevels(std::optional<Step>& best) const;
    void ConsiderUnlocks(std::optional<Step>& best) const;

    const GameResources& _resources;
    UserController& _users;
    const EconomyController& _economy;
};

}  // namespace ringfort
