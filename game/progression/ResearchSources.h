#pragma once

namespace ringfort {

class ByteBrewController;
class EconomyController;
class GameResources;
class PWPopupController;
class TimeController;
class UserController;

/// What the research page and its elements read and act through: the game data, the profile,
/// the menu's economy, the popups, the analytics and tuning service and the server clock. The
/// page hands its sources to every element it makes, so a headless scene can give it its own.
struct ResearchSources {
    const GameResources* Resources = nullptr;
    UserController* Users = nullptr;
    EconomyController* Economy = nullptr;
    PWPopupController* Popups = nullptr;
    ByteBrewController* ByteBrew = nullptr;
    TimeController* Time = nullptr;

    /// The registry's controllers and the loaded menu's economy (members left null when absent).
    static ResearchSources FromRegistry();
    /// These sources with every null member taken from fallback.
    ResearchSources Or(const ResearchSources& fallback) const;
    /// The server time in whole seconds, or -1 while it is unknown (or there is no clock).
    int ServerTime() const;
};

}  // namespace ringfort
