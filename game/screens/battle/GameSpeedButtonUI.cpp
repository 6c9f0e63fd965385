/*
 * Runs an on-screen button that sets the battle's speed through the economy controller. Start
 * subscribes to the press and to game state changes, picks an opening speed and, if the profile
 * holds leftover boost seconds, begins counting them down. A press either steps the shown state
 * or, when creative mode is enabled, flips a slowed-down flag. Each frame with boost left goes
 * through RunDownBoost, which writes the rest back to the profile. Build passes no economy
 * controller, so Start looks one up unless SetSources gave one earlier.
 */
#include "game/screens/battle/GameSpeedButtonUI.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr float SIDE = 120.0f;
// Used both for a stored boost and for the creative toggle's normal speed. The boost text spells
// out x1.5 by hand, so the two must change together.
constexpr float BOOSTED_SPEED = 1.5f;

// The switch has no default label, so a compiler can warn when a new state lacks a case. Default,
// and a value outside the enum, fall through to 1.0.
float SpeedOf(GameSpeedButtonUI::Speed3State state) {
    switch (state) {
        case GameSpeedButtonUI::Speed3State::Fast:
            return 1.5f;
        case GameSpeedButtonUI::Speed3State::Faster:
            return 3.0f;
        case GameSpeedButtonUI::Speed3State::Default:
            break;
    }
    return 1.0f;
}

// These strings are not derived from SpeedOf: changing a speed there means changing its label here
// too.
const char* LabelOf(GameSpeedButtonUI::Speed3State state) {
    switch (state) {
        case GameSpeedButtonUI::Speed3State::Fast:
            return "x1.5";
        case GameSpeedButtonUI::Speed3State::Faster:
            return "x3.0";
        case GameSpeedButtonUI::Speed3State::Default:
            break;
    }
    return "x1.0";
}

// Faster wraps round to Default, so three presses return to the starting state.
GameSpeedButtonUI::Speed3State Next(GameSpeedButtonUI::Speed3State state) {
    switch (state) {
        case GameSpeedButtonUI::Speed3State::Default:
            return GameSpeedButtonUI::Speed3State::Fast;
        case GameSpeedButtonUI::Speed3State::Fast:
            return GameSpeedButtonUI::Speed3State::Faster;
        case GameSpeedButtonUI::Speed3State::Faster:
            break;
    }
    return GameSpeedButtonUI::Speed3State::Default;
}

}  // namespace

GameSpeedButtonUI& GameSpeedButtonUI::Build(Node& parent, Vec2 anchor, Vec2 position, User* user,
                                            CreativeController* creative) {
    Button& button = UiFactory::IconButton(parent, "GameSpeedButton", IconId::FastForward, anchor, SIDE, position,
                                           UiPalette::PanelLight, UiPalette::Accent);
    Node& node = button.GetNode();
    auto* ui = node.AddComponent<GameSpeedButtonUI>();
    ui->_user = user;
    ui->_creativeController = creative;
    ui->SpeedButton = &button;
    // The icon is found by name and used at once, so IconButton must have made a child with
    // exactly this name. Renaming the button can break the lookup.
    ui->FastImage = node.FindChild("GameSpeedButtonIcon")->GetComponent<Image>();
    Node* group = node.CreateChild("SpeedGroup");
    group->AddComponent<RectTransform>()->SetStretch();
    ui->SpeedGroup = group;
    ui->SpeedText = &UiFactory::Label(*group, "SpeedText", "x1.0", {0.5f, 0.0f}, {SIDE, 44.0f}, {0.0f, -26.0f},
                                      UiPalette::SmallSize, UiPalette::Text, true);
    ui->SlowedImage =
        &UiFactory::Panel(node, "SlowedImage", {0.5f, 0.5f}, {SIDE, SIDE}, {}, UiPalette::TextMuted, 0.0f);
    ui->SlowedImage->Icon = IconId::Play;
    ui->SlowedImage->IconScale = 0.5f;
    // The panel covers the whole button, so it must let presses through to it.
    ui->SlowedImage->RaycastTarget = false;
    ui->ActiveText = &UiFactory::Label(node, "ActiveText", "", {0.5f, 1.0f}, {SIDE * 2.0f, 90.0f}, {0.0f, 56.0f},
                                       UiPalette::SmallSize, UiPalette::Accent, true);
    return *ui;
}

// Call before Start: an economy controller set here keeps Start from taking the running game's,
// and the boost is read from the user just once, in Start.
void GameSpeedButtonUI::SetSources(EconomyController* economy, User* user, CreativeController* creative) {
    _economyController = economy;
    _user = user;
    _creativeController = creative;
}

// The economy controller is settled first, because SetSpeed does nothing without one. The opening
// speed is 3.0, but a stored boost is sent after it and so takes its place: with 90 seconds saved,
// the last speed sent is 1.5.
void GameSpeedButtonUI::Start() {
    if (!_economyController && GameController::Instance)
        _economyController = GameController::Instance->EconomyController;
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    if (SpeedButton) _clicked = SpeedButton->OnClick.Subscribe([this] { OnPauseButtonClicked(); });
    _state = Speed3State::Faster;
    SetSpeed(SpeedOf(_state));
    if (_user && _user->GameSpeedRemainingTime > 0) {
        _remainingBoostTime = static_cast<float>(_user->GameSpeedRemainingTime);
        SetSpeed(BOOSTED_SPEED);
    }
    DecideMode();
}

// Both handlers capture this, and StateChanged is static, so it can outlive the component.
// Dropping the subscriptions keeps them from calling into a destroyed object.
void GameSpeedButtonUI::OnDestroy() {
    _stateChanged.Reset();
    _clicked.Reset();
}

void GameSpeedButtonUI::OnPauseButtonClicked() {
    if (_mode == ButtonMode::Disabled) {
        // Creative recording: the shown state stays, only the slowed-down toggle changes speed.
        _isSlowedDown = !_isSlowedDown;
        // The flag has just been flipped, so the first press sends 1.0 and the second 1.5.
        SetSpeed(_isSlowedDown ? 1.0f : BOOSTED_SPEED);
        return;
    }
    _state = Next(_state);
    SetSpeed(SpeedOf(_state));
    DecideMode();
}

// States other than these three leave the flag as it was.
void GameSpeedButtonUI::OnStateChanged(GameState state) {
    if (state == GameState::Playing)
        _isGamePaused = false;
    else if (state == GameState::Paused || state == GameState::EndGame)
        _isGamePaused = true;
}

void GameSpeedButtonUI::Update() {
    if (_remainingBoostTime > 0.0f) RunDownBoost();
}

// Shows and saves the time left before taking off this frame's share, so the text is up to date
// even while paused, when nothing is taken off. With 0.5 seconds left and a frame of 0.6, the rest
// becomes -0.1, which is set to 0 and ends the boost.
void GameSpeedButtonUI::RunDownBoost() {
    if (ActiveText) {
        std::string speed = _isSlowedDown ? "<color=white>x1</color>" : "<color=white>x1.5</color>";
        // Cuts off the fraction, as the saved value does: 89.9 seconds shows and stores as 89.
        int seconds = static_cast<int>(_remainingBoostTime);
        ActiveText->SetText(speed + "\r\n<size=34>" + Util::GetMinutesSecondsFromSecondsPopularDish(seconds) +
                            "</size>");
    }
    if (_user) _user->GameSpeedRemainingTime = static_cast<int>(_remainingBoostTime);
    if (!_isGamePaused) _remainingBoostTime -= Time::DeltaTime();
    if (_remainingBoostTime > 0.0f) return;
    // Reached once per boost, since Update stops calling when the time left is zero.
    _remainingBoostTime = 0.0f;
    if (_user) _user->GameSpeedRemainingTime = 0;
    if (ActiveText) ActiveText->SetText("");
    SetSpeed(1.0f);
    DecideMode();
}

void GameSpeedButtonUI::SetSpeed(float speed) {
    if (_economyController) _economyController->SetGameSpeed(speed);
}

// Reads the creative flag afresh on each call, so a change to it takes effect at the next call,
// not at once.
void GameSpeedButtonUI::DecideMode() {
    bool creative = _creativeController && _creativeController->IsEnabled;
    _mode = creative ? ButtonMode::Disabled : ButtonMode::Cycling;
    Refresh();
}

// Draws from _state alone. The fast and slowed images are opposites, so exactly one is switched on
// when both exist.
void GameSpeedButtonUI::Refresh() {
    if (SpeedGroup) SpeedGroup->SetActive(true);
    bool fast = _state != Speed3State::Default;
    if (FastImage) FastImage->GetNode().SetActive(fast);
    if (SlowedImage) SlowedImage->GetNode().SetActive(!fast);
    if (SpeedText) SpeedText->SetText(LabelOf(_state));
}

}  // namespace ringfort
