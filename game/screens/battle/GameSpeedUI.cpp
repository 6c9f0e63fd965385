/*
 * Steps the battle's speed up and down between a base and a researched maximum, and remembers the
 * choice in the profile. Build makes the panel and takes the profile and button colours from the
 * context; Init supplies the economy controller and calls Setup, which works out the limits and
 * the starting speed. Presses, subscribed in Start, change _currentSpeed and end in Apply, which
 * sends it to the economy, saves it and redraws the controls. The speed therefore stays within the
 * limits as long as changes are clamped before Apply.
 */
#include "game/screens/battle/GameSpeedUI.h"

#include "game/rules/economy/Methods.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/ResearchType.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>
#include <cstdio>

namespace ringfort {

namespace {

constexpr Vec2 PANEL_SIZE{300.0f, 96.0f};
constexpr Vec2 BUTTON_SIZE{80.0f, 76.0f};
constexpr float BUTTON_X = 100.0f;
constexpr Color BUTTON_COLOUR = UiPalette::Gem;

}  // namespace

GameSpeedUI& GameSpeedUI::Build(Node& parent, Vec2 anchor, Vec2 position, const GameContext& context) {
    Image& panel = UiFactory::Panel(parent, "GameSpeedUI", anchor, PANEL_SIZE, position, UiPalette::Panel, 48.0f);
    Node& node = panel.GetNode();
    auto* ui = node.AddComponent<GameSpeedUI>();
    // The user is fetched once and kept as a plain pointer; without a user controller the stepper
    // still works but saves nothing.
    ui->_user = context.Users ? context.Users->GetUser() : nullptr;
    ui->_gameResources = context.Resources;
    constexpr Vec2 centre{0.5f, 0.5f};
    ui->DecreaseButton = &UiFactory::LabelButton(node, "DecreaseButton", "-", centre, BUTTON_SIZE, {-BUTTON_X, 0.0f},
                                                 BUTTON_COLOUR, UiPalette::ButtonText);
    ui->IncreaseButton = &UiFactory::LabelButton(node, "IncreaseButton", "+", centre, BUTTON_SIZE, {BUTTON_X, 0.0f},
                                                 BUTTON_COLOUR, UiPalette::ButtonText);
    ui->SpeedText = &UiFactory::Label(node, "SpeedText", "1.0x", centre, {120.0f, 70.0f}, {}, UiPalette::BodySize,
                                      UiPalette::Text, true);
    return *ui;
}

void GameSpeedUI::Start() {
    if (IncreaseButton) _increaseClicked = IncreaseButton->OnClick.Subscribe([this] { IncreaseSpeed(); });
    if (DecreaseButton) _decreaseClicked = DecreaseButton->OnClick.Subscribe([this] { DecreaseSpeed(); });
}

void GameSpeedUI::SetSources(EconomyController* economy, User* user, const GameResources* resources) {
    _economyController = economy;
    _user = user;
    _gameResources = resources;
}

// A controller given earlier through SetSources wins over the game's. Setup runs on each call, so
// the maximum is read again for each run.
void GameSpeedUI::Init(GameController& gameController) {
    if (!_economyController) _economyController = gameController.EconomyController;
    Setup();
}

void GameSpeedUI::Setup() {
    _maximumSpeed = _economyController
                        ? _economyController->GetResearchUpgradeValue(ResearchType::GameSpeed, UNRESEARCHED_MAXIMUM)
                        : UNRESEARCHED_MAXIMUM;
    float stored = _user ? _user->GameSpeed : BASE_SPEED;
    _currentSpeed = std::min(stored <= 0.0f ? BASE_SPEED : stored, _maximumSpeed);
    Apply();
}

// The last step may be shorter than 0.5: from 1.5 with a maximum of 1.75, the speed becomes 1.75.
// Since min returns the maximum itself, the exact comparison above it holds on the next press.
void GameSpeedUI::IncreaseSpeed() {
    if (_currentSpeed >= _maximumSpeed) return;
    _currentSpeed = std::min(_currentSpeed + SPEED_INCREMENT, _maximumSpeed);
    Apply();
}

// Steps down from the present speed, not along a fixed grid: 1.75 goes to 1.25, and then max stops
// the next step at 1.0.
void GameSpeedUI::DecreaseSpeed() {
    if (_currentSpeed <= BASE_SPEED) return;
    _currentSpeed = std::max(_currentSpeed - SPEED_INCREMENT, BASE_SPEED);
    Apply();
}

// The one place where a new speed leaves this class, so the economy, the profile and the display
// stay in agreement.
void GameSpeedUI::Apply() {
    if (_economyController) _economyController->SetGameSpeed(_currentSpeed);
    if (_user) _user->GameSpeed = _currentSpeed;
    Refresh();
}

void GameSpeedUI::Refresh() {
    if (SpeedText) SpeedText->SetText(Methods::NotateFloat(_currentSpeed, 1) + "x");
    RefreshButton(IncreaseButton, _currentSpeed < _maximumSpeed);
    RefreshButton(DecreaseButton, _currentSpeed > BASE_SPEED);
}

// Sets whether the button can be pressed even without game resources; just the tint needs them.
// The tint starts from BUTTON_COLOUR rather than the image's present colour, so repeated refreshes
// do not darken it step by step.
void GameSpeedUI::RefreshButton(Button* button, bool enabled) {
    if (!button) return;
    button->Interactable = enabled;
    if (!_gameResources) return;
    // The data's button colours tint the button's own colour, white leaving it as drawn.
    if (auto* image = button->GetNode().GetComponent<Image>())
        image->Colour =
            BUTTON_COLOUR * (enabled ? _gameResources->DefaultButtonColor : _gameResources->DisabledButtonColor);
}

}  // namespace ringfort
