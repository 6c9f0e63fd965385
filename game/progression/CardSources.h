#pragma once

namespace ringfort {

class ByteBrewController;
class EconomyController;
class GameResources;
class PWPopupController;
class UserController;

/// What the card page and its popups read and act through: the game data, the profile, the
/// menu's economy, the popups and the analytics service. A headless scene can hand the page its
/// own; members left null are taken from the registry and the loaded menu.
struct CardSources {
    const GameResources* Resources = nullptr;
    UserController* Users = nullptr;
    EconomyController* Economy = nullptr;
    PWPopupController* Popups = nullptr;
    ByteBrewController* ByteBrew = nullptr;

    /// The registry's controllers and the loaded menu's economy (members left null when absent).
    static CardSources FromRegistry();
    /// These sources with every null member taken from fallback.
    CardSources Or(const CardSources& fallback) const;
};

}  // namespace ringfort
