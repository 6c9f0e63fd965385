/*
 * Lays out the battle's settings dialog and connects its buttons to the device settings, the user
 * and the chat link. BuildTemplate makes the nodes and stores pointers to them, Awake subscribes
 * to the buttons, and Init takes the resume action and fills the switch labels, which are built
 * empty. The switches hold no state of their own: a press changes the settings or the user, then
 * RefreshTexts reads everything back. The resume action travels in Callback, either to Close or on
 * to the rating popup.
 */
#include "game/screens/settings/SettingsPopup.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/profile/Settings.h"
#include "game/systems/profile/SettingsController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr float PANEL_WIDTH = 860.0f;
constexpr Vec2 BUTTON_SIZE{620.0f, 130.0f};
constexpr float CLOSE_SIDE = 110.0f;
// The switches stack under the title, the run's two buttons along the bottom.
constexpr float FIRST_SWITCH_Y = -230.0f;
// Rows run down from the panel's top edge: the switches at y = -230, -390 and -550, the rating and
// chat row at -710.
constexpr float SWITCH_STEP = 160.0f;

// Finds the label by the button's name with "Text" added, so it depends on UiFactory naming the
// text node that way. The label stays empty until RefreshTexts writes the state into it.
Button& Switch(Node& body, const std::string& name, int row, Text*& label) {
    Button& button = UiFactory::LabelButton(body, name, "", TOP, BUTTON_SIZE,
                                            {0.0f, FIRST_SWITCH_Y - SWITCH_STEP * static_cast<float>(row)},
                                            UiPalette::PanelLight, UiPalette::Text);
    label = button.GetNode().FindDescendant(name + "Text")->GetComponent<Text>();
    return button;
}

// The wording needs only the label, while the colours change only when there is a button too. Off
// swaps both the background and the text colour, so the state can be told without reading.
void ShowSwitch(Button* button, Text* label, const char* on, const char* off, bool isOn) {
    if (label) label->SetText(isOn ? on : off);
    if (!button) return;
    if (auto* image = button->GetNode().GetComponent<Image>())
        image->Colour = isOn ? UiPalette::PanelLight : UiPalette::Background;
    if (label) label->Colour = isOn ? UiPalette::Text : UiPalette::TextMuted;
}

}  // namespace

void SettingsPopup::BuildTemplate(Node& root, SettingsController* settings, UserController* users) {
    auto* popup = root.AddComponent<SettingsPopup>();
    popup->_settingsController = settings;
    popup->_userController = users;
    Vec2 size{PANEL_WIDTH, popup->ContentHeightDefault};
    root.AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, size);
    root.AddComponent<CanvasGroup>();
    Image& panel =
        UiFactory::Panel(root, "SettingsPanel", {0.5f, 0.5f}, size, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel must not reach the backdrop
    panel.OutlineWidth = 4.0f;
    panel.OutlineColour = UiPalette::PanelLight;
    Node& body = panel.GetNode();
    popup->ContentRectTransform = body.GetComponent<RectTransform>();
    UiFactory::Label(body, "SettingsTitle", "Settings", TOP, {600, 110}, {0, -95}, UiPalette::HeadingSize,
                     UiPalette::Text, true);
    popup->CloseButton = &UiFactory::IconButton(body, "SettingsCloseButton", IconId::Close, {1.0f, 1.0f}, CLOSE_SIDE,
                                                {-85, -85}, UiPalette::PanelLight, UiPalette::Text);
    popup->SoundButton = &Switch(body, "SoundButton", 0, popup->SoundText);
    popup->VibrationButton = &Switch(body, "VibrationButton", 1, popup->VibrationText);
    popup->FxButton = &Switch(body, "FxButton", 2, popup->FxText);
    // Rating and chat share the row under the switches.
    Vec2 half{BUTTON_SIZE.x / 2.0f - 10.0f, BUTTON_SIZE.y};
    // Row 3, just below the three switches. Each half is 620 / 2 - 10 = 300 wide with its centre
    // 620 / 4 + 5 = 160 from the middle, which leaves a gap of 20 and lines the outer edges up
    // with the switches at 310.
    float linksY = FIRST_SWITCH_Y - SWITCH_STEP * 3.0f;
    popup->RateButton =
        &UiFactory::LabelButton(body, "RateUsButton", "Rate Us", TOP, half, {-BUTTON_SIZE.x / 4.0f - 5.0f, linksY},
                                UiPalette::PanelLight, UiPalette::Text);
    popup->ChatButton =
        &UiFactory::LabelButton(body, "ChatButton", "Chat", TOP, half, {BUTTON_SIZE.x / 4.0f + 5.0f, linksY},
                                UiPalette::PanelLight, UiPalette::Text);
    popup->EndRoundButton = &UiFactory::LabelButton(body, "EndRoundButton", "End Run", {0.5f, 0.0f}, BUTTON_SIZE,
                                                    {0, 250}, UiPalette::Danger, UiPalette::Text);
    // Kept because the first press on this button rewrites its label to ask for confirmation.
    popup->EndRoundText = popup->EndRoundButton->GetNode().FindDescendant("EndRoundButtonText")->GetComponent<Text>();
    popup->ResumeButton = &UiFactory::LabelButton(body, "ResumeButton", "Resume", {0.5f, 0.0f}, BUTTON_SIZE, {0, 100},
                                                  UiPalette::Accent, UiPalette::ButtonText);
}

// The handlers capture this, so their subscriptions are held in members of the same popup. The
// close and resume buttons share one handler, as both leave the dialog with the resume action.
void SettingsPopup::Awake() {
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseClicked(); });
    if (SoundButton) _soundClicked = SoundButton->OnClick.Subscribe([this] { ToggleMusic(); });
    if (VibrationButton) _vibrationClicked = VibrationButton->OnClick.Subscribe([this] { ToggleVibration(); });
    if (FxButton) _fxClicked = FxButton->OnClick.Subscribe([this] { OnFxButtonClicked(); });
    if (EndRoundButton) _endRoundClicked = EndRoundButton->OnClick.Subscribe([this] { OnEndRoundButtonClicked(); });
    if (ResumeButton) _resumeClicked = ResumeButton->OnClick.Subscribe([this] { OnCloseClicked(); });
    if (RateButton) _rateClicked = RateButton->OnClick.Subscribe([this] { OpenRateUs(); });
    if (ChatButton) _chatClicked = ChatButton->OnClick.Subscribe([this] { OnDiscordButtonClicked(); });
}

// The chat link has no clock of its own here; this passes it the frame time so that its wait can
// run out.
void SettingsPopup::Update() { _chatLink.Tick(Time::DeltaTime()); }

void SettingsPopup::OnApplicationPause(bool paused) {
    // Going to the background is what happens when the chat app takes the link, so the pending
    // wait is dropped.
    if (paused) _chatLink.Stop();
}

void SettingsPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb("SettingsPopup Opened");
    Callback = std::move(onComplete);
    // Only the height is reset; the width set by BuildTemplate stays.
    if (ContentRectTransform) ContentRectTransform->SizeDelta.y = ContentHeightDefault;
    RefreshTexts();
}

// Sound and vibration are stored as muted flags and are inverted here, while the effects flag is
// stored as enabled. With no controller or no user, the switch shows ON.
void SettingsPopup::RefreshTexts() {
    bool soundOn = !_settingsController || !_settingsController->GetSettings().IsSoundMuted;
    bool vibrationOn = !_settingsController || !_settingsController->IsVibrateMuted();
    User* user = _userController ? _userController->GetUser() : nullptr;
    bool fxOn = !user || user->IsFXEnabled;
    ShowSwitch(SoundButton, SoundText, "Sound ON", "Sound OFF", soundOn);
    ShowSwitch(VibrationButton, VibrationText, "Vibration ON", "Vibration OFF", vibrationOn);
    ShowSwitch(FxButton, FxText, "FX ON", "FX OFF", fxOn);
}

void SettingsPopup::ToggleMusic() {
    // The label is read back from the settings afterwards rather than flipped here, so it shows
    // what the controller really holds.
    if (_settingsController) _settingsController->MuteSound();
    RefreshTexts();
}

void SettingsPopup::ToggleVibration() {
    if (_settingsController) _settingsController->ToggleVibrate();
    RefreshTexts();
}

void SettingsPopup::OnFxButtonClicked() {
    // Flipped before SettingsChanged is raised, so listeners that read the user see the new value.
    // The event is raised even when there is no user to change.
    if (User* user = _userController ? _userController->GetUser() : nullptr) user->IsFXEnabled = !user->IsFXEnabled;
    RefreshTexts();
    SettingsChanged.Raise();
}

void SettingsPopup::OpenRateUs() {
    // The battle stays paused under the rating popup: the resume action goes with it.
    if (PopupController* controller = Controller()) controller->ShowRateUsPopup(Callback);
}

void SettingsPopup::OnDiscordButtonClicked() { _chatLink.Open(); }

// The flag tells the two presses apart: the first sets it, changes the label and returns, the next
// goes straight to the event. Ending the run is left to the event's listeners; nothing here closes
// the dialog.
void SettingsPopup::OnEndRoundButtonClicked() {
    // A run is lost with one press: the first one only asks.
    if (!_endRunConfirming) {
        _endRunConfirming = true;
        if (EndRoundText) EndRoundText->SetText("Tap Again to End Run");
        return;
    }
    EndRoundButtonClicked.Raise();
}

void SettingsPopup::OnCloseClicked() { Close(); }

}  // namespace ringfort
