/*
 * Blocks play while offline and reloads the battle once the connection returns. Two paths lead to
 * Refresh: the connectivity event subscribed in Awake, and the HTTP probe started by the check
 * button. Whichever reports a connection first closes the popup and opens the gameplay scene.
 */
#include "game/screens/online/NoConnectionPopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/systems/online/NetworkController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/scenes/SceneNames.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

void NoConnectionPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<NoConnectionPopup>();
    popup->_network = context.Network;
    popup->_popupController = context.Popups;
    popup->_scenes = context.Scenes;
    // With the dark background inert, the popup stays until a connection is reported.
    popup->CloseOnClickDark = false;
    Image& panel = UiFactory::PopupPanel(root, "NoConnectionPanel", {860.0f, 600.0f}, "No Connection");
    Node& body = panel.GetNode();
    UiFactory::Label(body, "NoConnectionMessage", "This needs the internet. Check your connection and try again.",
                     {0.5f, 1.0f}, {760, 150}, {0, -240}, UiPalette::BodySize, UiPalette::Text);
    UiFactory::LabelButton(body, "CheckButton", "Try Again", {0.5f, 0.0f}, {480, 120}, {0, 120}, UiPalette::Accent,
                           UiPalette::ButtonText);
}

void NoConnectionPopup::Awake() {
    _connectivity = NetworkController::ConnectivityChanged.Subscribe([this](bool connected) {
        if (connected) Refresh();
    });
    OnButtonClick("CheckButton", [this] { CheckButtonClicked(); });
}

void NoConnectionPopup::OnDestroy() {
    // Ends the subscription first, since its callback uses this.
    _connectivity.Reset();
    Popup::OnDestroy();
}

void NoConnectionPopup::Init(std::function<void()> onComplete) { Callback = std::move(onComplete); }

void NoConnectionPopup::CheckButtonClicked() {
    // One probe runs at a time; clicks during it are ignored until its answer clears the flag.
    if (_checking || !_network) return;
    _checking = true;
    _network->CheckHttpConnectivity(ComponentHandle(*this).Guard([this](bool connected) {
        _checking = false;
        if (connected) Refresh();
    }));
}

void NoConnectionPopup::Refresh() {
    // The event and the probe can both report the same reconnection. The flag is never cleared
    // here, so the scene is opened once per popup instance.
    if (_refreshing) return;
    _refreshing = true;
    if (_popupController) _popupController->CloseActivePopup(true);
    if (_scenes) _scenes->OpenScene(SceneNames::GAMEPLAY_SCENE, SceneTransition::Black);
}

}  // namespace ringfort
