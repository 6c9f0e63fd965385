#pragma once

#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"
#include "game/rules/records/CardEnum.h"
#include "game/rules/records/PolynomialData.h"
#include "game/rules/records/WorkshopUpgrade.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ringfort {

class GameResources;

/// The stateless formulas and fixed tables of the economy.
class GameUtilities {
public:
    /// Copies needed for each next star.
    static constexpr std::array<int, 6> CardLevelCounts{3, 5, 8, 12, 20, 32};
    /// Running totals of CardLevelCounts.
    static constexpr std::array<int, 6> CardLevelTotalCounts{3, 8, 16, 28, 48, 80};
    /// Gems for the next card slot, by slots already unlocked.
    static constexpr std::array<int, 17> NewCardSlotCosts{0,    50,   100,  200,  300,  400,  500,  600, 750,
                                                          1000, 1200, 1400, 1600, 1800, 2500, 3500, 4500};
    /// Crown factor by tier for display (entry t - 1 for tier t); rewards use the formula.
    static constexpr std::array<float, 13> TierCrownMultiplier{1.0f, 1.8f, 2.6f, 3.4f,  4.2f,  5.0f, 5.8f,
                                                               6.6f, 7.5f, 8.7f, 10.3f, 12.2f, 14.7f};
    /// A cost the player cannot pay.
    static constexpr ringfort::Color RedTextColor{246 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1.0f};
    /// Opaque white.
    static constexpr ringfort::Color WhiteColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Poison tint.
    static constexpr ringfort::Color PoisonColor{78 / 255.0f, 197 / 255.0f, 25 / 255.0f, 1.0f};
    /// Poison particle tint.
    static constexpr ringfort::Color PoisonParticleColor{63 / 255.0f, 157 / 255.0f, 20 / 255.0f, 1.0f};
    /// Slot price once every table entry is bought.
    static constexpr int NO_MORE_SLOTS_COST = 99999;

    /// The polynomial at a level: Base + GrowthRate * level^Exponent for BaseLevel, else 0.
    static BigNumber GetPolynomial(int level, const PolynomialData& data);
    /// prefix + the value's notation + suffix.
    static std::string GetPolynomialString(int level, const PolynomialData& data, std::string_view prefix,
                                           std::string_view suffix);
    /// (x - x0) / (x1 - x0) * (y1 - y0) + y0.
    static double Interpolate(double x, double x0, double x1, double y0, double y1);

    /// Star level (1 to 7) of a card held `count` times.
    static int GetCardStarCount(int count);
    /// Copies gathered toward the next star.
    static int GetLevelCardCount(int count);
    /// Copies needed for the next star, or -1 at the top.
    static int GetNextLevelCardCount(int count);
    /// Gems for the next card slot with `count` slots unlocked.
    static int GetNewCardSlotCost(int count);
    /// A random card 0 to 11 with fewer than 80 copies in `cardlevels` (card name to count);
    /// None when there is none.
    static CardEnum GetRandomNewCard(const std::map<std::string, int>& cardlevels);

    /// The groups named by the unlocked titles, in that order, that are of the category.
    static std::vector<const WorkshopUpgradeGroupData*> GetUnlockedWorkshopUpgradeGroupsByCategory(
        const GameResources& resources, const std::vector<std::string>& group, WorkshopCategory category);
    /// First group of `all` of the category that is not unlocked and not owned from the start.
    static const WorkshopUpgradeGroupData* GetNextWorkshopUpgradeGroupCategory(
        const std::vector<std::string>& unlockedGroups, const std::vector<WorkshopUpgradeGroupData>& all,
        WorkshopCategory category);

    /// Unit id of a quantity upgrade, or -1.
    static int GetQuantityUpgradeUnitId(WorkshopUpgrade workshopUpgrade);
    /// Unit id of a spawn-rate upgrade, or -1.
    static int GetSpawnRateUpgradeUnitId(WorkshopUpgrade workshopUpgrade);
};

}  // namespace ringfort
