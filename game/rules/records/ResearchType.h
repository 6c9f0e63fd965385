/*
 * Numbers the researches and pairs each number with its text, so code that knows only the enum
 * type can look names up through EnumNames. The enumerators and the rows of Entries form two
 * parallel lists that must change together.
 */
#pragma once

#include "game/rules/records/EnumNames.h"

namespace ringfort {

/// The researches; names are save keys of the research levels.
enum class ResearchType {
    // ResearchSlotData starts with this value, so a lab without a research holds None rather than
    // a real one.
    None = 0,
    Damage = 1,
    AttackSpeed = 2,
    CriticalChance = 3,
    CriticalFactor = 4,
    Range = 5,
    SuperCritChance = 6,
    SuperCritMultiplier = 7,
    Health = 8,
    BaseHealthRegen = 9,
    BlockDamage = 10,
    DefensePercentage = 11,
    CashKillBonus = 12,
    CashPerWave = 13,
    CrownsKillBonus = 14,
    CrownsPerWave = 15,
    InterestPerWave = 16,
    StartCash = 17,
    ResearchCrownDiscount = 18,
    ResearchSpeed = 19,
    GameSpeed = 20,
    OfflineEarningsCap = 21,
};

template <>
struct EnumNames<ResearchType> {
    // The size is written by hand: 22 rows for the values 0 to 21. One row too many fails to
    // compile, while a size raised without a new row leaves a last pair of None and an empty name.
    static constexpr std::array<std::pair<ResearchType, std::string_view>, 22> Entries{{
        {ResearchType::None, "None"},
        {ResearchType::Damage, "Damage"},
        {ResearchType::AttackSpeed, "AttackSpeed"},
        {ResearchType::CriticalChance, "CriticalChance"},
        {ResearchType::CriticalFactor, "CriticalFactor"},
        {ResearchType::Range, "Range"},
        {ResearchType::SuperCritChance, "SuperCritChance"},
        {ResearchType::SuperCritMultiplier, "SuperCritMultiplier"},
        {ResearchType::Health, "Health"},
        {ResearchType::BaseHealthRegen, "BaseHealthRegen"},
        {ResearchType::BlockDamage, "BlockDamage"},
        {ResearchType::DefensePercentage, "DefensePercentage"},
        {ResearchType::CashKillBonus, "CashKillBonus"},
        {ResearchType::CashPerWave, "CashPerWave"},
        {ResearchType::CrownsKillBonus, "CrownsKillBonus"},
        {ResearchType::CrownsPerWave, "CrownsPerWave"},
        {ResearchType::InterestPerWave, "InterestPerWave"},
        {ResearchType::StartCash, "StartCash"},
        {ResearchType::ResearchCrownDiscount, "ResearchCrownDiscount"},
        {ResearchType::ResearchSpeed, "ResearchSpeed"},
        {ResearchType::GameSpeed, "GameSpeed"},
        {ResearchType::OfflineEarningsCap, "OfflineEarningsCap"},
    }};
};

}  // namespace ringfort
