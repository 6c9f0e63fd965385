/*
 * Builds and runs the popup that explains cards and pays out a gem gift. Open registers the
 * template, and its setup step hands over the sources before Init marks the cards page as unlocked
 * in the profile. The claim button does nothing but close; the gems are paid in OnHide, as part of
 * closing.
 */
#include "game/screens/cards/CardHelpPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <utility>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 1000.0f};
constexpr const char* HELP_TEXT =
    "Draw cards with gems. Every copy of a card brings it closer to its next star, and each star makes it "
    "stronger.<br><br>A card works in battle only while it sits in a slot: tap a card to put it in or take it "
    "out, hold it to see what it does. Buy more slots to use more cards at once.";

}  // namespace

void CardHelpPopup::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<CardHelpPopup>();
    Image& panel =
        UiFactory::Panel(root, "CardHelpPanel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel stay on the panel
    Node& body = panel.GetNode();
    UiFactory::Label(body, "CardHelpTitleText", "CARDS", TOP, {700.0f, 110.0f}, {0.0f, -100.0f}, UiPalette::HeadingSize,
                     UiPalette::Text, true);
    Text& help = UiFactory::Label(body, "CardHelpText", HELP_TEXT, TOP, {780.0f, 520.0f}, {0.0f, -440.0f},
                                  UiPalette::BodySize, UiPalette::TextMuted);
    help.AutoSize = true;
    help.MinFontSize = 24.0f;
    // The label is made from GIFT_GEMS, the same constant OnHide grants, so the promise and the
    // payment cannot drift apart.
    std::string gift = "CLAIM " + Methods::NotateInt(BigNumber(GIFT_GEMS), 0) + "<sprite=0>";
    PressButtonUI& claim = PressButtonUI::Build(body, "CardHelpClaimButton", gift, {0.5f, 0.0f}, {560.0f, 140.0f},
                                                {0.0f, 130.0f}, UiPalette::Gem, UiPalette::ButtonText);
    // Reaches the label as the first child of the button's first child. This depends on the order
    // in which PressButtonUI::Build adds its nodes; a change there would break this line.
    claim.GetNode().Children().front()->Children().front()->GetComponent<Text>()->IconSet = {IconId::Gem};
    popup->ClaimButton = claim.GetNode().GetComponent<Button>();
}

void CardHelpPopup::Register(PopupController& controller) {
    if (!controller.HasTemplate(TEMPLATE_NAME)) controller.SetTemplate(TEMPLATE_NAME, &CardHelpPopup::Build);
}

void CardHelpPopup::Open(PWPopupController& controller, const MenuPageSources& sources,
                         std::function<void()> onComplete) {
    Register(controller);
    // The sources are captured by value, so the caller's object need not live until the popup is
    // set up.
    controller.ShowPopup<CardHelpPopup>(
        TEMPLATE_NAME, [sources](CardHelpPopup& popup) { popup.SetSources(sources); }, std::move(onComplete));
}

void CardHelpPopup::Awake() {
    if (ClaimButton) _claimClicked = ClaimButton->OnClick.Subscribe([this] { OnClaimButtonClicked(); });
}

void CardHelpPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb(OPENED_BREADCRUMB);
    Callback = std::move(onComplete);
    // Set on opening, not on claiming. Without sources or a user the popup still opens and only
    // this mark is skipped.
    if (User* user = _sources.Users ? _sources.Users->GetUser() : nullptr) user->IsCardsPageUnlocked = true;
}

void CardHelpPopup::OnHide() {
    if (!_sources.Users) return;
    // Adds to the balance at the time of closing: 10 gems become 50. Without a user controller
    // nothing is granted.
    _sources.Users->SetGem(_sources.Users->GetUser()->Gem + GIFT_GEMS);
}

// Grants nothing itself; adding the gift here would pay it twice, since closing leads to OnHide.
void CardHelpPopup::OnClaimButtonClicked() { Close(); }

}  // namespace ringfort
