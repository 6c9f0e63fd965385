/*
 * Draws one upgrade line of the battle and lets the player buy levels by tapping or holding its
 * button. SetControllers and SetData supply the run, the economy and the record; Refresh reads the
 * level, value and price from them, and runs again on cash changes, on upgrade events for the same
 * record and on a new buy amount. A tap and a repeat from HoldRepeat both end in
 * OnBuyButtonClicked, which leaves the purchase to the run. The pointer handlers and Update share
 * the press time, which tells whether the button is held.
 */
#include "game/screens/run/RunUpgradeElementUI.h"
#include "game/screens/widgets/PurchasePulse.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/records/WorkshopUpgradeData.h"
#include "game/screens/workshop/WorkshopInformationPopup.h"
#include "game/screens/widgets/BuyAmountSelectorUI.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <utility>

namespace ringfort {

namespace {

constexpr Color BUY_COLOUR = UiPalette::CashPriceFace;  // white and red prices both read on it
constexpr Color DISABLED_COLOUR = UiPalette::Panel;

// A one-line text whose rectangle's pivot sits at anchor + position of its parent.
Text* AddText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, float fontSize,
              TextAlignH align, Color colour, bool bold) {
    return &UiFactory::FittedLabel(parent, name, anchor, size, position, fontSize, colour, bold,
                                   align == TextAlignH::Left);
}

// The image sits on the same node as the button, which is how Refresh finds the buy button's face
// to recolour it.
Button* AddButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, Color colour) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor(anchor, size, position);
    auto* image = node->AddComponent<Image>();
    image->Colour = colour;
    image->CornerRadius = 18.0f;
    return node->AddComponent<Button>();
}

}  // namespace

RunUpgradeElementUI& RunUpgradeElementUI::Build(Node& parent, const std::string& upgradeName, PWPopupController* popups,
                                                UserController* users) {
    Node* node = parent.CreateChild(upgradeName);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::PanelLight;
    background->CornerRadius = 20.0f;
    background->RaycastTarget = false;
    auto* line = node->AddComponent<RunUpgradeElementUI>();
    line->_popupController = popups;
    line->_userController = users;

    // Positions are centres, so the title's left edge is 175 - 310 / 2 = 20 and the value's is 135
    // - 230 / 2 = 20, which lines them up. The title ends at 330 and the buy button starts at 510
    // - 88 - 80 = 342, leaving a gap of 12. Changing one width means checking the others.
    line->TitleText = AddText(*node, upgradeName + "TitleText", {0.0f, 1.0f}, {310, 74}, {175, -45},
                              UiPalette::SmallSize, TextAlignH::Left, UiPalette::Text, true);
    // A long name takes two lines rather than shrinking below a readable size.
    line->TitleText->Wrap = true;
    line->ValueText = AddText(*node, upgradeName + "ValueText", {0.0f, 0.0f}, {230, 56}, {135, 40}, UiPalette::BodySize,
                              TextAlignH::Left, UiPalette::Accent, true);
    line->InformationButton =
        AddButton(*node, upgradeName + "InformationButton", {0.0f, 0.0f}, {48, 48}, {290, 40}, UiPalette::Panel);
    AddText(line->InformationButton->GetNode(), upgradeName + "InformationText", {0.5f, 0.5f}, {48, 48}, {}, 30.0f,
            TextAlignH::Center, UiPalette::TextMuted, true)
        ->SetText("i");
    // Wide enough for the crown and a price like 999.99M at the smallest readable size.
    line->BuyButton = AddButton(*node, upgradeName + "BuyButton", {1.0f, 0.5f}, {160, 110}, {-88, 0}, BUY_COLOUR);
    UiFactory::Rim(line->BuyButton->GetNode(), UiPalette::Cash);
    line->CostText = AddText(line->BuyButton->GetNode(), upgradeName + "CostText", {0.5f, 0.5f}, {152, 96}, {},
                             UiPalette::BodySize, TextAlignH::Center, GameUtilities::WhiteColor, true);
    line->LevelsText = &BuyAmountSelectorUI::AddLevelsBadge(*node, upgradeName + "LevelsText", *line->BuyButton);
    // Comes after both buttons exist, because BindButtons passes over a button that is still null
    // and would leave it without handlers.
    line->BindButtons();
    return *line;
}

void RunUpgradeElementUI::Awake() {
    if (GameController* game = GameController::Instance) {
        // Controllers that are already set win over the battle's own.
        if (!_runController) _runController = game->RunController;
        if (!_economyController) _economyController = game->EconomyController;
    }
    _cashChanged = RunController::CashChanged.Subscribe([this] { Refresh(); });
    _freeUpgrade = RunController::RunUpgradeUpgraded.Subscribe([this](const WorkshopUpgradeData& data) {
        // Records are compared by address, so a line reacts only if SetData was given the very
        // object that the run raises. A copy with equal contents would not match.
        if (&data == _data) Refresh();
    });
}

void RunUpgradeElementUI::OnDestroy() {
    // The cash and upgrade hooks are static and outlive the line, and their handlers capture this.
    // Dropping the subscriptions here keeps them from calling into a destroyed line.
    _cashChanged.Reset();
    _freeUpgrade.Reset();
    _buyClicked.Reset();
    _buyDown.Reset();
    _buyUp.Reset();
    _informationClicked.Reset();
}

void RunUpgradeElementUI::BindButtons() {
    if (BuyButton) {
        _buyClicked = BuyButton->OnClick.Subscribe([this] { OnBuyButtonClicked(); });
        _buyDown = BuyButton->OnPointerDown.Subscribe([this] { OnBuyPressed(true); });
        _buyUp = BuyButton->OnPointerUp.Subscribe([this] { OnBuyPressed(false); });
    }
    if (InformationButton)
        _informationClicked = InformationButton->OnClick.Subscribe([this] { OnInformationButtonClicked(); });
}

void RunUpgradeElementUI::NameAfter(const std::string& upgradeName) {
    // Automation finds a line's parts by the upgrade's name, whichever block made the line.
    GetNode().SetName(upgradeName);
    const std::pair<Component*, const char*> parts[] = {
        {TitleText, "TitleText"},   {ValueText, "ValueText"}, {CostText, "CostText"},
        {LevelsText, "LevelsText"}, {BuyButton, "BuyButton"}, {InformationButton, "InformationButton"}};
    for (const auto& [part, suffix] : parts)
        if (part) part->GetNode().SetName(upgradeName + suffix);
}

// Replaces both pointers, even with null, and does not redraw. Call it before SetData, which reads
// the start level from the run and then refreshes.
void RunUpgradeElementUI::SetControllers(RunController* runController, ringfort::EconomyController* economyController) {
    _runController = runController;
    _economyController = economyController;
}

void RunUpgradeElementUI::SetData(const WorkshopUpgradeData& data, int level) {
    // Only the address is kept, so the record must live as long as the line shows it.
    _data = &data;
    NameAfter(std::string(EnumName(data.WorkshopUpgrade)));
    // Refresh replaces this with the run's own level when both controllers are set. The passed
    // level stays only when Refresh returns early.
    _level = level;
    _startLevel = _runController ? _runController->GetStartLevel(data) : 0;
    Refresh();
}

void RunUpgradeElementUI::SetBuyAmount(BuyAmount amount) {
    _amount = amount;
    Refresh();
}

void RunUpgradeElementUI::Refresh() {
    // A line that lacks its record or a controller keeps the texts it has, so the setters may be
    // called before everything is in place.
    if (!_data || !_runController || !_economyController) return;
    _level = _runController->GetRunLevel(*_data);
    if (TitleText) TitleText->SetText(_data->Title);
    if (ValueText)
        ValueText->SetText(_economyController->GetRunWorkshopUpgradeValueAsString(_data->WorkshopUpgrade, 0.0f, -1));
    bool maxed = _level >= _data->MaxLevel;
    BulkQuote quote = _runController->QuoteRunUpgrade(*_data, _amount);
    // A maxed upgrade counts as not affordable whatever the quote says. That disables the button,
    // greys its face and gives MAXED the same red as a price the run cannot pay.
    bool affordable = !maxed && quote.IsAffordable;
    ShowCost(maxed, affordable, quote);
    if (BuyButton) {
        BuyButton->Interactable = affordable;
        if (auto* image = BuyButton->GetNode().GetComponent<Image>())
            image->Colour = affordable ? BUY_COLOUR : DISABLED_COLOUR;
    }
}

void RunUpgradeElementUI::ShowCost(bool maxed, bool affordable, const BulkQuote& quote) {
    if (CostText) {
        CostText->SetText(maxed ? std::string(MAXED_TEXT) : "$" + EconomyController::CostAsString(quote.Price));
        CostText->Colour = affordable ? GameUtilities::WhiteColor : GameUtilities::RedTextColor;
    }
    // The badge gets zero levels when the upgrade is maxed, so it does not depend on a quote for
    // levels that cannot be bought.
    if (LevelsText) BuyAmountSelectorUI::ShowLevelsBadge(*LevelsText, _amount, maxed ? 0 : quote.Levels);
}

bool RunUpgradeElementUI::OnBuyButtonClicked() {
    if (!_data || !_runController) return false;
    // The run keeps the price rule (levels bought in this run); the line only shows it.
    if (_runController->BuyRunUpgradeLevels(*_data, _amount) == 0) return false;
    if (BuyButton) PurchasePulse::Play(BuyButton->GetNode());
    return true;
}

void RunUpgradeElementUI::OnInformationButtonClicked() {
    if (!_data || !_popupController) return;
    // The battle waits while the player reads, as it does under the settings. It pauses after the
    // popup has opened: a paused battle shows the permanent level, and this line is the run's.
    GameController* game = GameController::Instance;
    // Remembers whether this tap is what stops the battle. If it was already paused, the callback
    // must not set it running again.
    bool pauses = game && game->IsPlaying();
    WorkshopInformationPopup::Open(*_popupController, *_data, _userController, [game, pauses] {
        // The battle may have ended or been replaced while the popup was open. The captured
        // pointer is used only if it is still the current instance.
        if (pauses && GameController::Instance == game) game->PauseGame(false);
    });
    if (pauses) game->PauseGame(true);
}

void RunUpgradeElementUI::OnBuyPressed(bool pressed) {
    // A time of -1 means that the button is not held. It is set before the scroll check below, so
    // holding also works for a line without a scroll view.
    _pressTime = pressed ? Time::RealtimeSinceStartup() : -1.0;
    _holdFrame = 0;
    if (!ScrollRect) return;
    if (pressed) {
        // The earlier setting is saved and put back on release, instead of simply switching
        // scrolling on, so a list that was locked before the touch stays locked. Clearing the
        // velocity stops a list that is still gliding under the finger.
        _scrollWasVertical = ScrollRect->Vertical;
        ScrollRect->Vertical = false;
        ScrollRect->Velocity = {};
    } else {
        ScrollRect->Vertical = _scrollWasVertical;
    }
}

void RunUpgradeElementUI::Update() { HoldRepeat(); }

void RunUpgradeElementUI::HoldRepeat() {
    // Stops repeating as soon as Refresh disables the button, for instance when the cash runs out,
    // even though the finger is still down.
    if (_pressTime < 0.0 || !BuyButton || !BuyButton->IsInteractable()) return;
    // With HOLD_DELAY at 0.5, a press at 10.0 s starts repeating in the first frame at or after
    // 10.5 s. From there counts 0, 2 and 4 buy, and 1 and 3 do not.
    if (Time::RealtimeSinceStartup() - _pressTime < HOLD_DELAY) return;
    // A held button buys on every second frame.
    if (_holdFrame++ % 2 == 0) OnBuyButtonClicked();
}

}  // namespace ringfort
