/*
 * Shows the chosen tier as a panel on the menu and lets the player change it. Build makes the
 * panel from the game context, Awake subscribes to the buttons, and Init adds the economy and
 * draws the first values. The arrows write the profile's CurrentTier at once and then call
 * Refresh, which reads the whole line back from the profile. A tap on the tier's name opens the
 * TierPopup browser, and its close callback refreshes the line again.
 */
#include "game/screens/menu/TierUI.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/menu/TierPictureView.h"
#include "game/screens/menu/TierPopup.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <charconv>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 LINE_SIZE{1000.0f, 300.0f};
constexpr float ARROW_SIDE = 130.0f;

}  // namespace

// The offset adds half the panel's height so that top measures to its upper edge: a top of 200
// puts the centre at -350 and the edges at -200 and -500. Picture is not made here, and
// ShowPicture does nothing while it is null.
TierUI& TierUI::Build(Node& parent, float top, const GameContext& context) {
    Image& panel = UiFactory::Panel(parent, "TierUI", {0.5f, 1.0f}, LINE_SIZE, {0.0f, -top - LINE_SIZE.y / 2},
                                    UiPalette::Panel, UiPalette::CornerRadius);
    Node& node = panel.GetNode();
    auto* line = node.AddComponent<TierUI>();
    line->_userController = context.Users;
    line->_popupController = context.Popups;
    line->_gameResources = context.Resources;
    Text& tier = UiFactory::Label(node, "TierText", "Tier 1", CENTRE, {520.0f, 100.0f}, {0.0f, 78.0f},
                                  UiPalette::HeadingSize, UiPalette::Text, true);
    // The label is also the button's touch area, so it has to accept raycasts for taps on the name
    // to arrive.
    tier.RaycastTarget = true;
    line->TierText = &tier;
    line->TierButton = tier.GetNode().AddComponent<Button>();
    line->HighestWaveText = &UiFactory::Label(node, "HighestWaveText", "", CENTRE, {620.0f, 70.0f}, {0.0f, -10.0f},
                                              UiPalette::BodySize, UiPalette::TextMuted);
    Text& crowns = UiFactory::Label(node, "CrownMultiplierText", "", CENTRE, {620.0f, 70.0f}, {0.0f, -88.0f},
                                    UiPalette::BodySize, UiPalette::Accent, true);
    // Supplies the crown that "<sprite=0>" in Refresh refers to.
    crowns.IconSet = {IconId::Crown};
    line->CrownMultiplierText = &crowns;
    line->LeftButton = &UiFactory::IconButton(node, "LeftButton", IconId::ArrowLeft, {0.0f, 0.5f}, ARROW_SIDE,
                                              {95.0f, 0.0f}, UiPalette::PanelLight, UiPalette::Text);
    line->RightButton = &UiFactory::IconButton(node, "RightButton", IconId::ArrowRight, {1.0f, 0.5f}, ARROW_SIDE,
                                               {-95.0f, 0.0f}, UiPalette::PanelLight, UiPalette::Text);
    return *line;
}

// Gives 1.5 as "1.50", with a point in every locale, since to_chars ignores locale settings. The
// largest float needs 39 digits, a sign, a point and two decimals, 43 characters, so 64 cannot run
// out and the error code needs no check.
std::string TierUI::FixedTwoDecimals(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the end pointer has to mark the string's length.
    return std::string(buffer, result.ptr);
}

void TierUI::Awake() {
    if (LeftButton) _leftClicked = LeftButton->OnClick.Subscribe([this] { OnLeftButtonClick(); });
    if (RightButton) _rightClicked = RightButton->OnClick.Subscribe([this] { OnRightButtonClick(); });
    if (TierButton) _tierClicked = TierButton->OnClick.Subscribe([this] { OnTierButtonClick(); });
}

void TierUI::Init(MenuSceneController& menuSceneController) {
    // Set before Refresh, which leaves the crown line untouched while there is no economy.
    _economyController = menuSceneController.EconomyController;
    Refresh();
}

// Safe to call again at any time, as it changes just the widgets. Without a profile the line keeps
// what it showed before, at first the "Tier 1" from Build.
void TierUI::Refresh() {
    if (!_userController) return;
    const User& user = *_userController->GetUser();
    int tier = user.CurrentTier;
    if (TierText) TierText->SetText("Tier " + std::to_string(tier));
    // Calling back() on an empty list is undefined, so a profile with no waves yet is shown as 0.
    int wave = user.HighestWaves.empty() ? 0 : user.HighestWaves.back();
    if (HighestWaveText) HighestWaveText->SetText("Highest Wave: " + std::to_string(wave));
    if (CrownMultiplierText && _economyController)
        CrownMultiplierText->SetText("<sprite=0> x " +
                                     FixedTwoDecimals(_economyController->GetTierCrownMultiplier(tier)));
    if (LeftButton) LeftButton->GetNode().SetActive(tier > 1);
    // The line stops at the highest unlocked tier, unlike the browser, which steps on into locked
    // ones. With a HighestTier of 4, the right arrow disappears on tier 4.
    if (RightButton) RightButton->GetNode().SetActive(tier < user.HighestTier);
    ShowPicture(tier);
}

void TierUI::ShowPicture(int tier) {
    const GameResources* resources = _gameResources;
    // The check for tiers below 1 matters because tier - 1 turns unsigned in the modulo: tier 0
    // would become a huge number and pick an unrelated record.
    if (!Picture || !resources || resources->TierDatas.empty() || tier < 1) return;
    // Uses the same wrapping as TierPopup::ShowPicture, so the line and the browser show one
    // picture for a tier.
    const TierData& data = resources->TierDatas[(tier - 1) % resources->TierDatas.size()];
    Picture->Sprite = data.Sprite;
    Picture->Colour = data.EnemyColor;
}

// Tests the lower limit again although the arrow is hidden on tier 1, so a direct call cannot go
// below it.
void TierUI::OnLeftButtonClick() {
    if (!_userController) return;
    User& user = *_userController->GetUser();
    if (user.CurrentTier > 1) user.CurrentTier -= 1;
    Refresh();
}

void TierUI::OnRightButtonClick() {
    if (!_userController) return;
    User& user = *_userController->GetUser();
    // HighestTier is the limit, so this arrow cannot select a locked tier.
    if (user.CurrentTier < user.HighestTier) user.CurrentTier += 1;
    Refresh();
}

void TierUI::OnTierButtonClick() {
    if (!_popupController) return;
    // The template is registered on the first tap that finds it missing; later taps reuse it.
    if (!_popupController->HasTemplate(TierPopup::TEMPLATE_NAME)) {
        // Copied to locals so that the stored builder holds these two pointers and not this line,
        // which may be gone when the builder runs.
        UserController* users = _userController;
        const GameResources* resources = _gameResources;
        _popupController->SetTemplate(TierPopup::TEMPLATE_NAME,
                                      [users, resources](Node& root) { TierPopup::Build(root, users, resources); });
    }
    // The browser outlives the menu scene (popups sit on the kept canvas): its close callback
    // refreshes this line only while the line still exists.
    _popupController->ShowPopup(TierPopup::TEMPLATE_NAME, ComponentHandle(*this).Guard([this] { Refresh(); }));
}

}  // namespace ringfort
