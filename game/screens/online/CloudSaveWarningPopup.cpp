/*
 * Builds a notice that tournaments need an account and leads the player from there to the account
 * popup. BuildTemplate creates the message and two buttons and stores the popup controller; Awake
 * then connects the buttons by name, one to open the account popup and one to close this notice.
 */
#include "game/screens/online/CloudSaveWarningPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

void CloudSaveWarningPopup::BuildTemplate(Node& root, const GameContext& context) {
    // The controller is borrowed from the context and may be null, in which case the
    // create-account button does nothing.
    root.AddComponent<CloudSaveWarningPopup>()->_popupController = context.Popups;
    Image& panel = UiFactory::PopupPanel(root, "CloudSaveWarningPanel", {860.0f, 640.0f}, "Account Needed");
    Node& body = panel.GetNode();
    UiFactory::Label(body, "CloudSaveWarningMessage", "Tournaments need an account, so your scores follow you.",
                     {0.5f, 1.0f}, {760, 150}, {0, -240}, UiPalette::BodySize, UiPalette::Text);
    UiFactory::LabelButton(body, "CloudSaveButton", "Create Account", {0.5f, 0.0f}, {560, 120}, {0, 130},
                           UiPalette::Accent, UiPalette::ButtonText);
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
}

void CloudSaveWarningPopup::Awake() {
    // The names must equal those given in BuildTemplate, as they are the sole link between a
    // button and its handler.
    OnButtonClick("CloudSaveButton", [this] { OnCloudSaveClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseButtonClicked(); });
}

void CloudSaveWarningPopup::OnCloudSaveClicked() {
    // The target is chosen by its string name, so renaming that popup's registration means
    // changing this text too. No Close is called here.
    if (_popupController) _popupController->ShowPopup("CloudSavePopup");
}

}  // namespace ringfort
