/*
 * Builds the store page's two panels and keeps them in step with the user's data and the server
 * time. Build creates the widgets and passes in the controllers, Awake wires the buttons and Start
 * listens for loaded ads. After that the texts, buttons and boost fill are redrawn by Refresh,
 * which Update calls about once a second and which clicks, finished videos and ad loads also
 * trigger. The gem handlers change the user through FreeGemRules and UserController, then save.
 * Widgets and controllers are checked for null before use, so a page without some of them still
 * works in part.
 */
#include "game/screens/store/StorePageUI.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/systems/online/TimeController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/rules/store/CrownBoost.h"
#include "game/rules/store/EventSchedule.h"
#include "game/rules/store/FreeGemRules.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

// Middle of the parent's top edge, so positions further down the page have more negative y.
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr float PANEL_WIDTH = 980.0f;
// Panel y values are top edges. This panel runs from -40 down to -40 - 640 = -680, which leaves
// 170 before the gem panel's top at -850; a taller boost panel eats into that gap.
constexpr float BOOST_PANEL_Y = -40.0f;
constexpr float BOOST_PANEL_HEIGHT = 640.0f;
// The gem panel sits where the store slides to when gems ran short.
constexpr float GEM_PANEL_Y = -850.0f;
constexpr float GEM_PANEL_HEIGHT = 560.0f;
constexpr float BOOST_BAR_WIDTH = 760.0f;

// An empty node stretched over its parent: one SetActive shows or hides all widgets inside, while
// their anchors still refer to the whole panel.
Node& Group(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetStretch();
    return *node;
}

// Takes the panel's top edge as y but places the panel by its centre: the gem panel, at -850 with
// height 560, is placed at -850 - 280 = -1130. Callers hang their own widgets on the returned
// panel's node.
Image& SectionPanel(Node& content, const std::string& name, float y, float height, const std::string& title) {
    Image& panel = UiFactory::Panel(content, name, TOP, {PANEL_WIDTH, height}, {0.0f, y - height * 0.5f},
                                    UiPalette::Panel, UiPalette::CornerRadius);
    UiFactory::Label(panel.GetNode(), name + "Title", title, TOP, {PANEL_WIDTH - 80.0f, 90.0f}, {0.0f, -60.0f},
                     UiPalette::HeadingSize, UiPalette::Text, true);
    return panel;
}

void BuildGemPanel(StorePageUI& ui, Node& content) {
    Image& panel = SectionPanel(content, "FreeGemPanel", GEM_PANEL_Y, GEM_PANEL_HEIGHT, "FREE GEMS");
    Node& body = panel.GetNode();
    Image& gem = UiFactory::Panel(body, "FreeGemIcon", {0.0f, 0.5f}, {180, 180}, {170, 0}, UiPalette::Gem, 0.0f);
    gem.Icon = IconId::Gem;
    // This group and CompletedGroup cover the same panel, and RefreshFreeGems activates exactly
    // one of them.
    Node& available = Group(body, "AvailableGroup");
    ui.AvailableGroup = &available;
    ui.CountText = &UiFactory::Label(available, "FreeGemCountText", "", {0.5f, 0.5f}, {420, 90}, {0, 40},
                                     UiPalette::HeadingSize, UiPalette::Gem, true);
    // The index in the "<sprite=0>" that RefreshFreeGems writes points into this set, so the gem
    // must stay first. InfoText has a set of its own, where 0 is the video icon.
    ui.CountText->IconSet = {IconId::Gem};
    ui.InfoText = &UiFactory::Label(available, "FreeGemInfoText", "", {0.5f, 0.5f}, {420, 70}, {0, -50},
                                    UiPalette::BodySize, UiPalette::TextMuted, true);
    ui.InfoText->IconSet = {IconId::Video};
    ui.FreeGiftButton = &UiFactory::LabelButton(available, "FreeGiftButton", "CLAIM", {1.0f, 0.5f}, {280, 140},
                                                {-180, 0}, UiPalette::Cash, UiPalette::ButtonText);
    // Shares its place with the gift button. RefreshFreeGems ties the two to different states, so
    // they are not active together.
    ui.RewardedGemButton = &UiFactory::LabelButton(available, "RewardedGemButton", "WATCH", {1.0f, 0.5f}, {280, 140},
                                                   {-180, 0}, UiPalette::Accent, UiPalette::ButtonText);
    Node& completed = Group(body, "CompletedGroup");
    ui.CompletedGroup = &completed;
    UiFactory::Label(completed, "FreeGemDoneText", "All taken for today", {0.5f, 0.5f}, {600, 70}, {90, 40},
                     UiPalette::BodySize, UiPalette::Text, true);
    ui.NextGiftText = &UiFactory::Label(completed, "NextGiftText", "", {0.5f, 0.5f}, {600, 70}, {90, -40},
                                        UiPalette::BodySize, UiPalette::TextMuted);
    // Hangs on the panel itself, not on a group, because RefreshFreeGems switches it by its own
    // rule.
    Image& dot =
        UiFactory::Panel(body, "FreeGemNotification", {1.0f, 1.0f}, {48, 48}, {-30, -30}, UiPalette::Danger, 24.0f);
    ui.NotificationDot = &dot.GetNode();
}

void BuildBoostPanel(StorePageUI& ui, Node& content) {
    Image& panel = SectionPanel(content, "CrownBoostPanel", BOOST_PANEL_Y, BOOST_PANEL_HEIGHT, "CROWN BOOST");
    Node& body = panel.GetNode();
    Image& crown = UiFactory::Panel(body, "CrownBoostIcon", TOP, {200, 200}, {0, -230}, UiPalette::Accent, 0.0f);
    crown.Icon = IconId::Crown;
    UiFactory::Label(body, "CrownBoostInfo", "One video: x2 crowns for 10 min", TOP, {880, 70}, {0, -370},
                     UiPalette::BodySize, UiPalette::TextMuted);
    // The bar is 16 wider than its fill at full length, 776 against 760, which leaves 8 on either
    // side.
    ui.BoostFill = &UiFactory::Bar(body, "CrownBoostBar", TOP, {BOOST_BAR_WIDTH + 16, 56}, {0, -460},
                                   UiPalette::PanelLight, UiPalette::Accent, 8.0f);
    // RefreshBoost scales the fill from this width; left at its default of 0, the fill would stay
    // 1 wide.
    ui.BoostBarWidth = BOOST_BAR_WIDTH;
    ui.BoostTimeText = &UiFactory::Label(body, "CrownBoostTimeText", "", TOP, {BOOST_BAR_WIDTH, 56}, {0, -460},
                                         UiPalette::SmallSize, UiPalette::Text, true);
    ui.CrownMultiplierButton = &UiFactory::LabelButton(body, "CrownMultiplierButton", "BOOST", TOP, {360, 120},
                                                       {0, -570}, UiPalette::Accent, UiPalette::ButtonText);
}

}  // namespace

// The button fields must be set before Awake runs, since Awake skips a null button and nothing
// subscribes it later. The controllers are kept as plain pointers, so they must outlive the page.
StorePageUI& StorePageUI::Build(Node& content, const GameContext& context) {
    auto* ui = content.AddComponent<StorePageUI>();
    ui->_userController = context.Users;
    ui->_ads = context.Ads;
    ui->_timeController = context.Time;
    ui->_popupController = context.Popups;
    BuildBoostPanel(*ui, content);
    BuildGemPanel(*ui, content);
    return *ui;
}

void StorePageUI::Awake() {
    if (FreeGiftButton)
        _subscriptions.push_back(FreeGiftButton->OnClick.Subscribe([this] { OnFreeGiftButtonClicked(); }));
    if (RewardedGemButton)
        _subscriptions.push_back(RewardedGemButton->OnClick.Subscribe([this] { RewardedGemButtonClicked(); }));
    if (CrownMultiplierButton)
        _subscriptions.push_back(
            CrownMultiplierButton->OnClick.Subscribe([this] { OnCrownMultiplierButtonClicked(); }));
}

void StorePageUI::Start() {
    // Enables the video button as soon as an ad has loaded, without waiting for the next timed
    // refresh.
    if (_ads) _adLoaded = _ads->OnRewardedAdLoaded.Subscribe([this] { Refresh(); });
    Refresh();
}

void StorePageUI::Update() {
    _sinceRefresh += Time::DeltaTime();
    if (_sinceRefresh < REFRESH_SECONDS) return;
    Refresh();
}

// Passes -1 to the rules as the time when there is no time controller.
int StorePageUI::ServerNow() const { return _timeController ? _timeController->GetServerTime() : -1; }

void StorePageUI::Refresh() {
    // Restarts the wait for Update too, so a refresh caused by a click or an ad puts the next
    // timed one a full REFRESH_SECONDS away.
    _sinceRefresh = 0.0f;
    RefreshFreeGems();
    RefreshBoost();
}

void StorePageUI::RefreshFreeGems() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    int now = ServerNow();
    // Must come before State, so that the state and the countdown at the end both rest on the
    // capped claim time.
    FreeGemRules::CapClaimTime(*user, now);
    FreeGemState state = FreeGemRules::State(*user, now);
    bool completed = state == FreeGemState::Completed;
    if (AvailableGroup) AvailableGroup->SetActive(!completed);
    if (CompletedGroup) CompletedGroup->SetActive(completed);
    if (NotificationDot) NotificationDot->SetActive(state == FreeGemState::GiftDue || state == FreeGemState::Watching);
    // While the time is awaited the gift button is already visible but cannot be pressed; only
    // GiftDue makes it interactable.
    bool gift = state == FreeGemState::GiftDue || state == FreeGemState::WaitingForTime;
    if (FreeGiftButton) {
        FreeGiftButton->GetNode().SetActive(gift);
        FreeGiftButton->Interactable = state == FreeGemState::GiftDue;
    }
    if (RewardedGemButton) {
        RewardedGemButton->GetNode().SetActive(state == FreeGemState::Watching);
        // Watching alone is not enough: without a loaded ad the button stays visible but disabled,
        // and InfoText says "Loading...".
        RewardedGemButton->Interactable = _ads && _ads->IsRewardedVideoLoaded();
    }
    int shownGems = gift ? FreeGemRules::GIFT_GEMS : FreeGemRules::VIDEO_GEMS;
    if (CountText) CountText->SetText("<sprite=0> x " + std::to_string(shownGems));
    if (InfoText) {
        if (state == FreeGemState::WaitingForTime) {
            InfoText->SetText("Loading...");
        } else if (gift) {
            InfoText->SetText("FREE");
        } else if (_ads && _ads->IsRewardedVideoLoaded()) {
            InfoText->SetText("<sprite=0> " + std::to_string(FreeGemRules::VideosLeft(*user)) + "/" +
                              std::to_string(FreeGemRules::VIDEOS_PER_WINDOW));
        } else {
            InfoText->SetText("Loading...");
        }
    }
    // The claim time lies ahead of now while the window is used up: a claim time 7200 seconds
    // after now passes 7200 to SpanText.
    if (NextGiftText && completed)
        NextGiftText->SetText("Next gift in " + EventSchedule::SpanText(user->DailyFreeGemClaimTime - now));
}

void StorePageUI::RefreshBoost() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    int remaining = user->CrownMultiplierRemainingTime;
    if (BoostTimeText)
        BoostTimeText->SetText(remaining > 0 ? "x2 for " + Util::GetMinutesSecondsFromSeconds(remaining) : "Inactive");
    if (BoostFill) {
        // Both sides are cast because integer division would give 0 for any time below the
        // maximum. A quarter of MAX_SECONDS gives 0.25, so a fill of 190 out of 760. The clamp
        // keeps longer times inside the bar, and the width never drops below 1.
        float share = static_cast<float>(remaining) / static_cast<float>(CrownBoost::MAX_SECONDS);
        if (auto* rect = BoostFill->GetNode().GetComponent<RectTransform>())
            rect->SizeDelta.x = std::max(1.0f, BoostBarWidth * std::clamp(share, 0.0f, 1.0f));
    }
}

void StorePageUI::OnFreeGiftButtonClicked() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    // ClaimGift decides again at the moment of the click, as the button may reflect a state up to
    // a second old. Zero means nothing was granted, so nothing is saved.
    int gems = FreeGemRules::ClaimGift(*user, ServerNow());
    if (gems == 0) return;
    _userController->SetGem(user->Gem + gems);
    _userController->SaveUser();
    Refresh();
}

void StorePageUI::RewardedGemButtonClicked() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    // The state is checked again here because the last refresh may be out of date by the time of
    // the click.
    if (!user || !_ads || FreeGemRules::State(*user, ServerNow()) != FreeGemState::Watching) return;
    // The outcome arrives through a callback that captures this, so it is wrapped in a guard tied
    // to this component instead of being passed bare.
    _ads->ShowRewardedVideo(RewardedType::StoreGem, ComponentHandle(*this).Guard([this](RewardedOutcome outcome) {
        OnGemVideoFinished(outcome);
    }));
    Refresh();
}

void StorePageUI::OnGemVideoFinished(RewardedOutcome result) {
    Refresh();
    if (result == RewardedOutcome::FailedToShow && _popupController)
        _popupController->ShowWarning(AdvertisementController::SHOW_FAILED_MESSAGE);
    User* user = _userController ? _userController->GetUser() : nullptr;
    // Only a Rewarded outcome counts as a watched video; a failed or abandoned one leaves the user
    // unchanged.
    if (result != RewardedOutcome::Rewarded || !user) return;
    // The video is counted even if it yields no gems, so the user is saved in both cases.
    int gems = FreeGemRules::CountVideo(*user);
    if (gems > 0) _userController->SetGem(user->Gem + gems);
    _userController->SaveUser();
}

void StorePageUI::OnCrownMultiplierButtonClicked() {
    if (_popupController) _popupController->ShowCrownMultiplierPopup();
}

}  // namespace ringfort
