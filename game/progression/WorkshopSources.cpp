/*
 * Collects the controllers that the workshop's elements use, from the registry and the loaded
 * menu, and fills the gaps of one set from another. The economy comes from the menu, so it stays
 * null while no menu is loaded.
 */
#include "game/progression/WorkshopSources.h"

#include "game/shell/ControllerManager.h"
#include "game/shell/MenuSceneController.h"

namespace ringfort {

WorkshopSources WorkshopSources::FromRegistry() {
    WorkshopSources sources;
    if (auto* registry = ControllerManager::Instance) {
        sources.Resources = registry->GameResources;
        sources.Users = registry->UserController;
        sources.Popups = registry->PopupController;
        sources.ByteBrew = registry->ByteBrewController;
    }
    if (MenuSceneController::Instance) sources.Economy = MenuSceneController::Instance->EconomyController;
    return sources;
}

// Works on a copy and leaves both operands unchanged; a member null in both stays null.
WorkshopSources WorkshopSources::Or(const WorkshopSources& fallback) const {
    WorkshopSources sources = *this;
    if (!sources.Resources) sources.Resources = fallback.Resources;
    if (!sources.Users) sources.Users = fallback.Users;
    if (!sources.Economy) sources.Economy = fallback.Economy;
    if (!sources.Popups) sources.Popups = fallback.Popups;
    if (!sources.ByteBrew) sources.ByteBrew = fallback.ByteBrew;
    return sources;
}

}  // namespace ringfort
