#pragma once

#include "game/rules/records/PolynomialData.h"
#include "game/rules/records/ResearchType.h"

#include <string>

namespace ringfort {

/// Tab of the research list.
enum class ResearchCategory {
    Character = 0,
    Attack = 1,
    Defense = 2,
    Utility = 3,
    Main = 4,
};

template <>
struct EnumNames<ResearchCategory> {
    static constexpr std::array<std::pair<ResearchCategory, std::string_view>, 5> Entries{{
        {ResearchCategory::Character, "Character"},
        {ResearchCategory::Attack, "Attack"},
        {ResearchCategory::Defense, "Defense"},
        {ResearchCategory::Utility, "Utility"},
        {ResearchCategory::Main, "Main"},
    }};
};

/// One research of the labs.
struct ResearchData {
    /// Identity; its name keys the research level in saves.
    ringfort::ResearchType ResearchType = ringfort::ResearchType::None;
    /// Tab of the research list.
    ringfort::ResearchCategory ResearchCategory = ringfort::ResearchCategory::Main;
    /// Shown.
    std::string Name;
    /// Shown.
    std::string Description;
    /// Crown cost of the next level, by current level.
    PolynomialData CostPolynomialData;
    /// Value at a level.
    PolynomialData ValuePolynomialData;
    /// Seconds the next level takes, by current level.
    PolynomialData TimePolynomialData;
    /// Highest level.
    int MaxLevel = 0;
    /// Put before the value text.
    std::string Prefix;
    /// Put after the value text.
    std::string Suffix;
};

}  // namespace ringfort
