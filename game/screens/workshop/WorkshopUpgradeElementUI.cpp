/*
 * Shows one permanent upgrade with its level, value and price, and buys levels of it. SetData
 * stores the upgrade, and Refresh reads the level from the profile, asks Quote for the price of
 * the chosen amount and redraws the line. A click and a hold share one handler, which quotes
 * afresh, writes the new level, pays, and reports each level bought. Paying raises the crown
 * change that refreshes the lines, so the profile must hold the new level before that. Sources are
 * expected before SetData.
 */
#include "game/screens/workshop/WorkshopUpgradeElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/records/WorkshopUpgradeData.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/workshop/WorkshopInformationPopup.h"
#include "game/screens/workshop/WorkshopWidgets.h"
#include "game/screens/widgets/BuyAmountSelectorUI.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/PurchasePulse.h"
#include "game/screens/widgets/UiPalette.h"

#include <utility>

namespace ringfort {

namespace {

constexpr Color BUY_COLOUR = UiPalette::CashPriceFace;  // the buy colour of every price button
constexpr Vec2 BUY_SIZE{150.0f, 110.0f};
// Prices below this are rounded down to whole crowns: 999.7 becomes 999, while 1000.5 stays as it
// is.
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

    line->TitleText = &WorkshopWidgets::AddText(*node, name + "TitleText", {0.0f, 1.0f}, {310, 74}, {175, -45},
                                                UiPalette::SmallSize, UiPalette::Text, true, true);
    // A long name takes two lines rather than shrinking below a readable size.
    line->TitleText->Wrap = true;
    line->ValueText = &WorkshopWidgets::AddText(*node, name + "ValueText", {0.0f, 0.0f}, {230, 56}, {135, 40},
                                                UiPalette::BodySize, UiPalette::Accent, true, true);
    line->InformationButton =
        &WorkshopWidgets::AddInformationButton(*node, name + "InformationButton", {0.0f, 0.0f}, {290, 40});
    WorkshopWidgets::PriceButton buy =
        WorkshopWidgets::AddPriceButton(*node, name + "BuyButton", {1.0f, 0.5f}, BUY_SIZE,
                                        {-BUY_SIZE.x / 2.0f - 16.0f, 0}, BUY_COLOUR, UiPalette::Cash);
    line->BuyButton = buy.Button;
    line->BuyPress = buy.Press;
    line->CostText = buy.Label;
    line->LevelsText = &BuyAmountSelectorUI::AddLevelsBadge(*node, name + "LevelsText", *buy.Button);
    // Without this flag the hold subscription made in BindButtons would have nothing to answer to,
    // so it is set along with the button's other parts.
    line->BuyPress->IsHoldEnabled = true;
    line->BindButtons();
    return *line;
}

// A purchase on one line lowers the crowns for the others, so each line checks again whether it is
// affordable. A settings change can alter how numbers are written.
void WorkshopUpgradeElementUI::Awake() {
    _crownChanged = UserController::CrownChanged.Subscribe([this] { Refresh(); });
    _notationChanged = SettingsController::SettingsChanged.Subscribe([this] { Refresh(); });
}

void WorkshopUpgradeElementUI::OnDestroy() {
    _crownChanged.Reset();
    _buyClicked.Reset();
    _buyHeld.Reset();
    _informationClicked.Reset();
}

// A hold runs the same handler as a click, so it passes the same checks and pays the same way.
// Missing parts are skipped.
void WorkshopUpgradeElementUI::BindButtons() {
    if (BuyButton) _buyClicked = BuyButton->OnClick.Subscribe([this] { OnBuyButtonClicked(); });
    if (BuyPress) _buyHeld = BuyPress->ButtonHoldDown.Subscribe([this] { OnBuyButtonClicked(); });
    if (InformationButton)
        _informationClicked = InformationButton->OnClick.Subscribe([this] { OnInformationButtonClicked(); });
}

// The flag follows the pointer: a line that is given no list passes null and leaves the touch
// behaviour off.
void WorkshopUpgradeElementUI::SetScrollRect(ScrollView* scrollRect) {
    if (!BuyPress) return;
    BuyPress->ScrollRect = scrollRect;
    BuyPress->DisableScrollRectOnTouch = scrollRect != nullptr;
}

void WorkshopUpgradeElementUI::NameAfter(const std::string& upgradeName) {
    // Automation finds a line's parts by the upgrade's name, whichever block made the line.
    GetNode().SetName(upgradeName);
    const std::pair<Component*, const char*> parts[] = {
        {TitleText, "TitleText"},   {ValueText, "ValueText"}, {CostText, "CostText"},
        {LevelsText, "LevelsText"}, {BuyButton, "BuyButton"}, {InformationButton, "InformationButton"}};
    for (const auto& [part, suffix] : parts)
        if (part) part->GetNode().SetName(upgradeName + suffix);
}

// Keeps a pointer to the data, which must outlive the line. The level given is a fallback, since
// Refresh replaces it with the profile's when there is an entry.
void WorkshopUpgradeElementUI::SetData(const WorkshopUpgradeData& data, int level) {
    _data = &data;
    _level = level;
    NameAfter(std::string(EnumName(data.WorkshopUpgrade)));
    Refresh();
}

// Without a user, data or an entry the last known level stands, so a line does not drop to 0
// because the profile lacks the upgrade.
int WorkshopUpgradeElementUI::PermanentLevel() const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user || !_data) return _level;
    auto entry = user->WorkshopUpgradeDataLevels.find(std::string(EnumName(_data->WorkshopUpgrade)));
    return entry == user->WorkshopUpgradeDataLevels.end() ? _level : entry->second;
}

BigNumber WorkshopUpgradeElementUI::Price() const { return PriceAt(_level); }

// The level is the one already reached, so PriceAt(3) is the cost of going from 3 to 4 as the
// economy is asked for it. Zero here means that data or economy is missing, not that the level is
// free.
BigNumber WorkshopUpgradeElementUI::PriceAt(int level) const {
    if (!_data || !_sources.Economy) return BigNumber(0);
    BigNumber price = _sources.Economy->GetWorkshopUpgradeCost(level, *_data);
    return price < WHOLE_PRICE_LIMIT ? price.Floor() : price;
}

// Hands PriceAt to the bulk calculation, so each level's price is rounded before it is used there:
// levels costing 10.6 and 11.6 arrive as 10 and 11.
BulkQuote WorkshopUpgradeElementUI::Quote() const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!_data || !user || !_sources.Economy) return {};
    return BulkPurchase::Quote(_amount, _level, _data->MaxLevel, user->Crown,
                               [this](int level) { return PriceAt(level); });
}

// The amount is kept even before SetData; Refresh then returns early and the amount takes effect
// once there is data.
void WorkshopUpgradeElementUI::SetBuyAmount(BuyAmount amount) {
    _amount = amount;
    Refresh();
}

void WorkshopUpgradeElementUI::Refresh() {
    if (!_data) return;
    // Comes first because the value, the maximum check and the quote below all depend on the
    // level.
    _level = PermanentLevel();
    if (TitleText) TitleText->SetText(_data->Title);
    if (ValueText)
        ValueText->SetText(
            GameUtilities::GetPolynomialString(_level, _data->ValuePolynomialData, _data->Prefix, _data->Suffix));
    // Uses >= so that a profile level above the maximum also counts as maxed.
    bool maxed = _level >= _data->MaxLevel;
    BulkQuote quote = Quote();
    // The maximum overrules the quote, so a maxed line never offers its button, whatever the quote
    // says.
    bool affordable = !maxed && quote.IsAffordable;
    ShowCost(maxed, affordable, quote);
    if (BuyButton) PressButtonUI::ShowEnabled(*BuyButton, affordable, BUY_COLOUR);
}

void WorkshopUpgradeElementUI::ShowCost(bool maxed, bool affordable, const BulkQuote& quote) {
    // A maxed line passes 0 levels to the badge, as there is nothing left to buy.
    if (LevelsText) BuyAmountSelectorUI::ShowLevelsBadge(*LevelsText, _amount, maxed ? 0 : quote.Levels);
    if (!CostText) return;
    if (maxed)
        CostText->SetText(MAXED_TEXT);
    else
        CostText->SetText("<sprite=0>" + EconomyController::CostAsString(quote.Price));
    CostText->Colour = affordable ? GameUtilities::WhiteColor : GameUtilities::RedTextColor;
}

bool WorkshopUpgradeElementUI::OnBuyButtonClicked() {
    // The hold signal comes from BuyPress and not from the button, so the button's own state is
    // asked here before buying.
    if (!_data || !_sources.Users || !_sources.Economy || !BuyButton || !BuyButton->IsInteractable()) return false;
    User* user = _sources.Users->GetUser();
    if (!user || _level >= _data->MaxLevel) return false;
    // Quoted again rather than taken from the last refresh, so that levels and price match the
    // crowns held now.
    BulkQuote quote = Quote();
    if (!quote.IsAffordable) return false;
    // Copied because the payment below refreshes this line and moves _level on. From level 3 with
    // five levels quoted, 8 is stored and levels 4 to 8 are reported; counting from _level would
    // start at 9.
    int from = _level;
    // Written before the payment, since the refresh it sets off reads the level back from the
    // profile. Indexing adds the entry if there was none.
    user->WorkshopUpgradeDataLevels[std::string(EnumName(_data->WorkshopUpgrade))] = from + quote.Levels;
    // One payment for all the levels; SetCrown refreshes every line, this one included.
    _sources.Users->SetCrown(user->Crown - quote.Price);
    // Each level is reported as it would be when bought alone.
    for (int level = from + 1; level <= from + quote.Levels; ++level) {
        WorkshopUpgradeElementUpgraded.Raise(*_data, level);
        // A unit id of 0 or more marks an upgrade tied to a unit, and those send a second event
        // for each level.
        if (GameUtilities::GetQuantityUpgradeUnitId(_data->WorkshopUpgrade) >= 0) SendCharacterObtained(level);
    }
    PurchasePulse::Play(BuyButton->GetNode());
    return true;
}

// Expects _data to be set, which its caller has checked. The wave sent is the last entry of
// HighestWaves, or 0 while that list is empty.
void WorkshopUpgradeElementUI::SendCharacterObtained(int level) const {
    const User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!_sources.ByteBrew || !user) return;
    int highestWave = user->HighestWaves.empty() ? 0 : user->HighestWaves.back();
    _sources.ByteBrew->SendCharacterObtainedEvent(std::string(EnumName(_data->WorkshopUpgrade)), level, highestWave);
}

// Does nothing before SetData or without a popup source; the users source is not required and is
// passed along as it is.
void WorkshopUpgradeElementUI::OnInformationButtonClicked() {
    if (_data && _sources.Popups) WorkshopInformationPopup::Open(*_sources.Popups, *_data, _sources.Users);
}

}  // namespace ringfort
