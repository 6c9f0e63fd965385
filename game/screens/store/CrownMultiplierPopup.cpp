/*
 * Shows the remaining crown boost time, lets the player add to it by watching a rewarded video,
 * and explains the crown factor in a details panel. Init subscribes to ad loading and Refresh
 * picks which of two overlapping buttons is active, while Update redraws the bar. A click starts a
 * video, its outcome comes back to OnVideoFinished, and a rewarded one extends the time stored in
 * the user, which is then saved. The details rows are filled at the moment their panel opens.
 */
#include "game/screens/store/CrownMultiplierPopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/rules/store/CrownBoost.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Color INACTIVE = UiPalette::TextMuted;
constexpr Color ACTIVE = UiPalette::Accent;

Text& Row(Node& panel, const std::string& name, const std::string& label, float y) {
    UiFactory::Label(panel, name + "Label", label, TOP, {420, 70}, {-170, y}, UiPalette::BodySize, UiPalette::Text);
    return UiFactory::Label(panel, name, "", TOP, {300, 70}, {250, y}, UiPalette::BodySize, ACTIVE, true);
}

std::string Factor(float value) { return "x" + Methods::NotateFloat(value, 2); }

}  // namespace

void CrownMultiplierPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<CrownMultiplierPopup>();
    popup->_userController = context.Users;
    popup->_ads = context.Ads;
    popup->_popupController = context.Popups;
    Image& panel = UiFactory::PopupPanel(root, "CrownMultiplierPanel", {860, 900}, "Crown Boost");
    Node& body = panel.GetNode();
    Image& crown = UiFactory::Panel(body, "CrownIcon", TOP, {160, 160}, {0, -230}, UiPalette::Accent, 0.0f);
    crown.Icon = IconId::Crown;
    UiFactory::Label(body, "CrownBoostLine", "Each video adds 10 minutes of x2 crowns (up to 1 hour).", TOP, {760, 110},
                     {0, -380}, UiPalette::BodySize, UiPalette::TextMuted);
    // The track is 16 wider than the fill at full length, which is room for 8 on either side.
    popup->BarFill = &UiFactory::Bar(body, "CrownTimeBar", TOP, {FULL_BAR_WIDTH + 16, 56}, {0, -480},
                                     UiPalette::PanelLight, UiPalette::Accent, 8.0f);
    popup->TimeText = &UiFactory::Label(body, "CrownTimeText", "", TOP, {FULL_BAR_WIDTH, 56}, {0, -480},
                                        UiPalette::SmallSize, UiPalette::Text, true);
    popup->RewardedButton = &UiFactory::LabelButton(body, "CrownRewardedButton", "+10 MIN", TOP, {420, 130}, {0, -620},
                                                    UiPalette::Accent, UiPalette::ButtonText);
    // Sits exactly where the rewarded button is. Refresh keeps one of the two active, so a click
    // can't ask for a video before one is loaded.
    Button& loading = UiFactory::LabelButton(body, "CrownLoadingButton", "Loading...", TOP, {420, 130}, {0, -620},
                                             UiPalette::PanelLight, UiPalette::TextMuted);
    loading.Interactable = false;
    popup->LoadingButton = &loading.GetNode();
    UiFactory::LabelButton(body, "CrownPanelButton", "DETAILS", TOP, {300, 100}, {0, -780}, UiPalette::PanelLight,
                           UiPalette::Text);
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);

    Image& rows = UiFactory::Panel(body, "CrownPanel", {0.5f, 0.5f}, {800, 760}, {0, -30}, UiPalette::PanelLight,
                                   UiPalette::CornerRadius);
    // As a raycast target the panel takes the taps on its area, which would otherwise reach the
    // buttons it covers.
    rows.RaycastTarget = true;
    Node& rowsNode = rows.GetNode();
    popup->CrownPanel = &rowsNode;
    popup->PermanentRow = &Row(rowsNode, "PermanentBonusRow", "Crown bonus", -110);
    popup->BoostRow = &Row(rowsNode, "CrownBoostRow", "Crown boost", -220);
    popup->TierRow = &Row(rowsNode, "TierRow", "Difficulty tier", -330);
    popup->TotalRow = &Row(rowsNode, "TotalRow", "Total", -460);
    UiFactory::LabelButton(rowsNode, "CloseCrownPanelButton", "OK", {0.5f, 0.0f}, {240, 100}, {0, 80},
                           UiPalette::Accent, UiPalette::ButtonText);
}

void CrownMultiplierPopup::Awake() {
    OnButtonClick("CrownRewardedButton", [this] { OnRewardedButtonClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseButtonClicked(); });
    OnButtonClick("CrownPanelButton", [this] { OnCrownPanelButtonClicked(); });
    OnButtonClick("CloseCrownPanelButton", [this] { OnCloseCrownPanelButtonClicked(); });
}

void CrownMultiplierPopup::OnDestroy() {
    // The pulse scales CrownPanel, so it is stopped before the popup goes away and the tween loses
    // its target.
    if (_pulse) _pulse->Kill();
    Popup::OnDestroy();
}

void CrownMultiplierPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    if (_ads) _adLoaded = _ads->OnRewardedAdLoaded.Subscribe([this] { Refresh(); });
    Refresh();
    if (CrownPanel) CrownPanel->SetActive(false);
}

void CrownMultiplierPopup::Refresh() {
    // Without an ad controller ready stays false, so the loading button shows.
    bool ready = _ads && _ads->IsRewardedVideoLoaded();
    if (RewardedButton) RewardedButton->GetNode().SetActive(ready);
    if (LoadingButton) LoadingButton->SetActive(!ready);
    UpdateBar();
}

void CrownMultiplierPopup::Update() { UpdateBar(); }

void CrownMultiplierPopup::UpdateBar() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    int remaining = user ? user->CrownMultiplierRemainingTime : 0;
    if (TimeText) TimeText->SetText(Util::GetMinutesSecondsFromSeconds(remaining));
    if (BarFill) {
        // The share is held between 0 and 1, so time above MAX_SECONDS can't push the fill past
        // the track. Half of MAX_SECONDS gives 0.5 * 540.76 = 270.38.
        float share = std::clamp(static_cast<float>(remaining) / CrownBoost::MAX_SECONDS, 0.0f, 1.0f);
        // At zero remaining time the width stops at 1 instead of reaching 0.
        if (auto* rect = BarFill->GetNode().GetComponent<RectTransform>())
            rect->SizeDelta.x = std::max(1.0f, share * FULL_BAR_WIDTH);
    }
}

void CrownMultiplierPopup::OnRewardedButtonClicked() {
    if (!_ads) return;
    // The callback captures this and may run much later, so it is wrapped in a guard made from
    // this component's handle.
    _ads->ShowRewardedVideo(
        RewardedType::CrownMultiplierPopup,
        ComponentHandle(*this).Guard([this](RewardedOutcome outcome) { OnVideoFinished(outcome); }));
    Refresh();
}

// Adds time just for a video that earned its reward. A failure to show brings a warning, and other
// outcomes change nothing beyond the refresh at the end. The user is looked up afresh, since the
// callback can come long after the click.
void CrownMultiplierPopup::OnVideoFinished(RewardedOutcome outcome) {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (outcome == RewardedOutcome::Rewarded && user) {
        user->CrownMultiplierRemainingTime = CrownBoost::AddVideo(user->CrownMultiplierRemainingTime);
        _userController->SaveUser();
    }
    if (outcome == RewardedOutcome::FailedToShow && _popupController)
        _popupController->ShowWarning(AdvertisementController::SHOW_FAILED_MESSAGE);
    Refresh();
}

void CrownMultiplierPopup::FillRows() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    int remaining = user ? user->CrownMultiplierRemainingTime : 0;
    // A missing user, or a tier below 1, counts as tier 1.
    int tier = user ? std::max(user->CurrentTier, 1) : 1;
    // The same factors crown income multiplies, so the total is what a kill really pays more.
    float permanent = EconomyController::GetPermanentCrownMultiplier();
    float boost = CrownBoost::Factor(remaining);
    float tierFactor = EconomyController::TierCrownMultiplier(tier);
    if (PermanentRow) PermanentRow->SetText(Factor(permanent));
    if (BoostRow) {
        BoostRow->SetText(remaining > 0 ? Factor(boost) : "Inactive");
        BoostRow->Colour = remaining > 0 ? ACTIVE : INACTIVE;
    }
    if (TierRow) TierRow->SetText(Factor(tierFactor));
    // The factors are multiplied, not summed: 1.5, 2 and 1.2 give 3.6. The product uses the
    // numbers themselves, not the formatted texts of the rows.
    if (TotalRow) TotalRow->SetText(Factor(permanent * boost * tierFactor));
}

void CrownMultiplierPopup::OnCrownPanelButtonClicked() {
    if (!CrownPanel) return;
    FillRows();
    CrownPanel->SetActive(true);
    // The scale goes back to 1 and the old tween is stopped, so quick reopening can't start a
    // pulse from a half-grown panel or leave two tweens working on it.
    CrownPanel->SetLocalScale({1.0f, 1.0f});
    if (_pulse) _pulse->Kill();
    _pulse = NodeTweens::Scale(*CrownPanel, {SHOW_PULSE_SCALE, SHOW_PULSE_SCALE}, SHOW_PULSE_DURATION);
    // Two yoyo loops scale the panel out and bring it back, so it ends at scale 1.
    _pulse->SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
}

void CrownMultiplierPopup::OnCloseCrownPanelButtonClicked() {
    if (!CrownPanel) return;
    // Stopping the tween first keeps it from changing the scale again after the reset below.
    if (_pulse) _pulse->Kill();
    CrownPanel->SetLocalScale({1.0f, 1.0f});
    CrownPanel->SetActive(false);
}

}  // namespace ringfort
