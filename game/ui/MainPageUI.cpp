/*
 * Turns a press of the play button into a new battle. Awake takes the controllers from the
 * registry and binds the button; the click then updates the profile, reports the run and asks for
 * the gameplay scene. Without a user controller the count and the report are skipped, but the
 * scene is still requested if there is a registry.
 */
#include "game/ui/MainPageUI.h"

#include "engine/ui/Button.h"
#include "game/analytics/ByteBrewController.h"
#include "game/economy/RunController.h"
#include "game/profile/UserController.h"
#include "game/shell/ControllerManager.h"
#include "game/shell/SceneLoadingController.h"

namespace ringfort {

void MainPageUI::Awake() {
    if (auto* registry = ControllerManager::Instance) {
        _userController = registry->UserController;
        _byteBrewController = registry->ByteBrewController;
    }
    if (PlayButton) _playClicked = PlayButton->OnClick.Subscribe([this] { OnPlayButtonClicked(); });
}

void MainPageUI::Init(MenuSceneController& menuSceneController) { _menuSceneController = &menuSceneController; }

void MainPageUI::OnPlayButtonClicked() {
    if (_userController) {
        User& user = *_userController->GetUser();
        user.IsUserInGame = true;
        // Raised before the report, so the event carries the number of the run now starting: 4
        // earlier runs give 5.
        user.RunCount += 1;
        int highestWave = user.HighestWaves.empty() ? 0 : user.HighestWaves.front();
        if (_byteBrewController) _byteBrewController->SendRunEvent(user.RunCount, 1, RUN_STATUS_STARTED, user.Crown, highestWave);
    }
    RunController::IsRunNeedsToLoad = false;
    if (ControllerManager::Instance)
        ControllerManager::Instance->SceneLoadingController->OpenScene("GameplayScene", SceneTransition::Black);
}

}  // namespace ringfort
