#pragma once

namespace ringfort {

/// Where the game's vibrations go. The platform implements it when a haptic device (a rumble
/// pad, a phone's motor) is present; headless runs, the simulator and tests have none, and the
/// game then vibrates nothing.
class HapticOutput {
public:
    virtual ~HapticOutput() = default;
    /// Rumbles at a strength of 0..1 for that many milliseconds.
    virtual void Rumble(float strength, int milliseconds) = 0;
};

}  // namespace ringfort
