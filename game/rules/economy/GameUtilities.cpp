/*
 * Computes upgrade values, card progress, slot prices and upgrade lookups from the arguments and
 * constant tables, keeping no state between calls. The card methods share one scale, the running
 * totals of copies, so star level, copies gathered and copies needed agree for the same count. The
 * polynomial text is built from the polynomial value and the number notation in Methods. Lookups
 * that find nothing answer with -1, None or a null pointer, which callers must check.
 */
#include "game/rules/economy/GameUtilities.h"

#include "engine/core/Random.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/Methods.h"

#include <algorithm>

namespace ringfort {

namespace {

// Cards from Power to FreeUpgrades can be drawn; the rest are never handed out.
constexpr int LAST_DRAWN_CARD = static_cast<int>(CardEnum::FreeUpgrades);

// Highest index of CardLevelTotalCounts that `count` reaches, or -1 below the first star.
int CompletedStarIndex(int count) {
    // The totals ascend, so the last one reached is the highest: a count of 10 passes 3 and 8 but
    // not 16, giving index 1.
    int index = -1;
    for (size_t i = 0; i < GameUtilities::CardLevelTotalCounts.size(); ++i)
        if (count >= GameUtilities::CardLevelTotalCounts[i]) index = static_cast<int>(i);
    return index;
}

}  // namespace

BigNumber GameUtilities::GetPolynomial(int level, const PolynomialData& data) {
    // Any other option counts as zero, whatever the remaining fields hold.
    if (data.PolynomialOption != PolynomialOption::BaseLevel) return BigNumber();
    BigNumber term =
        BigNumber(static_cast<double>(data.GrowthRate)) * BigNumber(level).Pow(static_cast<double>(data.Exponent));
    return BigNumber(static_cast<double>(data.Base)) + term;
}

std::string GameUtilities::GetPolynomialString(int level, const PolynomialData& data, std::string_view prefix,
                                               std::string_view suffix) {
    BigNumber value = GetPolynomial(level, data);
    // Integer values are rounded down only below 1000, so 12.7 prints as 12. From 1000 on the
    // number is scaled, and Fractions keeps the digits that dropping the decimals would hide.
    std::string text = data.IsInteger && value < BigNumber(1000) ? Methods::NotateFloat(value.Floor(), 0)
                                                                 : Methods::NotateFloat(value, data.Fractions);
    std::string result;
    result.reserve(prefix.size() + text.size() + suffix.size());
    result.append(prefix).append(text).append(suffix);
    return result;
}

double GameUtilities::Interpolate(double x, double x0, double x1, double y0, double y1) {
    // x0 and x1 must differ, as their difference is the divisor. x is not clamped: a value outside
    // the two extrapolates along the same line.
    return (x - x0) / (x1 - x0) * (y1 - y0) + y0;
}

int GameUtilities::GetCardStarCount(int count) {
    // The first total above the count decides: 3 copies are no longer below 3 but are below 8 at
    // index 1, so the card has 2 stars. From 80 copies on the loop finds nothing and the result is
    // 7.
    for (size_t i = 0; i < CardLevelTotalCounts.size(); ++i)
        if (count < CardLevelTotalCounts[i]) return static_cast<int>(i) + 1;
    return static_cast<int>(CardLevelTotalCounts.size()) + 1;
}

int GameUtilities::GetLevelCardCount(int count) {
    int index = CompletedStarIndex(count);
    // With 10 copies the last total reached is 8, leaving 2 toward the next star. Past 80 the
    // surplus keeps growing.
    return index < 0 ? count : count - CardLevelTotalCounts[index];
}

int GameUtilities::GetNextLevelCardCount(int count) {
    int index = CompletedStarIndex(count);
    if (index < 0) return CardLevelCounts[0];
    // The last total is reached at index 5, and there is no seventh entry to read. For 10 copies
    // the index is 1, so entry 2 asks for 8 more.
    if (index + 1 >= static_cast<int>(CardLevelCounts.size())) return -1;
    return CardLevelCounts[index + 1];
}

int GameUtilities::GetNewCardSlotCost(int count) {
    // A negative count cannot index the table; it means no slot bought yet.
    if (count < 0) return NewCardSlotCosts[0];
    if (count < static_cast<int>(NewCardSlotCosts.size())) return NewCardSlotCosts[count];
    return NO_MORE_SLOTS_COST;
}

CardEnum GameUtilities::GetRandomNewCard(const std::map<std::string, int>& cardlevels) {
    const int maxCopies = CardLevelTotalCounts.back();
    std::vector<CardEnum> candidates;
    // Ids are cast straight to cards, so the drawable ones must stay contiguous from 0.
    for (int id = 0; id <= LAST_DRAWN_CARD; ++id) {
        CardEnum card = static_cast<CardEnum>(id);
        auto found = cardlevels.find(std::string(EnumName(card)));
        // A card missing from the map has no copies yet and can be drawn.
        if (found == cardlevels.end() || found->second < maxCopies) candidates.push_back(card);
    }
    // Must come before the draw, which would otherwise index an empty list.
    if (candidates.empty()) return CardEnum::None;
    return candidates[ringfort::Random::Range(0, static_cast<int>(candidates.size()))];
}

std::vector<const WorkshopUpgradeGroupData*> GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(
    const GameResources& resources, const std::vector<std::string>& group, WorkshopCategory category) {
    std::vector<const WorkshopUpgradeGroupData*> result;
    for (const std::string& title : group) {
        const WorkshopUpgradeGroupData* data = resources.GetWorkshopUpgradeGroupData(title);
        // A title without a record is skipped, so the result can be shorter than the list of
        // titles.
        if (data && data->WorkshopCategory == category) result.push_back(data);
    }
    return result;
}

const WorkshopUpgradeGroupData* GameUtilities::GetNextWorkshopUpgradeGroupCategory(
    const std::vector<std::string>& unlockedGroups, const std::vector<WorkshopUpgradeGroupData>& all,
    WorkshopCategory category) {
    for (const WorkshopUpgradeGroupData& group : all) {
        if (group.WorkshopCategory != category || group.Name.starts_with("000")) continue;
        // Unlocked groups are matched by Title, while the prefix test above reads Name. The result
        // points into `all` and lasts only as long as that vector is left unchanged.
        if (std::find(unlockedGroups.begin(), unlockedGroups.end(), group.Title) == unlockedGroups.end()) return &group;
    }
    return nullptr;
}

int GameUtilities::GetQuantityUpgradeUnitId(WorkshopUpgrade workshopUpgrade) {
    switch (workshopUpgrade) {
        case WorkshopUpgrade::RangeCharacterQuantity:
            return GameResources::UNIT_ID_RANGED;
        case WorkshopUpgrade::RocketCharacterQuantity:
            return GameResources::UNIT_ID_ROCKET;
        case WorkshopUpgrade::BomberCharacterQuantity:
            return GameResources::UNIT_ID_BOMBER;
        case WorkshopUpgrade::LaserCharacterQuantity:
            return GameResources::UNIT_ID_LASER;
        default:
            return -1;
    }
}

int GameUtilities::GetSpawnRateUpgradeUnitId(WorkshopUpgrade workshopUpgrade) {
    switch (workshopUpgrade) {
        case WorkshopUpgrade::RangeCharacterSpawnRate:
            return GameResources::UNIT_ID_RANGED;
        case WorkshopUpgrade::RocketCharacterSpawnRate:
            return GameResources::UNIT_ID_ROCKET;
        case WorkshopUpgrade::BomberCharacterSpawnRate:
            return GameResources::UNIT_ID_BOMBER;
        case WorkshopUpgrade::LaserCharacterSpawnRate:
            return GameResources::UNIT_ID_LASER;
        default:
            return -1;
    }
}

}  // namespace ringfort
