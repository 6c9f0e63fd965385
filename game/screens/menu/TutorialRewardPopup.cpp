/*
 * Shows the gift of one tutorial step and pays it when the popup hides. TutorialType must be set
 * before Init, because it is the index into the parallel lists of titles, texts, amounts and
 * currencies. The claim button only closes the popup; OnHide does the paying, guarded by a flag,
 * and then raises the completion event that lets the tutorial finish its step.
 */
#include "game/screens/menu/TutorialRewardPopup.h"

#include "engine/core/Node.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 PANEL_SIZE{860.0f, 760.0f};

// Gives null for a type beyond the list. A negative value turns into a huge index and fails the
// same test.
template <class T>
const T* At(const std::vector<T>& list, TutorialPopupType type) {
    auto index = static_cast<std::size_t>(type);
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

void TutorialRewardPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<TutorialRewardPopup>();
    popup->_userController = context.Users;
    popup->Titles = {"WORKSHOP", "CARDS", "RESEARCH"};
    popup->Descriptions = {
        "Spend crowns here on upgrades that stay with you for every battle. Here are a few to start with!",
        "Cards give lasting bonuses once equipped in a slot. Here are gems for your first draw!",
        "Research makes your base stronger while you play. Here are gems to speed it up!",
    };
    // Read together with RewardTypes by position: 100 crowns for the workshop, 20 gems for cards,
    // 50 gems for research. A new popup type needs an entry in all four lists.
    popup->Rewards = {100, 20, 50};
    popup->RewardTypes = {RewardType::Crown, RewardType::Gem, RewardType::Gem};

    Image& panel = UiFactory::PopupPanel(root, "TutorialRewardPanel", PANEL_SIZE, "");
    Node& body = panel.GetNode();
    // The panel is made with an empty title, whose label is found by name here so that Init can
    // fill it.
    if (Node* title = body.FindDescendant("TutorialRewardPanelTitle")) popup->TitleText = title->GetComponent<Text>();
    popup->DescriptionText = &UiFactory::Label(body, "TutorialRewardDescription", "", {0.5f, 1.0f}, {740.0f, 200.0f},
                                               {0.0f, -250.0f}, UiPalette::BodySize, UiPalette::TextMuted);
    popup->RewardText = &UiFactory::Label(body, "TutorialRewardText", "", {0.5f, 0.5f}, {600.0f, 100.0f},
                                          {0.0f, -60.0f}, UiPalette::HeadingSize, UiPalette::Accent, true);
    popup->ClaimButton = &UiFactory::LabelButton(body, "TutorialClaimButton", "CLAIM", {0.5f, 0.0f}, {420.0f, 120.0f},
                                                 {0.0f, 110.0f}, UiPalette::Accent, UiPalette::ButtonText);
}

void TutorialRewardPopup::Awake() {
    if (ClaimButton) _claimClicked = ClaimButton->OnClick.Subscribe([this] { OnClaimButtonClicked(); });
}

// This override replaces the base version, so the base cleanup has to be called explicitly.
void TutorialRewardPopup::OnDestroy() {
    _claimClicked.Reset();
    Popup::OnDestroy();
}

void TutorialRewardPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb("TutorialRewardPopup Opened");
    Callback = std::move(onComplete);
    const int* reward = At(Rewards, TutorialType);
    const ringfort::RewardType* rewardType = At(RewardTypes, TutorialType);
    // A type without list entries falls back to a gift of 0 crowns.
    _reward = reward ? *reward : 0;
    _rewardType = rewardType ? *rewardType : RewardType::Crown;
    if (RewardText) {
        // The set holds a single icon, so sprite 0 in the text below is always the gift's own
        // currency.
        RewardText->IconSet = {_rewardType == RewardType::Gem ? IconId::Gem : IconId::Crown};
        RewardText->Colour = _rewardType == RewardType::Gem ? UiPalette::Gem : UiPalette::Accent;
        RewardText->SetText("<sprite=0> " + std::to_string(_reward));
    }
    if (const std::string* title = At(Titles, TutorialType); title && TitleText) TitleText->SetText(*title);
    if (const std::string* text = At(Descriptions, TutorialType); text && DescriptionText)
        DescriptionText->SetText(*text);
}

void TutorialRewardPopup::OnClaimButtonClicked() { Close(); }

void TutorialRewardPopup::OnHide() {
    if (_isRewardGiven) return;
    // Set before paying and raising, so that a second hide, even one caused by a listener, cannot
    // pay again.
    _isRewardGiven = true;
    GiveReward();
    OnTutorialRewardCompleted.Raise(TutorialType);
}

void TutorialRewardPopup::GiveReward() {
    if (!_userController) return;
    const User& user = *_userController->GetUser();
    // The setters take the new total, not the amount to add: 30 gems and a gift of 20 pass 50.
    // Crowns are a BigNumber, so the amount goes through double, which holds every 32-bit int
    // exactly.
    if (_rewardType == RewardType::Gem)
        _userController->SetGem(user.Gem + _reward);
    else
        _userController->SetCrown(user.Crown + BigNumber(static_cast<double>(_reward)));
}

}  // namespace ringfort
