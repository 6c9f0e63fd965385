/*
 * Shows the settings as a column of buttons and carries out their taps. BuildTemplate lays out the
 * rows, Awake connects them by name, and Init refreshes the labels that show a state. A toggle
 * changes the value at its owner (the user, the settings controller or the analytics controller)
 * and then reads it back to rewrite the label, so the popup keeps no copy. Other rows open further
 * popups by name. The chat button runs a short timer, shared by Update and OnApplicationPause,
 * that decides whether the web link is opened as well.
 */
#include "game/screens/settings/MenuSettingsPopup.h"

#include "game/systems/analytics/AnalyticsController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "services/BuildSettings.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 ROW{620.0f, 130.0f};
constexpr float FIRST_ROW_Y = -230.0f;
// Rows are 130 high, which leaves 30 between them. Row 0 is at -230 and row 8 at -230 - 8 * 160 =
// -1510, so another row would also need a taller panel than 1620.
constexpr float ROW_STEP = 160.0f;

// Finds the label by the button's name plus "Text", the name LabelButton is expected to give it,
// and returns it so that the caller can keep it for later updates.
Text* OneLineLabel(Button& button, const std::string& name) {
    auto* text = button.GetNode().FindChild(name + "Text")->GetComponent<Text>();
    text->AutoSize = true;  // one line, like the other rows
    text->Wrap = false;
    return text;
}

Button& Row(Node& body, const std::string& name, const std::string& label, int row) {
    return UiFactory::LabelButton(body, name, label, TOP, ROW, {0.0f, FIRST_ROW_Y - ROW_STEP * static_cast<float>(row)},
                                  UiPalette::PanelLight, UiPalette::Text);
}

// One of two buttons sharing a row: side -1 on the left, 1 on the right.
Button& HalfRow(Node& body, const std::string& name, const std::string& label, int row, float side) {
    constexpr float GAP = 20.0f;
    // Gives (620 - 20) / 2 = 300 per button. The centres are then at -160 and 160, so the pair
    // spans -310 to 310, the same edges as a full row.
    Vec2 size{(ROW.x - GAP) / 2.0f, ROW.y};
    Button& button = UiFactory::LabelButton(
        body, name, label, TOP, size, {side * (size.x + GAP) / 2.0f, FIRST_ROW_Y - ROW_STEP * static_cast<float>(row)},
        UiPalette::PanelLight, UiPalette::Text);
    OneLineLabel(button, name);
    return button;
}

}  // namespace

void MenuSettingsPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<MenuSettingsPopup>();
    popup->_userController = context.Users;
    popup->_popupController = context.Popups;
    popup->_settingsController = context.Settings;
    Image& panel = UiFactory::PopupPanel(root, "MenuSettingsPanel", {860.0f, 1620.0f}, "Settings");
    Node& body = panel.GetNode();
    popup->ContentRectTransform = body.GetComponent<RectTransform>();
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    // The labels given to the state rows here are only starting texts; Init replaces them with the
    // real state.
    Button& fx = Row(body, "FxButton", "FX ON", 0);
    popup->FxText = fx.GetNode().FindChild("FxButtonText")->GetComponent<Text>();
    Row(body, "SetNicknameButton", "Nickname", 1);
    Button& cloud = Row(body, "CloudSaveButton", "Cloud Save", 2);
    // A child of the cloud button, so it stays on that button's corner if the row moves. A radius
    // of 22 on a side of 44 makes it a circle.
    Image& badge =
        UiFactory::Panel(cloud.GetNode(), "BadgeGroup", {1.0f, 1.0f}, {44, 44}, {-10, -10}, UiPalette::Danger, 22.0f);
    popup->BadgeGroup = &badge.GetNode();
    Row(body, "DiscordButton", "Community Chat", 3);
    popup->ShareUsageDataText =
        OneLineLabel(Row(body, "ShareUsageDataButton", SHARE_USAGE_DATA_TEXT, 4), "ShareUsageDataButton");
    popup->NotationText =
        OneLineLabel(Row(body, "NotationButton", NotationLabel(NumberNotation::Short), 5), "NotationButton");
    popup->BatterySaverText =
        OneLineLabel(Row(body, "BatterySaverButton", "Battery Saver: OFF", 6), "BatterySaverButton");
    // Both halves use row 7, so the next full row is 8.
    HalfRow(body, "ExportSaveButton", "Export Save", 7, -1.0f);
    HalfRow(body, "ImportSaveButton", "Import Save", 7, 1.0f);
    Row(body, "BackupsButton", "Backups", 8);
}

// Each label shows a sample number in its own notation, so the player sees the effect without
// leaving the popup.
std::string MenuSettingsPopup::NotationLabel(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::Scientific:
            return "Numbers: 1.23e45";
        case NumberNotation::Engineering:
            return "Numbers: 12.3e45";
        case NumberNotation::Short:
            // Short leaves the switch for the final return, which also answers for a value that
            // matches no case.
            break;
    }
    return "Numbers: 1.23K";
}

// A button renamed in BuildTemplate has to be renamed here too, as the name is the only link
// between them.
void MenuSettingsPopup::Awake() {
    OnButtonClick("FxButton", [this] { OnFxButtonClicked(); });
    OnButtonClick("SetNicknameButton", [this] { OnSetNicknameClicked(); });
    OnButtonClick("CloudSaveButton", [this] { OnCloudSaveButtonClicked(); });
    OnButtonClick("DiscordButton", [this] { OnDiscordButtonClicked(); });
    OnButtonClick("ShareUsageDataButton", [this] { OnShareUsageDataClicked(); });
    OnButtonClick("NotationButton", [this] { OnNotationClicked(); });
    OnButtonClick("BatterySaverButton", [this] { OnBatterySaverClicked(); });
    OnButtonClick("ExportSaveButton", [this] { OnExportSaveClicked(); });
    OnButtonClick("ImportSaveButton", [this] { OnImportSaveClicked(); });
    OnButtonClick("BackupsButton", [this] { OnBackupsClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseClicked(); });
}

// Runs at each opening, so changes made elsewhere since the last one show up in the labels.
void MenuSettingsPopup::Init(std::function<void()> onComplete) {
    if (_popupController) _popupController->LeaveBreadcrumb("MenuSettingsPopup Opened");
    Callback = std::move(onComplete);
    if (BadgeGroup) BadgeGroup->SetActive(true);
    RefreshFx();
    RefreshShareUsageData();
    RefreshDeviceSettings();
}

void MenuSettingsPopup::OnNotationClicked() {
    if (!_settingsController) return;
    // Steps on from the notation currently stored, so repeated taps walk through the choices.
    _settingsController->SetNotation(NextNumberNotation(_settingsController->GetSettings().Notation));
    RefreshDeviceSettings();
}

void MenuSettingsPopup::OnBatterySaverClicked() {
    if (!_settingsController) return;
    _settingsController->SetBatterySaver(!_settingsController->GetSettings().IsBatterySaverOn);
    RefreshDeviceSettings();
}

void MenuSettingsPopup::RefreshDeviceSettings() {
    // Stands in when there is no settings controller. It is a named local so that the reference
    // below stays valid to the end of the method.
    const Settings defaults;
    const Settings& settings = _settingsController ? _settingsController->GetSettings() : defaults;
    if (NotationText) NotationText->SetText(NotationLabel(settings.Notation));
    if (BatterySaverText)
        BatterySaverText->SetText(settings.IsBatterySaverOn ? "Battery Saver: ON" : "Battery Saver: OFF");
}

// The analytics switch is reached through static calls, so unlike the other toggles it needs no
// controller check.
void MenuSettingsPopup::OnShareUsageDataClicked() {
    AnalyticsController::SetUsageDataShared(!AnalyticsController::IsUsageDataShared());
    RefreshShareUsageData();
}

// Asks the analytics controller again instead of trusting the value just set, so the label tells
// what is really in force.
void MenuSettingsPopup::RefreshShareUsageData() {
    if (ShareUsageDataText)
        ShareUsageDataText->SetText(std::string(SHARE_USAGE_DATA_TEXT) +
                                    (AnalyticsController::IsUsageDataShared() ? ": ON" : ": OFF"));
}

void MenuSettingsPopup::RefreshFx() {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    // The test groups as (no user, or effects enabled), so a missing user reads as "FX ON" and is
    // never dereferenced.
    if (FxText) FxText->SetText(!user || user->IsFXEnabled ? "FX ON" : "FX OFF");
}

void MenuSettingsPopup::OnFxButtonClicked() {
    // Without a user nothing is toggled, and the refresh shows "FX ON" again.
    if (User* user = _userController ? _userController->GetUser() : nullptr) user->IsFXEnabled = !user->IsFXEnabled;
    RefreshFx();
}

void MenuSettingsPopup::OnSetNicknameClicked() {
    if (_popupController) _popupController->ShowPopup("NicknamePopup");
}

void MenuSettingsPopup::OnCloudSaveButtonClicked() {
    if (_popupController) _popupController->ShowPopup("CloudSavePopup");
}

// This and the other popup rows do nothing without a popup controller. The name is plain text, so
// a misspelling would not be caught when compiling.
void MenuSettingsPopup::OnExportSaveClicked() {
    if (_popupController) _popupController->ShowPopup("SaveExportPopup");
}

void MenuSettingsPopup::OnImportSaveClicked() {
    if (_popupController) _popupController->ShowPopup("SaveImportPopup");
}

void MenuSettingsPopup::OnBackupsClicked() {
    if (_popupController) _popupController->ShowPopup("BackupsPopup");
}

void MenuSettingsPopup::OnDiscordButtonClicked() {
    // Started before the link is opened, so a pause arriving during that call can still cancel the
    // wait. A second tap starts the wait over.
    _chatTimer = 0.0f;
    LinkOpener::Open(BuildSettings::Main().GetOr(CHAT_APP_LINK_SETTING, ""));
}

// A negative timer means no wait is running. It is set back to negative before the web link opens,
// so one tap opens that page at most once.
void MenuSettingsPopup::Update() {
    if (_chatTimer < 0.0f) return;
    _chatTimer += Time::DeltaTime();
    if (_chatTimer < CHAT_APP_WAIT) return;
    // The chat app did not take over in time: the web page instead.
    _chatTimer = -1.0f;
    LinkOpener::Open(BuildSettings::Main().GetOr(CHAT_WEB_LINK_SETTING, ""));
}

// Going to the background during the wait counts as the chat app having opened, so the web page is
// dropped. Coming back changes nothing.
void MenuSettingsPopup::OnApplicationPause(bool paused) {
    if (paused) _chatTimer = -1.0f;
}

}  // namespace ringfort
