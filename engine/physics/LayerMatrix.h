#pragma once

#include <array>
#include <cstdint>

namespace ringfort {

/// One engine's table of which node layers collide, kept for PhysicsLayers.
struct LayerMatrix {
    static constexpr int LAYER_COUNT = 32;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    LayerMatrix() { Masks.fill(ALL_LAYERS); }

    std::array<std::uint32_t, LAYER_COUNT> Masks;
    std::uint64_t Revision = 0;
};

}  // namespace ringfort
