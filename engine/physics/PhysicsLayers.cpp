#include "engine/physics/PhysicsLayers.h"

namespace ringfort {

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b) || GetCollision(a, b) == collide) return;
    if (collide) {
        _masks[a] |= LayerBit(b);
        _masks[b] |= LayerBit(a);
    } else {
        _masks[a] &= ~LayerBit(b);
        _masks[b] &= ~LayerBit(a);
    }
    ++_revision;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) { SetCollision(a, b, !ignore); }

bool PhysicsLayers::GetCollision(int a, int b) {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (_masks[a] & LayerBit(b)) != 0;
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) { return IsValid(layer) ? _masks[layer] : 0u; }

std::uint32_t PhysicsLayers::LayerBit(int layer) { return IsValid(layer) ? (1u << layer) : 0u; }

void PhysicsLayers::ResetAll() {
    _masks.fill(ALL_LAYERS);
    ++_revision;
}

}  // namespace ringfort
