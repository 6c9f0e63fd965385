/*
 * Numbers the cards and pairs each number with its text, which EnumName and EnumFromName scan in
 * either direction. The numbers and the texts are separate lists, so a change to one has to be
 * repeated in the other.
 */
#pragma once

#include "game/rules/records/EnumNames.h"

namespace ringfort {

/// The cards; names are the keys of the card counts and the entries of the selected cards.
/// MaxCardCount is the number of real cards, not a card.
enum class CardEnum {
    // Negative, so it stays apart from Power, the value a zero-initialised CardEnum holds.
    None = -1,
    Power = 0,
    AttackSpeed = 1,
    BaseHealth = 2,
    BaseHealthRegen = 3,
    Range = 4,
    Cash = 5,
    Crowns = 6,
    CriticalChance = 7,
    ExtraDefense = 8,
    Shield = 9,
    ProjectileLifetime = 10,
    FreeUpgrades = 11,
    CriticalCrown = 12,
    Accelerator = 13,
    StunChance = 14,
    Resurrection = 15,
    DeathRay = 16,
    SuperUnit = 17,
    Inferno = 18,
    HeroMode = 19,
    // Equals 20 because the cards run from 0 to 19 without a gap; one more card would take 20 and
    // move this to 21.
    MaxCardCount = 20,
};

template <>
struct EnumNames<CardEnum> {
    // The size is the 20 cards plus None and MaxCardCount. A size larger than the list would leave
    // entries pairing Power with an empty text, so EnumFromName would turn an empty name into
    // Power.
    static constexpr std::array<std::pair<CardEnum, std::string_view>, 22> Entries{{
        {CardEnum::None, "None"},
        {CardEnum::Power, "Power"},
        {CardEnum::AttackSpeed, "AttackSpeed"},
        {CardEnum::BaseHealth, "BaseHealth"},
        {CardEnum::BaseHealthRegen, "BaseHealthRegen"},
        {CardEnum::Range, "Range"},
        {CardEnum::Cash, "Cash"},
        {CardEnum::Crowns, "Crowns"},
        {CardEnum::CriticalChance, "CriticalChance"},
        {CardEnum::ExtraDefense, "ExtraDefense"},
        {CardEnum::Shield, "Shield"},
        {CardEnum::ProjectileLifetime, "ProjectileLifetime"},
        {CardEnum::FreeUpgrades, "FreeUpgrades"},
        {CardEnum::CriticalCrown, "CriticalCrown"},
        {CardEnum::Accelerator, "Accelerator"},
        {CardEnum::StunChance, "StunChance"},
        {CardEnum::Resurrection, "Resurrection"},
        {CardEnum::DeathRay, "DeathRay"},
        {CardEnum::SuperUnit, "SuperUnit"},
        {CardEnum::Inferno, "Inferno"},
        {CardEnum::HeroMode, "HeroMode"},
        {CardEnum::MaxCardCount, "MaxCardCount"},
    }};
};

}  // namespace ringfort
