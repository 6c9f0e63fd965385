#pragma once

#include <array>
#include <cstdint>

namespace ringfort {

/// The global matrix of which node layers collide with which. A collider's category is its
/// node's layer; its mask comes from this matrix. Worlds re-filter their colliders before the
/// next step whenever the matrix changes.
class PhysicsLayers {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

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
    static std::uint64_t Revision() { return _revision; }

private:
    static bool IsValid(int layer) { return layer >= 0 && layer < LAYER_COUNT; }

    static inline std::array<std::uint32_t, LAYER_COUNT> _masks = [] {
        std::array<std::uint32_t, LAYER_COUNT> all{};
        all.fill(ALL_LAYERS);
        return all;
    }();
    static inline std::uint64_t _revision = 0;
};

}  // namespace ringfort
