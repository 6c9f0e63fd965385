/*
 * Builds the popup for an unfinished run and carries out the player's choice. Build fills in the
 * nodes, controllers and buttons, Awake binds the clicks, and Init sets the level each time it is
 * called. The choice travels through the user's IsInGame flag and the static
 * RunController::IsRunNeedsToLoad: resuming sets both and opens the battle scene, while closing
 * leaves the run to the history. Both ways end in Close.
 */
#include "game/screens/battle/ResumePopup.h"

#include "engine/core/Node.h"
#include "engine/render/IconId.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BODY_SIZE{860.0f, 600.0f};
constexpr Vec2 BUTTON_SIZE{560.0f, 140.0f};
constexpr float CLOSE_SIDE = 110.0f;

}  // namespace

void ResumePopup::Build(Node& root, const GameContext& context) {
    root.AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, BODY_SIZE);
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<ResumePopup>();
    popup->_userController = context.Users;
    popup->_scenes = context.Scenes;
    Image& panel =
        UiFactory::Panel(root, "Content", {0.5f, 0.5f}, BODY_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the body stay off the backdrop
    panel.OutlineWidth = 4.0f;
    panel.OutlineColour = UiPalette::PanelLight;
    Node& body = panel.GetNode();
    // Narrow enough to keep clear of the close button in the corner.
    Text& title = UiFactory::Label(body, "TitleText", "Welcome Back", TOP, {BODY_SIZE.x - 340.0f, 100.0f},
                                   {0.0f, -90.0f}, UiPalette::HeadingSize, UiPalette::Text, true);
    // One line that shrinks to fit. The title is 860 - 340 = 520 wide, which leaves 170 on each
    // side, while the close button reaches 80 + 55 = 135 in from the right edge.
    title.Wrap = false;
    title.AutoSize = true;
    title.MinFontSize = UiFactory::MIN_FITTED_FONT_SIZE;
    UiFactory::Label(body, "InfoText", "Your last run is still waiting.", TOP, {760.0f, 60.0f}, {0.0f, -175.0f},
                     UiPalette::SmallSize, UiPalette::TextMuted);
    popup->LevelText = &UiFactory::Label(body, "LevelText", "", TOP, {760.0f, 100.0f}, {0.0f, -275.0f}, 80.0f,
                                         UiPalette::Accent, true);
    popup->ResumeButton = &UiFactory::LabelButton(body, "ResumeButton", "Resume", {0.5f, 0.0f}, BUTTON_SIZE,
                                                  {0.0f, 130.0f}, UiPalette::Accent, UiPalette::ButtonText);
    popup->CloseButton = &UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, CLOSE_SIDE,
                                                {-80.0f, -80.0f}, UiPalette::PanelLight, UiPalette::Text);
}

// Binds only the buttons already assigned, so Build has to set them before the component awakes.
void ResumePopup::Awake() {
    if (ResumeButton) _resumeClicked = ResumeButton->OnClick.Subscribe([this] { OnResumeButtonClicked(); });
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void ResumePopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb("ResumePopup Opened");
    User* user = _userController ? _userController->GetUser() : nullptr;
    // Cleared as soon as the offer opens; in this class only OnResumeButtonClicked sets it again.
    if (user) user->IsInGame = false;
    Callback = std::move(onComplete);
    // Falls back to level 1 when there is no user or no saved run.
    int level = user && user->RunModel ? user->RunModel->Level : 1;
    if (LevelText) LevelText->SetText("Level: " + std::to_string(level));
}

void ResumePopup::OnResumeButtonClicked() {
    // Both flags are set before the scene is asked for, so they are in place whenever it starts.
    // This one is static and does not depend on the popup, which closes below.
    RunController::IsRunNeedsToLoad = true;
    if (User* user = _userController ? _userController->GetUser() : nullptr) user->IsInGame = true;
    if (_scenes) _scenes->OpenScene("GameplayScene", SceneTransition::Black);
    Close();
}

// Without a saved run only the flag is cleared and nothing enters the history. The run model
// itself is not removed here, and this method does not call for the profile to be saved.
void ResumePopup::OnCloseButtonClicked() {
    if (User* user = _userController ? _userController->GetUser() : nullptr) {
        user->IsInGame = false;
        // Dropped for good: the statistics count it as a run left unfinished.
        if (user->RunModel) user->RunHistory.AddIfLeft(*user->RunModel, Util::GetUTCNow());
    }
    Close();
}

}  // namespace ringfort
