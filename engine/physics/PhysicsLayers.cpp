/*
 * Keeps the layer matrix as one 32-bit mask per layer, held by the current engine. SetCollision
 * writes both rows of a pair, so a lookup may read either one, and Revision lets readers notice a
 * change cheaply.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Engine.h"

namespace ringfort {

LayerMatrix& PhysicsLayers::Matrix() { return Engine::Instance().Local<LayerMatrix>(); }

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    // Setting a pair to its present state leaves Revision alone. Turning off layers 1 and 3 clears
    // bit 3 in mask 1 and bit 1 in mask 3.
    if (!IsValid(a) || !IsValid(b) || GetCollision(a, b) == collide) return;
    LayerMatrix& matrix = Matrix();
    if (collide) {
        matrix.Masks[a] |= LayerBit(b);
        matrix.Masks[b] |= LayerBit(a);
    } else {
        matrix.Masks[a] &= ~LayerBit(b);
        matrix.Masks[b] &= ~LayerBit(a);
    }
    ++matrix.Revision;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) { SetCollision(a, b, !ignore); }

bool PhysicsLayers::GetCollision(int a, int b) {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (Matrix().Masks[a] & LayerBit(b)) != 0;
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) { return IsValid(layer) ? Matrix().Masks[layer] : 0u; }

std::uint32_t PhysicsLayers::LayerBit(int layer) { return IsValid(layer) ? (1u << layer) : 0u; }

void PhysicsLayers::ResetAll() {
    LayerMatrix& matrix = Matrix();
    matrix.Masks.fill(ALL_LAYERS);
    ++matrix.Revision;
}

std::uint64_t PhysicsLayers::Revision() { return Matrix().Revision; }

}  // namespace ringfort
