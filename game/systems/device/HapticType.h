#pragma once

namespace ringfort {

/// The kinds of haptic the game can ask for.
enum class HapticType {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Success,
    Warning,
    Failure,
};

}  // namespace ringfort
