#pragma once

#include "engine/math/Vec2.h"

#include <array>
#include <cstddef>

namespace ringfort {

/// One engine's keyboard and pointer state, fed by its platform and read through Input.
struct InputState {
    static constexpr std::size_t KEY_COUNT = 64;

    std::array<bool, KEY_COUNT> Held{};
    std::array<bool, KEY_COUNT> Down{};
    bool HasKeyboard = true;
    Vec2 Pointer{};
    bool PointerHeld = false;
    bool PointerPressed = false;
    bool PointerReleased = false;
};

}  // namespace ringfort
