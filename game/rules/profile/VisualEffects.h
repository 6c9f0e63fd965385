#pragma once

namespace ringfort {

class User;

/// Which optional visual effects play. The player's effects switch ("FX ON" / "FX OFF", the
/// profile's IsFXEnabled) turns off the death bursts, the battle background and the floating
/// texts. Each effect asks its own question so that another setting can join one of them.
/// With no profile (tools, bare tests) every effect plays.
class VisualEffects {
public:
    /// Shards where characters die.
    static bool DeathBurstsOn(const User* user);
    /// The battle background's zooming rings.
    static bool BackgroundOn(const User* user);
    /// Damage numbers and reward texts over the battle.
    static bool FloatingTextsOn(const User* user);

private:
    static bool SwitchOn(const User* user);
};

}  // namespace ringfort
