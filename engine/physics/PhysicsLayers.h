#pragma once

#include "engine/physics/LayerMatrix.h"

#include <array>
#include <cstdint>

namespace ringfort {

/// The matrix of which node layers collide with which, one per engine (a fresh engine lets
/// every layer touch every layer). A collider's category is its
/// node's layer; its mask comes from this matrix. Worlds re-filter their colliders before the
/// next step whenever the matrix changes.
class PhysicsLayers {
public:
    static constexpr int LAYER_COUNT = LayerMatrix::LAYER_COUNT;
    static constexpr std::uint32_t ALL_LAYERS = LayerMatrix::ALL_LAYERS;

    /// Lets layers a and b touch (or not); symmetric.
    static void SetCollision(int a, int b, bool collide);
    /// Stops layers a and b from touching (or lets them again when ignore is false).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// Whether colliders of layers a and b touch.
    static bool GetCollision(int a, int b);
    /// The layers that a collider on this layer touches, as a bit mask.
    static std::uint32_t CollisionMask(int layer);
    /// The bit of one layer in a layer mask.
    static std::uint32_t LayerBit(int layer);
    /// Every layer touches every layer again.
    static void ResetAll();
    /// Goes up by one with every change of the matrix.
    static std::uint64_t Revision();

private:
    static bool IsValid(int layer) { return layer >= 0 && layer < LAYER_COUNT; }
    static LayerMatrix& Matrix();
};

}  // namespace ringfort
