/*
 * Shows a row of stars and turns taps on them into a rating, held in _count until the player
 * presses Rate or Later. A star raises StarClicked with its number, OnStarClicked relights the
 * whole row and enables the rate button, and OnRateButtonClicked compares the count with
 * STORE_THRESHOLD. What must outlast the popup goes to the user and is saved: the spent threshold
 * in Init, the submitted flag on a high rating. Both buttons end in Close.
 */
#include "game/screens/settings/RateUsPopup.h"

#include "engine/core/Node.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rules/profile/RatingPrompt.h"
#include "game/rules/profile/User.h"
#include "game/screens/settings/RateUsStarBehaviour.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "services/BuildSettings.h"

namespace ringfort {

namespace {

constexpr Vec2 PANEL_SIZE{860.0f, 640.0f};
constexpr float STAR_SIDE = 120.0f;
constexpr float STAR_STEP = 145.0f;
constexpr Vec2 BUTTON_SIZE{300.0f, 120.0f};

}  // namespace

void RateUsPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<RateUsPopup>();
    popup->_userController = context.Users;
    Image& panel = UiFactory::PopupPanel(root, "RateUsPanel", PANEL_SIZE, "Rate Ringfort");
    Node& body = panel.GetNode();
    UiFactory::Label(body, "RateUsText", "Tap the stars to rate the game", {0.5f, 1.0f}, {760, 80}, {0, -200},
                     UiPalette::BodySize, UiPalette::TextMuted);
    // Subtracting 2 centres the row on its third star: with a step of 145 the stars sit at x =
    // -290, -145, 0, 145 and 290. Ids start at 1, so a tapped star's id is also the rating it
    // stands for.
    for (int i = 0; i < STAR_COUNT; ++i)
        popup->Stars[i] =
            &RateUsStarBehaviour::Build(body, i + 1, STAR_SIDE, STAR_STEP * static_cast<float>(i - 2), -10.0f);
    popup->LaterButton = &UiFactory::LabelButton(body, "LaterButton", "Later", {0.5f, 0.0f}, BUTTON_SIZE, {-170, 100},
                                                 UiPalette::PanelLight, UiPalette::Text);
    popup->RateButton = &UiFactory::LabelButton(body, "RateButton", "Rate", {0.5f, 0.0f}, BUTTON_SIZE, {170, 100},
                                                UiPalette::Accent, UiPalette::ButtonText);
}

void RateUsPopup::Awake() {
    OnButtonClick("RateButton", [this] { OnRateButtonClicked(); });
    OnButtonClick("LaterButton", [this] { OnLaterButtonClicked(); });
}

void RateUsPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb("RateUsPopup Opened");
    Callback = std::move(onComplete);
    for (int i = 0; i < STAR_COUNT; ++i)
        if (Stars[i]) _starClicks[i] = Stars[i]->StarClicked.Subscribe([this](int star) { OnStarClicked(star); });
    // Nothing is pressable until a star says how many.
    if (RateButton) RateButton->Interactable = false;
    if (!_userController) return;
    _userController->IsRateUsRequestedCurrentSession = true;
    // The threshold is spent on showing, not on answering, so leaving with Later uses it up as
    // well.
    if (SpendThreshold != RatingPrompt::NONE) {
        RatingPrompt::Spend(*_userController->GetUser(), SpendThreshold);
        _userController->SaveUser();
    }
}

void RateUsPopup::OnStarClicked(int star) {
    // Counting afresh lets a later tap lower the rating: after star 4, a tap on star 2 leaves two
    // stars lit and _count at 2.
    _count = 0;
    for (RateUsStarBehaviour* each : Stars) {
        if (!each) continue;
        bool lit = each->StarId <= star;
        each->SetLit(lit);
        if (lit) ++_count;
    }
    if (RateButton) RateButton->Interactable = true;
}

void RateUsPopup::OnRateButtonClicked() {
    if (_count > STORE_THRESHOLD) {
        LinkOpener::Open(BuildSettings::Main().GetOr(STORE_PAGE_SETTING, ""));
        if (_userController) {
            // Set before SaveUser so that the save carries it. A count of 3 or less skips this
            // block and leaves the flag as it was.
            _userController->GetUser()->IsRateUsSubmitted = true;
            _userController->SaveUser();
        }
    }
    Close();
}

void RateUsPopup::OnLaterButtonClicked() { Close(); }

}  // namespace ringfort
