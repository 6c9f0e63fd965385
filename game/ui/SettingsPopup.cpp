/*
 * Builds the battle's settings dialog and wires its three buttons. BuildTemplate creates the panel
 * and stores the button pointers on the popup, and Awake then subscribes to them. The close and
 * resume buttons take the same path through Close, while End Run raises a static event and does
 * not itself close the dialog.
 */
#include "game/ui/SettingsPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiFactory.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 PANEL_SIZE{860.0f, 620.0f};
// Narrower than the panel: 860 - 620 leaves 240, or 120 on each side of a centred button.
constexpr Vec2 BUTTON_SIZE{620.0f, 140.0f};
constexpr float CLOSE_SIDE = 110.0f;

}  // namespace

void SettingsPopup::BuildTemplate(Node& root) {
    root.AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, PANEL_SIZE);
    root.AddComponent<CanvasGroup>();
    // Awake must run after the button pointers below are set, or it finds them null and subscribes
    // to nothing; PopupController sees to this by calling the template between BeginBuild and
    // EndBuild.
    auto* popup = root.AddComponent<SettingsPopup>();
    Image& panel = UiFactory::Panel(root, "SettingsPanel", {0.5f, 0.5f}, PANEL_SIZE, {}, UiPalette::Panel,
                                    UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel must not reach the backdrop
    panel.OutlineWidth = 4.0f;
    panel.OutlineColour = UiPalette::PanelLight;
    Node& body = panel.GetNode();
    UiFactory::Label(body, "SettingsTitle", "Settings", {0.5f, 1.0f}, {600, 110}, {0, -95}, UiPalette::HeadingSize,
                     UiPalette::Text, true);
    popup->CloseButton = &UiFactory::IconButton(body, "SettingsCloseButton", IconId::Close, {1.0f, 1.0f}, CLOSE_SIDE,
                                          {-85, -85}, UiPalette::PanelLight, UiPalette::Text);
    popup->EndRoundButton = &UiFactory::LabelButton(body, "EndRoundButton", "End Run", {0.5f, 0.5f}, BUTTON_SIZE, {0, -20},
                                         UiPalette::Danger, UiPalette::Text);
    popup->ResumeButton = &UiFactory::LabelButton(body, "ResumeButton", "Resume", {0.5f, 0.0f}, BUTTON_SIZE, {0, 130},
                                            UiPalette::Accent, UiPalette::ButtonText);
}

void SettingsPopup::Awake() {
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseClicked(); });
    if (EndRoundButton) _endRoundClicked = EndRoundButton->OnClick.Subscribe([this] { OnEndRoundButtonClicked(); });
    if (ResumeButton) _resumeClicked = ResumeButton->OnClick.Subscribe([this] { OnCloseClicked(); });
}

void SettingsPopup::Init(std::function<void()> onComplete) { Callback = std::move(onComplete); }

// The event belongs to the class, so listeners can subscribe before a dialog exists and need no
// instance.
void SettingsPopup::OnEndRoundButtonClicked() { EndRoundButtonClicked.Raise(); }

void SettingsPopup::OnCloseClicked() { Close(); }

}  // namespace ringfort
