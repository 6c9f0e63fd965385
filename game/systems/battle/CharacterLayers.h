#pragma once

#include <cstdint>

namespace ringfort {

/// The physics layers of the battle and which of them touch. Units sit on layer 9 because the
/// flock's neighbour query looks at that layer only (mask 512).
class CharacterLayers {
public:
    static constexpr int BASE_LAYER = 8;
    static constexpr int UNIT_LAYER = 9;
    static constexpr int ENEMY_LAYER = 10;
    static constexpr int HOME_PROJECTILE_LAYER = 11;
    static constexpr int AWAY_PROJECTILE_LAYER = 12;

    /// Enemies push each other and the base; shots meet only the other side; nothing else touches.
    static void Configure();
    /// The layer of a character of this side (the base has its own).
    static int CharacterLayer(bool isHome, bool isBase);
    /// The layer of a projectile fired by this side.
    static int ProjectileLayer(bool isHome);
    /// The layers holding the characters a shot of side isHome can hurt.
    static std::uint32_t TargetMask(bool isHome);
};

}  // namespace ringfort
