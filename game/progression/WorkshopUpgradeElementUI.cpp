/*
 * Shows one permanent workshop upgrade with its value and price, and buys levels of it with
 * crowns. SetData chooses the upgrade, and Refresh redraws the line from the profile's level and
 * crowns. A purchase stores the level, takes the crowns and raises an event; the crown change in
 * turn refreshes the lines. Holding the buy button goes through the same purchase method
 * repeatedly from Update, while the surrounding list is kept from scrolling.
 */
#include "game/progression/WorkshopUpgradeElementUI.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyController.h"
#include "game/economy/EnumNames.h"
#include "game/economy/GameUtilities.h"
#include "game/economy/WorkshopUpgradeData.h"
#include "game/profile/UserController.h"
#include "game/progression/WorkshopInformationPopup.h"
#include "game/progression/WorkshopWidgets.h"
#include "game/shell/ControllerManager.h"
#include "game/shell/MenuSceneController.h"
#include "game/ui/PWPopupController.h"
#include "game/ui/UiPalette.h"

#include <utility>

namespace ringfort {

namespace {

constexpr Color BUY_COLOUR = UiPalette::Accent;
const BigNumber WHOLE_PRICE_LIMIT{1000};

}  // namespace

WorkshopUpgradeElementUI& WorkshopUpgradeElementUI::Build(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::PanelLight;
    background->CornerRadius = 20.0f;
    background->RaycastTarget = false;
    auto* line = node->AddComponent<WorkshopUpgradeElementUI>();

    line->TitleText = &WorkshopWidgets::AddText(*node, name + "TitleText", {0.0f, 1.0f}, {310, 56}, {175, -40},
                                                UiPalette::SmallSize, UiPalette::Text, true, true);
    line->ValueText = &WorkshopWidgets::AddText(*node, name + "ValueText", {0.0f, 0.0f}, {230, 56}, {135, 40},
                                                UiPalette::BodySize, UiPalette::Accent, true, true);
    line->InformationButton = &WorkshopWidgets::AddInformationButton(*node, name + "InformationButton", {0.0f, 0.0f}, {290, 40});
    line->BuyButton = &WorkshopWidgets::AddButton(*node, name + "BuyButton", {1.0f, 0.5f}, {150, 110}, {-91, 0}, BUY_COLOUR);
    line->CostText = &WorkshopWidgets::AddCrownLabel(*line->BuyButton, name + "CostText", {136, 96});
    // Has to follow the creation of both buttons, since BindButtons skips a button that is null.
    line->BindButtons();
    return *line;
}

// Controllers set beforehand are kept; just the null ones are looked up. The crown subscription
// lets a purchase on another line update whether this one is affordable.
void WorkshopUpgradeElementUI::Awake() {
    if (auto* registry = ControllerManager::Instance) {
        if (!_userController) _userController = registry->UserController;
        if (!_popupController) _popupController = registry->PopupController;
    }
    if (!_economyController && MenuSceneController::Instance)
        _economyController = MenuSceneController::Instance->EconomyController;
    _crownChanged = UserController::CrownChanged.Subscribe([this] { Refresh(); });
}

// The handlers capture this, and CrownChanged is static and outlives the line, so the
// subscriptions must end here.
void WorkshopUpgradeElementUI::OnDestroy() {
    _crownChanged.Reset();
    _buyClicked.Reset();
    _buyDown.Reset();
    _buyUp.Reset();
    _informationClicked.Reset();
}

void WorkshopUpgradeElementUI::BindButtons() {
    if (BuyButton) {
        _buyClicked = BuyButton->OnClick.Subscribe([this] { OnBuyButtonClicked(); });
        _buyDown = BuyButton->OnPointerDown.Subscribe([this] { OnBuyPressed(true); });
        _buyUp = BuyButton->OnPointerUp.Subscribe([this] { OnBuyPressed(false); });
    }
    if (InformationButton)
        _informationClicked = InformationButton->OnClick.Subscribe([this] { OnInformationButtonClicked(); });
}

void WorkshopUpgradeElementUI::NameAfter(const std::string& upgradeName) {
    // Automation finds a line's parts by the upgrade's name, whichever block made the line.
    GetNode().SetName(upgradeName);
    const std::pair<Component*, const char*> parts[] = {
        {TitleText, "TitleText"}, {ValueText, "ValueText"}, {CostText, "CostText"},
        {BuyButton, "BuyButton"}, {InformationButton, "InformationButton"}};
    for (const auto& [part, suffix] : parts)
        if (part) part->GetNode().SetName(upgradeName + suffix);
}

// Does not redraw; the new controllers show at the next SetData or crown change.
void WorkshopUpgradeElementUI::SetControllers(UserController* userController, EconomyController* economyController) {
    _userController = userController;
    _economyController = economyController;
}

void WorkshopUpgradeElementUI::SetData(const WorkshopUpgradeData& data, int level) {
    // Keeps a pointer to the caller's data, which must outlive the line or its next SetData.
    _data = &data;
    _level = level;
    NameAfter(std::string(EnumName(data.WorkshopUpgrade)));
    Refresh();
}

// The profile's entry wins; the level last given or shown is the fallback when there is no user,
// data or entry.
int WorkshopUpgradeElementUI::PermanentLevel() const {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user || !_data) return _level;
    auto entry = user->WorkshopUpgradeDataLevels.find(std::string(EnumName(_data->WorkshopUpgrade)));
    return entry == user->WorkshopUpgradeDataLevels.end() ? _level : entry->second;
}

BigNumber WorkshopUpgradeElementUI::Price() const {
    if (!_data || !_economyController) return BigNumber(0);
    BigNumber price = _economyController->GetWorkshopUpgradeCost(_level, *_data);
    // Prices under 1000 drop their fraction, so 999.7 costs 999, while 1234.5 is charged as it is.
    return price < WHOLE_PRICE_LIMIT ? price.Floor() : price;
}

void WorkshopUpgradeElementUI::Refresh() {
    if (!_data) return;
    // Must come before the value and the price, which are both worked out from _level.
    _level = PermanentLevel();
    if (TitleText) TitleText->SetText(_data->Title);
    if (ValueText)
        ValueText->SetText(GameUtilities::GetPolynomialString(_level, _data->ValuePolynomialData, _data->Prefix, _data->Suffix));
    bool maxed = _level >= _data->MaxLevel;
    User* user = _userController ? _userController->GetUser() : nullptr;
    // A maxed line never asks for a price. Having exactly the price is enough: 50 crowns buy a
    // level that costs 50.
    bool affordable = !maxed && user && _economyController && user->Crown >= Price();
    ShowCost(maxed, affordable);
    if (BuyButton) WorkshopWidgets::ShowEnabled(*BuyButton, affordable, BUY_COLOUR);
}

void WorkshopUpgradeElementUI::ShowCost(bool maxed, bool affordable) {
    if (!CostText) return;
    if (maxed) CostText->SetText(MAXED_TEXT);
    else if (_economyController) CostText->SetText("<sprite=0>" + _economyController->GetWorkshopUpgradeCostAsString(_level, *_data));
    CostText->Colour = affordable ? GameUtilities::WhiteColor : GameUtilities::RedTextColor;
}

// Returns whether a level was bought. Clicks and hold repeats both end here, so each call checks
// the maximum level and the crowns again.
bool WorkshopUpgradeElementUI::OnBuyButtonClicked() {
    if (!_data || !_userController || !_economyController || !BuyButton || !BuyButton->IsInteractable()) return false;
    User* user = _userController->GetUser();
    if (!user || _level >= _data->MaxLevel) return false;
    // The price is taken before the level is stored, because the refresh during SetCrown moves
    // _level on and later calls would give the next level's price.
    BigNumber price = Price();
    if (user->Crown < price) return false;
    int level = _level + 1;
    // Stored before the crowns are taken, so that the refresh this triggers already finds the new
    // level. From level 4 with 300 crowns and a price of 120, it stores 5 and then sets 180
    // crowns.
    user->WorkshopUpgradeDataLevels[std::string(EnumName(_data->WorkshopUpgrade))] = level;
    // SetCrown refreshes every line, this one included, through CrownChanged.
    _userController->SetCrown(user->Crown - price);
    // Passes the local level, as _level may already have been refreshed. Listeners run after the
    // level is stored and the crowns are set.
    WorkshopUpgradeElementUpgraded.Raise(*_data, level);
    return true;
}

void WorkshopUpgradeElementUI::OnInformationButtonClicked() {
    if (!_data || !_popupController) return;
    // The popup is registered with the controller before it is asked for.
    WorkshopInformationPopup::Register(*_popupController);
    _popupController->ShowWorkshopInformationPopup(*_data);
}

void WorkshopUpgradeElementUI::OnBuyPressed(bool pressed) {
    // A negative press time means that the button is not held; HoldRepeat relies on this.
    _pressTime = pressed ? Time::RealtimeSinceStartup() : -1.0;
    _holdFrame = 0;
    if (!ScrollRect) return;
    if (pressed) {
        // Remembers the list's own setting, so that release restores it and does not turn vertical
        // scrolling on where it was off. Clearing the velocity stops a list that is still gliding
        // under the finger.
        _scrollWasVertical = ScrollRect->Vertical;
        ScrollRect->Vertical = false;
        ScrollRect->Velocity = {};
    } else {
        ScrollRect->Vertical = _scrollWasVertical;
    }
}

void WorkshopUpgradeElementUI::Update() { HoldRepeat(); }

void WorkshopUpgradeElementUI::HoldRepeat() {
    // Checked each frame, so repeating stops on release or once the button can no longer be
    // pressed.
    if (_pressTime < 0.0 || !BuyButton || !BuyButton->IsInteractable()) return;
    // _holdFrame starts counting after the delay, so the first repeat purchase falls on the first
    // frame past it, then on frames 2, 4 and so on.
    if (Time::RealtimeSinceStartup() - _pressTime < HOLD_DELAY) return;
    // A held button buys on every second frame.
    if (_holdFrame++ % 2 == 0) OnBuyButtonClicked();
}

}  // namespace ringfort
