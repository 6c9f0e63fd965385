#pragma once

#include "game/rules/records/EnumNames.h"

namespace ringfort {

/// The purpose of a rewarded video; the names are analytics vocabulary.
enum class RewardedType {
    StoreGem = 0,
    GemOffer = 1,
    GameSpeed = 2,
    CrownMultiplierPopup = 3,
    OfferGem = 4,
    OfferCash = 5,
    Tournament = 6,
    CoinMultiplier = 7,
    EventBoss = 8,
    EventDungeon = 9,
};

template <>
struct EnumNames<RewardedType> {
    static constexpr std::array<std::pair<RewardedType, std::string_view>, 10> Entries{{
        {RewardedType::StoreGem, "StoreGem"},
        {RewardedType::GemOffer, "GemOffer"},
        {RewardedType::GameSpeed, "GameSpeed"},
        {RewardedType::CrownMultiplierPopup, "CrownMultiplierPopup"},
        {RewardedType::OfferGem, "OfferGem"},
        {RewardedType::OfferCash, "OfferCash"},
        {RewardedType::Tournament, "Tournament"},
        {RewardedType::CoinMultiplier, "CoinMultiplier"},
        {RewardedType::EventBoss, "EventBoss"},
        {RewardedType::EventDungeon, "EventDungeon"},
    }};
};

/// How one rewarded video ended for the screen that asked for it.
enum class RewardedOutcome {
    /// Watched to the reward: pay it.
    Rewarded,
    /// Closed before the reward: pay nothing.
    ClosedEarly,
    /// Never displayed: pay nothing, and undo what was done for it.
    FailedToShow,
};

}  // namespace ringfort
