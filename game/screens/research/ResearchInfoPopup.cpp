/*
 * Builds a popup of fixed text that explains research, with a title, a close button and the
 * entries of LINES. Register hands Build to the popup controller as a template, Awake connects the
 * close button, and Init stores the callback without touching the content. Closing goes through
 * the base class's Close.
 */
#include "game/screens/research/ResearchInfoPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <array>
#include <utility>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 PANEL_SIZE{900.0f, 960.0f};
constexpr float LINE_HEIGHT = 170.0f;

struct InfoLine {
    IconId Icon;
    const char* Text;
};

// Shown from top to bottom in this order. AddLine places them by index, so a further entry also
// needs room in the panel.
constexpr std::array<InfoLine, 4> LINES{{
    {IconId::Flask, "Each lab runs one research at a time."},
    {IconId::Crown, "Start a research with crowns: its next level arrives when the timer ends."},
    {IconId::Clock, "Timers run on the server clock, even while the game is closed."},
    {IconId::Gem, "Gems finish a research at once and unlock more labs, up to five."},
}};

void AddLine(Node& body, int index, const InfoLine& line) {
    // Measured from the panel's centre: the four lines land at 200, 30, -140 and -310.
    float y = 200.0f - static_cast<float>(index) * LINE_HEIGHT;
    std::string name = "ResearchInfoLine" + std::to_string(index);
    Image& icon = UiFactory::Panel(body, name + "Icon", CENTRE, {90.0f, 90.0f}, {-340.0f, y}, UiPalette::Accent, 0.0f);
    icon.Icon = line.Icon;
    Text& text = UiFactory::Label(body, name + "Text", line.Text, CENTRE, {620.0f, 150.0f}, {60.0f, y},
                                  UiPalette::SmallSize, UiPalette::Text);
    text.AlignH = TextAlignH::Left;
    // A long line shrinks to fit its 620 by 150 box, down to size 24.
    text.AutoSize = true;
    text.MinFontSize = 24.0f;
}

}  // namespace

void ResearchInfoPopup::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<ResearchInfoPopup>();
    Image& panel =
        UiFactory::Panel(root, "ResearchInfoPanel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel stay on the panel
    Node& body = panel.GetNode();
    UiFactory::Label(body, "ResearchInfoTitleText", "RESEARCH", {0.5f, 1.0f}, {600.0f, 110.0f}, {0.0f, -95.0f},
                     UiPalette::HeadingSize, UiPalette::Text, true);
    // Kept on the component because Awake subscribes to it; a null button is skipped there.
    popup->CloseButton = &UiFactory::IconButton(body, "ResearchInfoCloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f,
                                                {-85.0f, -85.0f}, UiPalette::PanelLight, UiPalette::Text);
    for (std::size_t i = 0; i < LINES.size(); ++i) AddLine(body, static_cast<int>(i), LINES[i]);
}

void ResearchInfoPopup::Register(PopupController& controller) {
    // Repeated calls leave a template that is already there untouched.
    if (!controller.HasTemplate(TEMPLATE_NAME)) controller.SetTemplate(TEMPLATE_NAME, &ResearchInfoPopup::Build);
}

void ResearchInfoPopup::Awake() {
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void ResearchInfoPopup::OnDestroy() {
    // The click handler holds this, so it is dropped before the base class does its own cleanup.
    _closeClicked.Reset();
    Popup::OnDestroy();
}

void ResearchInfoPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb(OPENED_BREADCRUMB);
    Callback = std::move(onComplete);
}

void ResearchInfoPopup::OnCloseButtonClicked() { Close(); }

}  // namespace ringfort
