/*
 * Runs the cycle of waiting, offering a video and paying gems for it. Init starts a scheduled wait
 * that ends in Offer, which shows the button or waits again if no video is loaded. A click pauses
 * the battle and asks for the video, and OnVideoFinished resumes the battle and settles the
 * outcome. The _offered flag is true only while the button may be used, so taps during the shrink
 * do nothing.
 */
#include "game/screens/battle/OfferButtonUI.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

OfferButtonUI& OfferButtonUI::Build(Node& parent, Vec2 anchor, Vec2 position, const GameContext& context) {
    Button& button = UiFactory::IconButton(parent, "OfferButton", IconId::Gem, anchor, 150.0f, position,
                                           UiPalette::Panel, UiPalette::Gem);
    Node& node = button.GetNode();
    UiFactory::Label(node, "OfferButtonText", "+" + std::to_string(GEM_REWARD_AMOUNT), {0.5f, 0.0f}, {150, 50},
                     {0, -20}, UiPalette::SmallSize, UiPalette::Text, true);
    Image& video = UiFactory::Panel(node, "OfferVideoIcon", {1.0f, 1.0f}, {56, 56}, {-8, -8}, UiPalette::Accent, 0.0f);
    video.Icon = IconId::Video;
    auto* ui = node.AddComponent<OfferButtonUI>();
    ui->_userController = context.Users;
    ui->_ads = context.Ads;
    ui->_popupController = context.Popups;
    ui->OfferButton = &button;
    return *ui;
}

void OfferButtonUI::Awake() {
    // Starting at scale zero lets the first Grow animate the button in from nothing.
    GetNode().SetLocalScale({0.0f, 0.0f});
    GetNode().SetActive(false);
}

// The wait's callback uses this component and the shrink's completion uses its node, so both are
// stopped before they go.
void OfferButtonUI::OnDestroy() {
    if (_wait) Scheduler::Main().Cancel(_wait);
    if (_scaleTween) _scaleTween->Kill();
}

// A negative time means no earlier offer. One used 20 seconds ago leaves 60 - 20 = 40; one used 60
// or more seconds ago, or dated in the future by a changed clock, gives the full delay.
float OfferButtonUI::FirstDelay(int lastGemOfferTime, int now) {
    if (lastGemOfferTime < 0) return INITIAL_DELAY;
    int elapsed = now - lastGemOfferTime;
    if (elapsed >= static_cast<int>(INITIAL_DELAY) || elapsed < 0) return INITIAL_DELAY;
    return INITIAL_DELAY - static_cast<float>(elapsed);
}

void OfferButtonUI::Init(GameController& gameController) {
    _gameController = &gameController;
    // The references are set after the component woke, so the click is bound here.
    if (OfferButton) _clicked = OfferButton->OnClick.Subscribe([this] { OnButtonClicked(); });
    const User* user = _userController ? _userController->GetUser() : nullptr;
    WaitThenOffer(FirstDelay(user ? user->LastGemOfferTime : -1, Util::GetUTCNow()));
}

void OfferButtonUI::WaitThenOffer(double seconds) {
    _wait = Scheduler::Main().After(
        seconds,
        [this] {
            // Cleared before Offer, which may start a new wait; clearing it afterwards would lose
            // the new handle and OnDestroy could not cancel it.
            _wait = 0;
            Offer();
        },
        &GetNode());
}

void OfferButtonUI::Offer() {
    if (!_ads || !_ads->IsRewardedVideoLoaded()) return WaitThenOffer(OFFER_INTERVAL);
    _offered = true;
    Grow(1.0f);
}

void OfferButtonUI::Grow(float scale) {
    // The running tween is dropped first so that a grow and a shrink never pull on the scale
    // together.
    if (_scaleTween) _scaleTween->Kill();
    Node& node = GetNode();
    node.SetActive(true);
    _scaleTween = NodeTweens::Scale(node, scale, ANIMATION_DURATION);
    // A shrunk button leaves the screen, label and all, until it is offered again.
    if (scale <= 0.0f) _scaleTween->OnComplete([&node] { node.SetActive(false); });
}

void OfferButtonUI::OnButtonClicked() {
    if (!_offered || !_ads || !_ads->IsRewardedVideoLoaded()) return;
    _offered = false;
    if (_gameController) _gameController->PauseGame(true);
    Grow(0.0f);
    bool asked = _ads->ShowRewardedVideo(
        RewardedType::OfferGem,
        ComponentHandle(*this).Guard([this](RewardedOutcome outcome) { OnVideoFinished(outcome); }));
    // A refused request is treated as a failed video, otherwise the battle would stay paused.
    if (!asked) OnVideoFinished(RewardedOutcome::FailedToShow);
}

void OfferButtonUI::OnVideoFinished(RewardedOutcome outcome) {
    // Comes before the branches, so the early returns below resume the battle too.
    if (_gameController) _gameController->PauseGame(false);
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (outcome == RewardedOutcome::FailedToShow) {
        if (_popupController) _popupController->ShowWarning(AdvertisementController::SHOW_FAILED_MESSAGE);
        // The offer was not used: it comes back as soon as the next video is ready.
        if (_ads && _ads->IsRewardedVideoLoaded()) return Offer();
        if (_ads)
            _nextVideo = _ads->OnRewardedAdLoaded.Subscribe([this] {
                _nextVideo.Reset();
                if (!_offered) Offer();
            });
        return;
    }
    // Stamped even when the video earned nothing, so the next FirstDelay counts from here. The
    // gems are set before SaveUser, so one save covers both.
    if (user) user->LastGemOfferTime = Util::GetUTCNow();
    if (outcome == RewardedOutcome::Rewarded && user) _userController->SetGem(user->Gem + GEM_REWARD_AMOUNT);
    if (_userController) _userController->SaveUser();
}

}  // namespace ringfort
