/*
 * Places the button that opens the events area and decides at Start whether it is shown. Build
 * creates the holder and takes the controllers from the context; Start subscribes to the click,
 * brings the unlocks up to date and sets the visibility. A click opens the popup by name.
 */
#include "game/screens/store/EventsButtonUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/rules/store/EventRules.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

EventsButtonUI& EventsButtonUI::Build(Node& parent, Vec2 anchor, Vec2 position, const GameContext& context) {
    // The transparent holder carries the component, so switching off its node takes the button and
    // its label along.
    Image& holder =
        UiFactory::Panel(parent, "EventsMenuButton", anchor, {200.0f, 230.0f}, position, Color{0, 0, 0, 0}, 0.0f);
    Node& node = holder.GetNode();
    auto* ui = node.AddComponent<EventsButtonUI>();
    ui->_userController = context.Users;
    ui->_popupController = context.Popups;
    Button& button = UiFactory::IconButton(node, "EventsButton", IconId::Star, {0.5f, 1.0f}, 160.0f, {0.0f, -80.0f},
                                           UiPalette::Panel, UiPalette::Gem);
    UiFactory::Label(button.GetNode(), "EventsButtonLabel", "Events", {0.5f, 0.0f}, {240.0f, 44.0f}, {0.0f, -26.0f},
                     30.0f, UiPalette::Text, true);
    ui->EventsButton = &button;
    return *ui;
}

void EventsButtonUI::Start() {
    if (EventsButton) _clicked = EventsButton->OnClick.Subscribe([this] { OnEventsButtonClicked(); });
    User* user = _userController ? _userController->GetUser() : nullptr;
    // The unlocks are updated before the flags are read, so an event that unlocks now already
    // shows the button. The user is saved only when UpdateUnlocks returns true.
    if (user && EventRules::UpdateUnlocks(*user)) _userController->SaveUser();
    bool unlocked = user && (user->IsBossEventUnlocked || user->IsDungeonEventUnlocked);
    // One unlocked event is enough; without a user the button stays hidden.
    GetNode().SetActive(unlocked);
}

void EventsButtonUI::OnEventsButtonClicked() {
    if (_popupController) _popupController->ShowPopup("EventsAreaPopup");
}

}  // namespace ringfort
