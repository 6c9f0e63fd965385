/*
 * Gathers the controllers a menu page works with from the context, and fills gaps in one set from
 * another.
 */
#include "game/screens/menu/MenuPageSources.h"

#include "game/systems/online/TimeController.h"
#include "game/systems/registry/GameContext.h"

namespace ringfort {

// The economy is passed separately and stays null when the caller gives none.
MenuPageSources MenuPageSources::From(const GameContext& context, EconomyController* economy) {
    MenuPageSources sources;
    sources.Resources = context.Resources;
    sources.Users = context.Users;
    sources.Economy = economy;
    sources.Popups = context.Popups;
    sources.ByteBrew = context.ByteBrew;
    sources.Time = context.Time;
    return sources;
}

// Works on a copy, so neither set changes. Members are chosen one by one: a set holding only Users
// keeps it and takes the other five from fallback.
MenuPageSources MenuPageSources::Or(const MenuPageSources& fallback) const {
    MenuPageSources sources = *this;
    if (!sources.Resources) sources.Resources = fallback.Resources;
    if (!sources.Users) sources.Users = fallback.Users;
    if (!sources.Economy) sources.Economy = fallback.Economy;
    if (!sources.Popups) sources.Popups = fallback.Popups;
    if (!sources.ByteBrew) sources.ByteBrew = fallback.ByteBrew;
    if (!sources.Time) sources.Time = fallback.Time;
    return sources;
}

int MenuPageSources::ServerTime() const { return Time ? Time->GetServerTime() : -1; }

}  // namespace ringfort
