#pragma once

#include "game/rules/records/PolynomialData.h"
#include "game/rules/records/WorkshopUpgrade.h"

#include <string>

namespace ringfort {

/// Which random free-upgrade draw an upgrade belongs to.
enum class WorkshopGroup {
    Character = 0,
    Attack = 1,
    Base = 2,
    Utility = 3,
};

template <>
struct EnumNames<WorkshopGroup> {
    static constexpr std::array<std::pair<WorkshopGroup, std::string_view>, 4> Entries{{
        {WorkshopGroup::Character, "Character"},
        {WorkshopGroup::Attack, "Attack"},
        {WorkshopGroup::Base, "Base"},
        {WorkshopGroup::Utility, "Utility"},
    }};
};

/// One upgrade; the same record serves the permanent level (crowns) and the in-run level (cash).
struct WorkshopUpgradeData {
    /// Identity; its name keys the upgrade's level in saves.
    ringfort::WorkshopUpgrade WorkshopUpgrade = ringfort::WorkshopUpgrade::Damage;
    /// Free-upgrade draw it belongs to.
    ringfort::WorkshopGroup WorkshopGroup = ringfort::WorkshopGroup::Attack;
    /// Shown in the lists and the information popup.
    std::string Title;
    /// Shown in the information popup.
    std::string Description;
    /// Put before the value text.
    std::string Prefix;
    /// Put after the value text.
    std::string Suffix;
    /// Crown cost of the next permanent level, by current level.
    PolynomialData CostPolynomailData;
    /// Cash cost of the next in-run level, by in-run levels bought.
    PolynomialData RunCostPolynomailData;
    /// The upgrade's value at a level.
    PolynomialData ValuePolynomialData;
    /// Name of the icon.
    std::string Sprite;
    /// Highest level.
    int MaxLevel = 25;
};

}  // namespace ringfort
