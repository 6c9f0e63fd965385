/*
 * Takes a nickname from the player and registers it with the backend. A click on Done runs the
 * typed text through a length and a character check and hands it to Send, which goes on only with
 * an initialized backend and a signed-in user. The profile takes the new name once the backend has
 * answered with success, and the popup then closes. Refused names and failed requests end in
 * ShowWarning, which leaves the popup open for another try.
 */
#include "game/screens/online/NicknamePopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/systems/online/FunctionsController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

void NicknamePopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<NicknamePopup>();
    popup->_functions = context.Functions;
    popup->_userController = context.Users;
    Image& panel = UiFactory::PopupPanel(root, "NicknamePanel", {860.0f, 500.0f}, "Nickname");
    Node& body = panel.GetNode();
    popup->ContentRectTransform = body.GetComponent<RectTransform>();
    popup->NicknameInput =
        &UiFactory::TextField(body, "NicknameInput", "Your name", {0.5f, 1.0f}, {640, 110}, {0, -220});
    // The upper length bound is set on the field itself; OnDoneClicked tests just the minimum and
    // the characters.
    popup->NicknameInput->CharacterLimit = 16;
    UiFactory::LabelButton(body, "DoneButton", "Done", {0.5f, 1.0f}, {400, 120}, {0, -360}, UiPalette::Accent,
                           UiPalette::ButtonText);
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    popup->WarningText = &UiFactory::Label(body, "WarningText", "", {0.5f, 0.0f}, {760, 60}, {0, 50},
                                           UiPalette::SmallSize, UiPalette::Danger, true);
    // The indicator takes the same spot as WarningText, so the methods below hide one before they
    // show the other.
    Image& spinner = UiFactory::Panel(body, "Loading", {0.5f, 0.0f}, {60, 60}, {0, 50}, UiPalette::Gem, 0.0f);
    spinner.Icon = IconId::Clock;
    popup->Loading = &spinner.GetNode();
}

void NicknamePopup::Awake() {
    if (ContentRectTransform) _defaultHeight = ContentRectTransform->SizeDelta.y;
    OnButtonClick("DoneButton", [this] { OnDoneClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseButtonClicked(); });
}

void NicknamePopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    if (WarningText) WarningText->GetNode().SetActive(false);
    if (Loading) Loading->SetActive(false);
}

// Works byte by byte, so a multi-byte UTF-8 letter fails on its first byte: "Zoe7" passes and
// "Zoé" does not. An empty name passes, as the loop finds nothing to reject.
bool NicknamePopup::HasOnlyNameCharacters(const std::string& name) {
    for (unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void NicknamePopup::OnDoneClicked() {
    if (WarningText) WarningText->GetNode().SetActive(false);
    if (ContentRectTransform && _defaultHeight > 0.0f) ContentRectTransform->SizeDelta.y = _defaultHeight;
    if (Loading) Loading->SetActive(false);
    if (ContentRectTransform) ContentRectTransform->SizeDelta.y = ENLARGED_HEIGHT;
    std::string name = NicknameInput ? NicknameInput->GetText() : "";
    if (name.empty()) {
        // An empty field confirms the name the profile has.
        const User* user = _userController ? _userController->GetUser() : nullptr;
        name = user ? user->Nickname : "Player";
        if (NicknameInput) NicknameInput->SetText(name);
        // The filled-in name goes straight to Send, so the two checks below apply to typed text.
        return Send(name);
    }
    // The length test comes first: "a!" gets the length warning, while "a!b" is long enough and
    // gets the character one.
    if (name.size() < MIN_LENGTH) return ShowWarning("At least 3 character needed!");
    if (!HasOnlyNameCharacters(name)) return ShowWarning("Invalid character!");
    Send(name);
}

void NicknamePopup::Send(const std::string& name) {
    // Signed out, the request would be dropped unanswered and the indicator would turn forever.
    if (!_functions || !_functions->IsInitialized() || !AnalyticsController::IsFirebaseUserLoggedIn)
        return ShowWarning(SIGN_IN_FIRST);
    if (Loading) Loading->SetActive(true);
    // The lambda copies name, because the reference parameter may be gone by the time the answer
    // arrives.
    _functions->SetNicknameRequest(name, ComponentHandle(*this).Guard([this, name](bool ok, const auto&) {
        if (Loading) Loading->SetActive(false);
        if (!ok) return ShowWarning("Network error!");
        // The user is looked up again on the answer, so no pointer into the profile is held while
        // the request runs.
        if (User* user = _userController ? _userController->GetUser() : nullptr) {
            user->IsNicknameSet = true;
            user->Nickname = name;
        }
        Close();
    }));
}

void NicknamePopup::ShowWarning(const std::string& message) {
    if (Loading) Loading->SetActive(false);
    if (WarningText) {
        WarningText->SetText(message);
        WarningText->GetNode().SetActive(true);
    }
    if (ContentRectTransform) ContentRectTransform->SizeDelta.y = ENLARGED_HEIGHT;
}

}  // namespace ringfort
