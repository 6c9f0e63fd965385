/*
 * Shows the player's crowns and gems, the title of the selected page and a settings button. Build
 * lays out the bar and its texts, and Awake subscribes to the profile, settings and tab bar hooks.
 * Currency and notation changes all lead to RefreshCurrencies, which reads both amounts afresh
 * from the profile, so no copy is kept here. A tab selection changes only the title.
 */
#include "game/screens/menu/MenuTopBar.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/menu/TabBarUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr float PILL_HEIGHT = 100.0f;
// Centre line of the pills: with a height of 100 they reach from 30 to 130 below the top edge.
constexpr float ROW_Y = -80.0f;

// A rounded pill holding one currency: its icon leads the text.
Text& CurrencyPill(Node& parent, const std::string& name, float left, float width, IconId icon, Color colour) {
    // Position is given by the centre, so half the width is added to the left edge. The crown pill
    // starts at 30 and is 380 wide, giving a centre of 220 and a right end of 410, 20 short of the
    // gem pill at 430.
    Image& pill = UiFactory::Panel(parent, name + "Pill", TOP_LEFT, {width, PILL_HEIGHT}, {left + width / 2, ROW_Y},
                                   UiPalette::Panel, PILL_HEIGHT / 2);
    Text& text = UiFactory::Label(pill.GetNode(), name, "", {0.5f, 0.5f}, {width - 40.0f, PILL_HEIGHT - 20.0f}, {},
                                  UiPalette::BodySize, colour, true);
    // The "<sprite=0>" tag in the text refers to this one icon, so the set must not be left empty.
    text.IconSet = {icon};
    text.AutoSize = true;
    text.Wrap = false;
    return text;
}

}  // namespace

MenuTopBar& MenuTopBar::Build(Node& parent, const GameContext& context) {
    Node* node = parent.CreateChild("MenuTopBar");
    auto* rect = node->AddComponent<RectTransform>();
    // The anchors span the parent's top edge, so a SizeDelta width of 0 means full width; the top
    // pivot makes the bar hang down from that edge.
    rect->AnchorMin = {0.0f, 1.0f};
    rect->AnchorMax = {1.0f, 1.0f};
    rect->Pivot = {0.5f, 1.0f};
    rect->SizeDelta = {0.0f, BAR_HEIGHT};
    auto* bar = node->AddComponent<MenuTopBar>();
    bar->_userController = context.Users;
    bar->_popupController = context.Popups;
    bar->CrownText = &CurrencyPill(*node, "CrownText", 30.0f, 380.0f, IconId::Crown, UiPalette::Accent);
    bar->GemText = &CurrencyPill(*node, "GemText", 430.0f, 300.0f, IconId::Gem, UiPalette::Gem);
    bar->SettingsButton = &UiFactory::IconButton(*node, "SettingsButton", IconId::Gear, {1.0f, 1.0f}, PILL_HEIGHT,
                                                 {-80.0f, ROW_Y}, UiPalette::Panel, UiPalette::Text);
    // The title reads "BATTLE" until the first tab selection arrives. It sits 145 to 255 below the
    // top, under the pills and within the bar's 270.
    Text& title = UiFactory::Label(*node, "PageTitleText", "BATTLE", {0.5f, 1.0f}, {900.0f, 110.0f}, {0.0f, -200.0f},
                                   UiPalette::HeadingSize, UiPalette::Text, true);
    title.AutoSize = true;
    bar->PageTitleText = &title;
    return *bar;
}

void MenuTopBar::Awake() {
    _crownChanged = UserController::CrownChanged.Subscribe([this] { RefreshCurrencies(); });
    _notationChanged = SettingsController::SettingsChanged.Subscribe([this] { RefreshCurrencies(); });
    _gemChanged = UserController::GemChanged.Subscribe([this] { RefreshCurrencies(); });
    _tabSelected = TabBarUI::OnTabBarSelected.Subscribe([this](int index) { OnTabBarSelected(index); });
    if (SettingsButton) _settingsClicked = SettingsButton->OnClick.Subscribe([this] { OnSettingsButtonClicked(); });
}

// The hooks only report changes, so the first amounts are written here.
void MenuTopBar::Start() { RefreshCurrencies(); }

void MenuTopBar::RefreshCurrencies() {
    if (!_userController) return;
    const User& user = *_userController->GetUser();
    SetCrown(user.Crown);
    SetGem(user.Gem);
}

void MenuTopBar::SetCrown(const BigNumber& crowns) {
    if (CrownText) CrownText->SetText("<sprite=0>" + Methods::Notate(crowns, 2));
}

void MenuTopBar::SetGem(int gems) {
    // Gems are few enough to read whole.
    if (GemText) GemText->SetText("<sprite=0>" + std::to_string(gems));
}

void MenuTopBar::OnTabBarSelected(int index) {
    // The range check guards the PAGE_TITLES lookup; an index outside it leaves the old title
    // standing.
    if (PageTitleText && index >= 0 && index < PAGE_COUNT) PageTitleText->SetText(std::string(PAGE_TITLES[index]));
}

void MenuTopBar::OnSettingsButtonClicked() {
    if (_popupController) _popupController->ShowPopup("MenuSettingsPopup");
}

}  // namespace ringfort
