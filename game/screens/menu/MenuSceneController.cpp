/*
 * Starts the menu's pages and offers them a shared access point. Awake publishes the controller
 * through Instance, Start hands it to each page that has been assigned, and OnDestroy withdraws
 * it. Update handles the keyboard shortcuts, some of which add currency through the profile's
 * controller.
 */
#include "game/screens/menu/MenuSceneController.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/screens/menu/MainPageUI.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/menu/TabBarUI.h"
#include "game/screens/menu/TutorialController.h"

namespace ringfort {

MenuSceneController& MenuSceneController::Build(Node& root, const GameContext& context) {
    auto* menu = root.AddComponent<MenuSceneController>();
    menu->_userController = context.Users;
    menu->_popupController = context.Popups;
    menu->_byteBrewController = context.ByteBrew;
    menu->_functionsController = context.Functions;
    menu->_scenes = context.Scenes;
    return *menu;
}

// Set in Awake so that it is ready before this controller's Start initialises the pages.
void MenuSceneController::Awake() { Instance = this; }

void MenuSceneController::OnDestroy() {
    // If another menu controller has already taken over Instance, destroying this one must not
    // clear the newer pointer.
    if (Instance == this) Instance = nullptr;
}

void MenuSceneController::Start() {
    // The pages initialise in the menu's fixed order; each arrives with its screen.
    if (TutorialController) TutorialController->Init(*this);
    if (MainPageUI) MainPageUI->Init(*this);
    if (TabBarUI) TabBarUI->Init(*this);
}

void MenuSceneController::Update() {
    // Devices without a hardware keyboard skip every shortcut below.
    if (!Input::HasHardwareKeyboard()) return;
    if (Input::DeveloperKeysActive() && Input::GetKeyDown(Key::C)) AddCrowns(BigNumber(DEVELOPER_CROWNS));
    if (Input::DeveloperKeysActive() && Input::GetKeyDown(Key::G)) AddGems(DEVELOPER_GEMS);
    if (Input::GetKeyDown(Key::R) && _scenes) _scenes->OpenScene("MenuScene", SceneTransition::Black);
    if (Input::GetKeyDown(Key::T) && _popupController) _popupController->ShowRateUsPopup();
}

void MenuSceneController::AddGems(int amount) {
    if (_userController) _userController->SetGem(_userController->GetUser()->Gem + amount);
}

void MenuSceneController::AddCrowns(const BigNumber& amount) {
    if (_userController) _userController->SetCrown(_userController->GetUser()->Crown + amount);
}

}  // namespace ringfort
