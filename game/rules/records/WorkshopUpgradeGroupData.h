#pragma once

#include "engine/math/BigNumber.h"
#include "game/rules/records/WorkshopUpgradeData.h"

#include <string>
#include <vector>

namespace ringfort {

/// Workshop tab of a group.
enum class WorkshopCategory {
    Characters = 0,
    Attack = 1,
    Defense = 2,
    Utility = 3,
};

template <>
struct EnumNames<WorkshopCategory> {
    static constexpr std::array<std::pair<WorkshopCategory, std::string_view>, 4> Entries{{
        {WorkshopCategory::Characters, "Characters"},
        {WorkshopCategory::Attack, "Attack"},
        {WorkshopCategory::Defense, "Defense"},
        {WorkshopCategory::Utility, "Utility"},
    }};
};

/// A set of upgrades unlocked together in the workshop.
struct WorkshopUpgradeGroupData {
    /// Asset name: "000..." marks a group every player owns; "Character<id>" is a unit's group.
    std::string Name;
    /// Workshop tab.
    ringfort::WorkshopCategory WorkshopCategory = ringfort::WorkshopCategory::Characters;
    /// Shown, and the group's identity in the profile's list of unlocked groups.
    std::string Title;
    /// Crowns to unlock the group.
    BigNumber Cost;
    /// Its upgrades in display order; they point into GameResources::WorkshopUpgradeDatas.
    std::vector<const WorkshopUpgradeData*> WorkshopUpgradeDatas;
    /// Name of the icon or unit picture.
    std::string Sprite;
};

}  // namespace ringfort
