/*
 * Lays out and fills the popup that tells a returning player what the time away earned.
 * BuildTemplate creates the panel with its texts and button, and Awake connects the button. Result
 * has to be set before Init runs, because Init turns it into the three lines through the static
 * line functions. The popup only displays the result: no crowns are added here.
 */
#include "game/screens/menu/OfflineEarningsPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/online/Util.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 PANEL_SIZE{860.0f, 720.0f};

}  // namespace

void OfflineEarningsPopup::BuildTemplate(Node& root) {
    auto* popup = root.AddComponent<OfflineEarningsPopup>();
    Image& panel = UiFactory::PopupPanel(root, "OfflineEarningsPanel", PANEL_SIZE, "WELCOME BACK");
    Node& body = panel.GetNode();
    popup->AwayText = &UiFactory::Label(body, "OfflineEarningsAwayText", "", {0.5f, 1.0f}, {760.0f, 90.0f},
                                        {0.0f, -215.0f}, UiPalette::BodySize, UiPalette::Text);
    popup->AmountText = &UiFactory::Label(body, "OfflineEarningsAmountText", "", {0.5f, 0.5f}, {600.0f, 110.0f},
                                          {0.0f, 40.0f}, UiPalette::HeadingSize, UiPalette::Accent, true);
    // AmountLine starts with "<sprite=0>", which picks this icon.
    popup->AmountText->IconSet = {IconId::Crown};
    popup->LimitText = &UiFactory::Label(body, "OfflineEarningsLimitText", "", {0.5f, 0.5f}, {760.0f, 110.0f},
                                         {0.0f, -80.0f}, UiPalette::SmallSize, UiPalette::TextMuted);
    // The line for a capped payment is long, so this text may wrap.
    popup->LimitText->Wrap = true;
    popup->CollectButton =
        &UiFactory::LabelButton(body, "OfflineEarningsCollectButton", "COLLECT", {0.5f, 0.0f}, {420.0f, 120.0f},
                                {0.0f, 110.0f}, UiPalette::Accent, UiPalette::ButtonText);
}

std::string OfflineEarningsPopup::AwayLine(const OfflineEarningsResult& result) {
    return "You were away for " + Util::GetDaysHoursMinutesFromSeconds(result.AwaySeconds);
}

std::string OfflineEarningsPopup::AmountLine(const OfflineEarningsResult& result) {
    return "<sprite=0>" + Methods::Notate(result.Crowns, 2);
}

std::string OfflineEarningsPopup::LimitLine(const OfflineEarningsResult& result) {
    std::string limit = Util::GetDaysHoursMinutesFromSeconds(result.CapSeconds);
    // Both wordings quote the limit, not the time away. A capped result also names the research
    // that extends it.
    if (result.IsCapped()) return "Paid for the first " + limit + "; research Time Away to earn for longer";
    return "Time away pays for up to " + limit;
}

void OfflineEarningsPopup::Awake() {
    // Collecting simply closes the popup.
    if (CollectButton) _collectClicked = CollectButton->OnClick.Subscribe([this] { Close(); });
}

void OfflineEarningsPopup::OnDestroy() {
    _collectClicked.Reset();
    // The override replaces the base version, so the base clean-up has to be called explicitly.
    Popup::OnDestroy();
}

void OfflineEarningsPopup::Init(std::function<void()> onComplete) {
    // Only the breadcrumb needs the controller; without one the texts are still filled in.
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb("OfflineEarningsPopup Opened");
    Callback = std::move(onComplete);
    // Each text is optional, and a missing one is skipped without affecting the others.
    if (AwayText) AwayText->SetText(AwayLine(Result));
    if (AmountText) AmountText->SetText(AmountLine(Result));
    if (LimitText) LimitText->SetText(LimitLine(Result));
}

}  // namespace ringfort
