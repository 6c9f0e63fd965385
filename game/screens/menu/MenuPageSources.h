#pragma once

namespace ringfort {

class ByteBrewController;
class EconomyController;
struct GameContext;
class GameResources;
class PWPopupController;
class TimeController;
class UserController;

/// What a menu page (workshop, cards, research) and its elements read and act through: the game
/// data, the profile, the menu's economy, the popups, the analytics and tuning service and the
/// server clock. A page hands its sources to every element it makes, so a headless scene can give
/// the whole page its own.
struct MenuPageSources {
    const GameResources* Resources = nullptr;
    UserController* Users = nullptr;
    EconomyController* Economy = nullptr;
    PWPopupController* Popups = nullptr;
    ByteBrewController* ByteBrew = nullptr;
    TimeController* Time = nullptr;

    /// The context's controllers and the menu's economy.
    static MenuPageSources From(const GameContext& context, EconomyController* economy = nullptr);
    /// These sources with every null member taken from fallback.
    MenuPageSources Or(const MenuPageSources& fallback) const;
    /// The server time in whole seconds, or -1 while it is unknown (or there is no clock).
    int ServerTime() const;
};

}  // namespace ringfort
