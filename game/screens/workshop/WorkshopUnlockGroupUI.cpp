/*
 * Shows the next group a category can unlock and sells it for crowns. SetData stores the group,
 * and Refresh redraws title, cost and button from it and the current crowns; crown and settings
 * changes call Refresh again. A tap checks the crowns anew, writes the group and its upgrades into
 * the profile, takes the payment and then raises WorkshopGroupElementUnlocked, on which the page
 * rebuilds its list. SetSources has to come before SetData, or the first refresh finds no profile
 * and shows the offer as out of reach.
 */
#include "game/screens/workshop/WorkshopUnlockGroupUI.h"
#include "game/screens/widgets/PurchasePulse.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/workshop/WorkshopWidgets.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Color UNLOCK_COLOUR = UiPalette::CashPriceFace;
constexpr Vec2 BUTTON_SIZE{300.0f, 120.0f};

}  // namespace

WorkshopUnlockGroupUI& WorkshopUnlockGroupUI::Build(Node& parent, const std::string& name, const std::string& prefix) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::Panel;
    background->CornerRadius = 24.0f;
    background->OutlineWidth = 4.0f;
    background->OutlineColour = UiPalette::PanelLight;
    background->RaycastTarget = false;
    auto* offer = node->AddComponent<WorkshopUnlockGroupUI>();

    Node* lock = node->CreateChild(prefix + "UnlockLockImage");
    // The icon spans 30 to 94 from the left edge; the title's box, 620 wide and centred at 424,
    // begins at 114.
    lock->AddComponent<RectTransform>()->SetAnchor({0.0f, 0.5f}, {64, 64}, {62, 0});
    auto* lockImage = lock->AddComponent<Image>();
    lockImage->Icon = IconId::Lock;
    lockImage->Colour = UiPalette::TextMuted;
    lockImage->RaycastTarget = false;

    offer->TitleText = &WorkshopWidgets::AddText(*node, prefix + "UnlockTitleText", {0.0f, 0.5f}, {620, 80}, {424, 0},
                                                 UiPalette::BodySize, UiPalette::Text, true, true);
    WorkshopWidgets::PriceButton button =
        WorkshopWidgets::AddPriceButton(*node, prefix + "UnlockButton", {1.0f, 0.5f}, BUTTON_SIZE,
                                        {-BUTTON_SIZE.x / 2.0f - 25.0f, 0}, UNLOCK_COLOUR, UiPalette::Cash);
    offer->UnlockButton = button.Button;
    offer->CostText = button.Label;
    // The price button names its own label, so it is renamed here to the name promised for the
    // cost text.
    offer->CostText->GetNode().SetName(prefix + "UnlockCostText");
    offer->_unlockClicked = offer->UnlockButton->OnClick.Subscribe([offer] { offer->OnUnlockButtonClicked(); });
    return *offer;
}

void WorkshopUnlockGroupUI::Awake() {
    _crownChanged = UserController::CrownChanged.Subscribe([this] { Refresh(); });
    _notationChanged = SettingsController::SettingsChanged.Subscribe([this] { Refresh(); });
}

void WorkshopUnlockGroupUI::OnDestroy() {
    _crownChanged.Reset();
    _unlockClicked.Reset();
}

// Keeps a pointer and no copy, so the group's record must outlive the offer.
void WorkshopUnlockGroupUI::SetData(const WorkshopUpgradeGroupData& group) {
    _group = &group;
    Refresh();
}

// Crowns equal to the cost are enough. True also guarantees that the users source, the user and
// the group are there, which the purchase relies on.
bool WorkshopUnlockGroupUI::CanPay() const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    return user && _group && user->Crown >= _group->Cost;
}

// Does nothing until a group is set, as crown and settings changes may arrive before SetData.
void WorkshopUnlockGroupUI::Refresh() {
    if (!_group) return;
    bool enabled = CanPay();
    if (TitleText) TitleText->SetText("Unlock " + _group->Title);
    if (CostText) {
        CostText->SetText("<sprite=0>" + Methods::Notate(_group->Cost, 2));
        CostText->Colour = enabled ? GameUtilities::WhiteColor : GameUtilities::RedTextColor;
    }
    if (UnlockButton) PressButtonUI::ShowEnabled(*UnlockButton, enabled, UNLOCK_COLOUR);
}

bool WorkshopUnlockGroupUI::OnUnlockButtonClicked() {
    // The crowns may have changed since the button was drawn, so the check is repeated and a
    // refusal redraws the offer.
    if (!CanPay()) {
        Refresh();
        return false;
    }
    User& user = *_sources.Users->GetUser();
    // The profile records the group's Title, not its Name, though the page reads Name to tell unit
    // groups from others.
    user.UnlockedWorkshopUpgradeGroups.push_back(_group->Title);
    // New upgrades start at level 0; try_emplace leaves a level already in the profile as it is.
    for (const WorkshopUpgradeData* data : _group->WorkshopUpgradeDatas)
        if (data) user.WorkshopUpgradeDataLevels.try_emplace(std::string(EnumName(data->WorkshopUpgrade)), 0);
    // The group is entered before the crowns change, so every listener of CrownChanged sees it unlocked.
    _sources.Users->SetCrown(user.Crown - _group->Cost);
    if (UnlockButton) PurchasePulse::Play(UnlockButton->GetNode());
    // Raised last because the page answers by clearing the list, which switches this offer off and
    // marks it for destruction.
    WorkshopGroupElementUnlocked.Raise();
    return true;
}

}  // namespace ringfort
