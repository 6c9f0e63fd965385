#pragma once

namespace ringfort {

class ByteBrewController;
class EconomyController;
class GameResources;
class PWPopupController;
class UserController;

/// What the workshop's elements read and act through: the game data, the profile, the menu's
/// economy, the popups and the analytics service. A page hands its sources to every element it
/// makes, so a headless scene can give the whole page its own.
struct WorkshopSources {
    const GameResources* Resources = nullptr;
    UserController* Users = nullptr;
    EconomyController* Economy = nullptr;
    PWPopupController* Popups = nullptr;
    ByteBrewController* ByteBrew = nullptr;

    /// The registry's controllers and the loaded menu's economy (members left null when absent).
    static WorkshopSources FromRegistry();
    /// These sources with every null member taken from fallback.
    WorkshopSources Or(const WorkshopSources& fallback) const;
};

}  // namespace ringfort
