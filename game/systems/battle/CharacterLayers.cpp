/*
 * Sets which battle layers collide and picks the layer or target mask for a side; the mask from
 * TargetMask has to name the same layers that Configure lets that side's projectiles touch.
 */
#include "game/systems/battle/CharacterLayers.h"

#include "engine/physics/PhysicsLayers.h"

namespace ringfort {

// Every pair is switched off first, so the result does not depend on earlier settings and a pair
// not named below stays off.
void CharacterLayers::Configure() {
    constexpr int layers[] = {BASE_LAYER, UNIT_LAYER, ENEMY_LAYER, HOME_PROJECTILE_LAYER, AWAY_PROJECTILE_LAYER};
    for (int a : layers)
        for (int b : layers) PhysicsLayers::SetCollision(a, b, false);
    PhysicsLayers::SetCollision(ENEMY_LAYER, ENEMY_LAYER, true);
    PhysicsLayers::SetCollision(ENEMY_LAYER, BASE_LAYER, true);
    PhysicsLayers::SetCollision(HOME_PROJECTILE_LAYER, ENEMY_LAYER, true);
    PhysicsLayers::SetCollision(AWAY_PROJECTILE_LAYER, BASE_LAYER, true);
    PhysicsLayers::SetCollision(AWAY_PROJECTILE_LAYER, UNIT_LAYER, true);
}

// The base test comes first, so isHome has no effect for a base.
int CharacterLayers::CharacterLayer(bool isHome, bool isBase) {
    if (isBase) return BASE_LAYER;
    return isHome ? UNIT_LAYER : ENEMY_LAYER;
}

int CharacterLayers::ProjectileLayer(bool isHome) { return isHome ? HOME_PROJECTILE_LAYER : AWAY_PROJECTILE_LAYER; }

std::uint32_t CharacterLayers::TargetMask(bool isHome) {
    if (isHome) return PhysicsLayers::LayerBit(ENEMY_LAYER);
    return PhysicsLayers::LayerBit(BASE_LAYER) | PhysicsLayers::LayerBit(UNIT_LAYER);
}

}  // namespace ringfort
