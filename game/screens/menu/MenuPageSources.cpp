#include "game/screens/menu/MenuPageSources.h"

#include "game/systems/online/TimeController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/menu/MenuSceneController.h"

namespace ringfort {

MenuPageSources MenuPageSources::FromRegistry() {
    MenuPageSources sources;
    if (auto* registry = ControllerManager::Instance) {
        sources.Resources = registry->GameResources;
        sources.Users = registry->UserController;
        sources.Popups = registry->PopupController;
        sources.ByteBrew = registry->ByteBrewController;
        sources.Time = registry->TimeController;
    }
    if (MenuSceneController::Instance) sources.Economy = MenuSceneController::Instance->EconomyController;
    return sources;
}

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
