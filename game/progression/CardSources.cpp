/*
 * Gathers the controllers the card page works with, from the registry and the loaded menu, and
 * merges two such sets. Either origin may be absent, which leaves its members null.
 */
#include "game/progression/CardSources.h"

#include "game/shell/ControllerManager.h"
#include "game/shell/MenuSceneController.h"

namespace ringfort {

CardSources CardSources::FromRegistry() {
    CardSources sources;
    if (auto* registry = ControllerManager::Instance) {
        sources.Resources = registry->GameResources;
        sources.Users = registry->UserController;
        sources.Popups = registry->PopupController;
        sources.ByteBrew = registry->ByteBrewController;
    }
    if (MenuSceneController::Instance) sources.Economy = MenuSceneController::Instance->EconomyController;
    return sources;
}

// Merges member by member into a copy: with Users set here and Economy null, the result keeps this
// Users and takes the fallback's Economy.
CardSources CardSources::Or(const CardSources& fallback) const {
    CardSources sources = *this;
    if (!sources.Resources) sources.Resources = fallback.Resources;
    if (!sources.Users) sources.Users = fallback.Users;
    if (!sources.Economy) sources.Economy = fallback.Economy;
    if (!sources.Popups) sources.Popups = fallback.Popups;
    if (!sources.ByteBrew) sources.ByteBrew = fallback.ByteBrew;
    return sources;
}

}  // namespace ringfort
