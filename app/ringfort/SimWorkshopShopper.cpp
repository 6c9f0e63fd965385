/*
 * Finds the cheapest thing the workshop offers and buys it. Cheapest() runs two scans, over
 * upgrade levels and over group unlocks, that narrow down one shared candidate; Buy() then charges
 * the crowns and changes the profile in place. The scans set just one of a step's two pointers,
 * and Buy() tells a level from an unlock by it.
 */
#include "app/ringfort/SimWorkshopShopper.h"

#include "game/rules/economy/GameUtilities.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/profile/UserController.h"

#include <array>

namespace ringfort {

namespace {

constexpr std::array<WorkshopCategory, 4> CATEGORIES = {WorkshopCategory::Characters, WorkshopCategory::Attack,
                                                        WorkshopCategory::Defense, WorkshopCategory::Utility};

// Only a strictly lower price replaces the candidate, so on a tie the earlier one stays: a level
// before an unlock, and within a scan the category that comes first in CATEGORIES.
void KeepCheaper(std::optional<SimWorkshopShopper::Step>& best, const SimWorkshopShopper::Step& candidate) {
    if (!best || candidate.Price < best->Price) best = candidate;
}

}  // namespace

std::optional<SimWorkshopShopper::Step> SimWorkshopShopper::Cheapest() const {
    std::optional<Step> best;
    ConsiderLevels(best);
    ConsiderUnlocks(best);
    return best;
}

void SimWorkshopShopper::ConsiderLevels(std::optional<Step>& best) const {
    User& user = *_users.GetUser();
    for (WorkshopCategory category : CATEGORIES)
        for (const auto* group : GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(
                 _resources, user.UnlockedWorkshopUpgradeGroups, category))
            for (const WorkshopUpgradeData* data : group->WorkshopUpgradeDatas) {
                // The lookup with [] needs a non-const User even in this const method, as it can
                // add an entry for an upgrade that has none.
                int level = user.WorkshopUpgradeDataLevels[std::string(EnumName(data->WorkshopUpgrade))];
                if (level >= data->MaxLevel) continue;
                // The page takes a price below 1000 rounded down.
                BigNumber price = _economy.GetWorkshopUpgradeCost(level, *data);
                // A price of 12.7 is compared, and later paid, as 12, while 1000.7 keeps its
                // fraction.
                if (price < BigNumber(1000)) price = price.Floor();
                KeepCheaper(best, {data, nullptr, price});
            }
}

void SimWorkshopShopper::ConsiderUnlocks(std::optional<Step>& best) const {
    const User& user = *_users.GetUser();
    for (WorkshopCategory category : CATEGORIES)
        if (const auto* group = GameUtilities::GetNextWorkshopUpgradeGroupCategory(
                user.UnlockedWorkshopUpgradeGroups, _resources.WorkshopUpgradeGroups, category))
            KeepCheaper(best, {nullptr, group, group->Cost});
}

std::optional<SimPurchase> SimWorkshopShopper::Buy(const Step& step) {
    User& user = *_users.GetUser();
    // Checked before anything is changed, so a step that is too dear leaves the profile as it was.
    if (user.Crown < step.Price) return std::nullopt;
    // The price is taken from the step and not worked out again, so buy a step before the level it
    // was priced at changes.
    _users.SetCrown(user.Crown - step.Price);
    SimPurchase purchase{"", "crowns", step.Price.ToDouble()};
    if (step.Upgrade) {
        std::string name(EnumName(step.Upgrade->WorkshopUpgrade));
        // The level is raised before it is written into the text, so going from 3 to 4 is recorded
        // as 4.
        purchase.Item = "workshop " + name + " " + std::to_string(++user.WorkshopUpgradeDataLevels[name]);
        return purchase;
    }
    // With the title in this list and its upgrades at level 0, the next Cheapest() can offer their
    // levels.
    user.UnlockedWorkshopUpgradeGroups.push_back(step.Group->Title);
    for (const WorkshopUpgradeData* data : step.Group->WorkshopUpgradeDatas)
        user.WorkshopUpgradeDataLevels[std::string(EnumName(data->WorkshopUpgrade))] = 0;
    purchase.Item = "unlock " + step.Group->Title;
    return purchase;
}

}  // namespace ringfort
