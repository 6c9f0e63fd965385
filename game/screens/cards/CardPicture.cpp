#include "game/screens/cards/CardPicture.h"

#include <array>

namespace ringfort {

namespace {

constexpr int REAL_CARD_COUNT = static_cast<int>(CardEnum::MaxCardCount);

constexpr std::array<IconId, REAL_CARD_COUNT> CARD_ICONS = {
    IconId::Sword,      // Power
    IconId::FastForward, // AttackSpeed
    IconId::Heart,      // BaseHealth
    IconId::Plus,       // BaseHealthRegen
    IconId::ArrowRight, // Range
    IconId::Cash,       // Cash
    IconId::Crown,      // Crowns
    IconId::Lightning,  // CriticalChance
    IconId::Home,       // ExtraDefense
    IconId::Shield,     // Shield
    IconId::Clock,      // ProjectileLifetime
    IconId::Gift,       // FreeUpgrades
    IconId::Trophy,     // CriticalCrown
    IconId::Play,       // Accelerator
    IconId::Pause,      // StunChance
    IconId::Check,      // Resurrection
    IconId::Gear,       // DeathRay
    IconId::Unit,       // SuperUnit
    IconId::Flask,      // Inferno
    IconId::Star,       // HeroMode
};

}  // namespace

IconId CardPicture::Icon(CardEnum card) {
    int index = static_cast<int>(card);
    if (index < 0 || index >= REAL_CARD_COUNT) return IconId::Card;
    return CARD_ICONS[index];
}

Color CardPicture::RarityColour(CardRarity rarity) {
    switch (rarity) {
    case CardRarity::Rare:
        return Color::FromHex(0x4FC3F7);
    case CardRarity::Epic:
        return Color::FromHex(0xC084FC);
    case CardRarity::Common:
    default:
        return Color::FromHex(0xE2E8F0);
    }
}

}  // namespace ringfort
