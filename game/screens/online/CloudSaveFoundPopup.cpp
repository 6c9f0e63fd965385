/*
 * Lets the player choose between this device's profile and the cloud copy carried in
 * SyncResponseDTO, which must be filled before Init. Using the cloud copy replaces the local
 * profile, saves it and opens the gameplay scene. Keeping the local one first opens a confirmation
 * panel; its button asks the server to erase the cloud save, and a good answer leads to an
 * immediate upload of the local profile. Both routes close the popup on success, while a reported
 * error leaves it open.
 */
#include "game/screens/online/CloudSaveFoundPopup.h"

#include "engine/core/ComponentHandle.h"
#include "engine/core/Node.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/AnalyticsController.h"
#include "game/systems/online/FunctionsController.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/scenes/SceneNames.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "services/AccountService.h"
#include "services/RemoteFunctions.h"

#include <algorithm>
#include <optional>

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 SIZE{900.0f, 860.0f};

// With the columns centred at -210 and 210, two buttons of this width span -390 to -30 and 30 to
// 390, well inside the 900-wide panel.
constexpr Vec2 ACTION{360.0f, 120.0f};

// Only the first tier's best wave is compared; a profile with no waves yet shows 0.
std::string WaveText(const User& user) {
    return "Highest Wave: " + std::to_string(user.HighestWaves.empty() ? 0 : user.HighestWaves[0]);
}

std::string GemText(const User& user) { return "<sprite=0> " + std::to_string(user.Gem); }

// The profile carried by a cloud answer's bytes; nullopt when they are not a readable profile.
std::optional<User> CloudProfile(const std::string& userData) {
    // Read into a separate User, so previewing the cloud copy never touches the live profile.
    User cloud;
    auto parsed = Json::Parse(userData, "cloud profile");
    if (!parsed.Ok || !cloud.ReadJson(parsed.Value)) return std::nullopt;
    return cloud;
}

}  // namespace

// Remote and Functions are kept apart on purpose: the first carries the erase call, the second
// uploads the profile afterwards. The button names given here are the ones Awake looks up, so
// change them in both places.
void CloudSaveFoundPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<CloudSaveFoundPopup>();
    popup->_functions = context.Remote;
    popup->_userController = context.Users;
    popup->_accounts = context.Accounts;
    popup->_uploads = context.Functions;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::PopupPanel(root, "CloudSaveFoundPanel", SIZE, "Cloud Save Found");
    Node& body = panel.GetNode();
    UiFactory::Label(body, "CloudSaveFoundMessage",
                     "Another save of this account is in the cloud. Which one do you keep?", TOP, {780, 130}, {0, -230},
                     UiPalette::BodySize, UiPalette::Text);
    // One column per save: where it is, its best wave and its gems, and the button that keeps it.
    UiFactory::Label(body, "LocalTitle", "This Device", TOP, {400, 80}, {-210, -360}, UiPalette::BodySize,
                     UiPalette::Text, true);
    UiFactory::Label(body, "CloudTitle", "Cloud", TOP, {400, 80}, {210, -360}, UiPalette::BodySize, UiPalette::Text,
                     true);
    popup->LocalText = &UiFactory::Label(body, "LocalText", "", TOP, {400, 70}, {-210, -440}, UiPalette::SmallSize,
                                         UiPalette::TextMuted, true);
    popup->CloudText = &UiFactory::Label(body, "CloudText", "", TOP, {400, 70}, {210, -440}, UiPalette::SmallSize,
                                         UiPalette::TextMuted, true);
    popup->LocalGemText = &UiFactory::Label(body, "LocalGemText", "", TOP, {400, 70}, {-210, -510},
                                            UiPalette::SmallSize, UiPalette::Gem, true);
    popup->CloudGemText = &UiFactory::Label(body, "CloudGemText", "", TOP, {400, 70}, {210, -510}, UiPalette::SmallSize,
                                            UiPalette::Gem, true);
    // The gem texts begin with sprite 0, which picks its icon from this set.
    popup->LocalGemText->IconSet = {IconId::Gem};
    popup->CloudGemText->IconSet = {IconId::Gem};
    UiFactory::LabelButton(body, "UseLocalButton", "Keep", TOP, ACTION, {-210, -630}, UiPalette::PanelLight,
                           UiPalette::Text);
    UiFactory::LabelButton(body, "UseCloudButton", "Use", TOP, ACTION, {210, -630}, UiPalette::Accent,
                           UiPalette::ButtonText);
    // As large as the popup and added after the two columns, so it covers them while it is open.
    Image& confirm =
        UiFactory::Panel(body, "OverridePanel", {0.5f, 0.5f}, SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    // Stops taps from reaching the Keep and Use buttons underneath.
    confirm.RaycastTarget = true;
    popup->OverridePanel = &confirm.GetNode();
    UiFactory::Label(confirm.GetNode(), "OverrideQuestion", "Erase the cloud save and keep this device's progress?",
                     TOP, {780, 140}, {0, -220}, UiPalette::BodySize, UiPalette::Text);
    UiFactory::LabelButton(confirm.GetNode(), "OverrideCloudSaveButton", "Erase Cloud", TOP, {520, 120}, {0, -430},
                           UiPalette::Danger, UiPalette::Text);
    UiFactory::LabelButton(confirm.GetNode(), "CloseOverrideButton", "Back", TOP, {520, 120}, {0, -580},
                           UiPalette::PanelLight, UiPalette::Text);
    // Created after the confirmation panel so that it shows on top of it, because an erase error
    // appears while that panel is still open.
    popup->ErrorText = &UiFactory::Label(body, "ErrorText", "", {0.5f, 0.0f}, {800, 70}, {0, 80}, UiPalette::SmallSize,
                                         UiPalette::Danger, true);
    // Shares its spot with the error text; the erase handlers hide one before they show the other.
    Image& spinner = UiFactory::Panel(body, "Loading", {0.5f, 0.0f}, {70, 70}, {0, 80}, UiPalette::Gem, 0.0f);
    spinner.Icon = IconId::Clock;
    popup->Loading = &spinner.GetNode();
}

// Ties the handlers to the template's buttons by name.
void CloudSaveFoundPopup::Awake() {
    OnButtonClick("UseCloudButton", [this] { OnUseCloudButtonClicked(); });
    OnButtonClick("UseLocalButton", [this] { OnUseLocalButtonClicked(); });
    OnButtonClick("OverrideCloudSaveButton", [this] { OnOverrideCloudSaveClicked(); });
    OnButtonClick("CloseOverrideButton", [this] { OnCloseOverrideButtonClicked(); });
}

// An unreadable copy is shown with the wave of a newly made User instead of failing.
std::string CloudSaveFoundPopup::HighestWaveText(const std::string& userData) {
    return WaveText(CloudProfile(userData).value_or(User()));
}

void CloudSaveFoundPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    const User* local = _userController ? _userController->GetUser() : nullptr;
    if (LocalText) LocalText->SetText(local ? WaveText(*local) : "Highest Wave: 0");
    if (CloudText) CloudText->SetText(HighestWaveText(SyncResponseDTO.userData));
    // Parsed again for the gems, because HighestWaveText returns only text. An unreadable copy
    // leaves the gem line blank rather than claiming a number.
    auto cloud = CloudProfile(SyncResponseDTO.userData);
    if (LocalGemText) LocalGemText->SetText(local ? GemText(*local) : "");
    if (CloudGemText) CloudGemText->SetText(cloud ? GemText(*cloud) : "");
    // The template leaves the confirmation, error and spinner active, so they have to be hidden
    // before the popup is used.
    if (OverridePanel) OverridePanel->SetActive(false);
    if (ErrorText) ErrorText->GetNode().SetActive(false);
    if (Loading) Loading->SetActive(false);
}

void CloudSaveFoundPopup::OnUseCloudButtonClicked() {
    // The pointer is taken before SetUserData and written through after it, so SetUserData must
    // fill the same User object rather than replace it.
    User* user = _userController ? _userController->GetUser() : nullptr;
    // A copy that cannot be read leaves this device's profile exactly as it was.
    if (!user || !_userController->SetUserData(SyncResponseDTO.userData)) return ShowError(UNREADABLE_CLOUD_SAVE);
    // The copy carries the version it had before the cloud stored it; the cloud's version is
    // what the next upload must pass, or it would be refused as another conflict.
    user->SyncVersion = User::NextCount(std::max(0, SyncResponseDTO.syncVersion));
    user->LastSyncedTime = Util::GetUTCNow();
    // Saved only now, so that the corrected version and sync time are stored together with the
    // copied profile.
    _userController->SaveUser();
    if (_scenes) _scenes->OpenScene(SceneNames::GAMEPLAY_SCENE, SceneTransition::Black);
    Close();
}

void CloudSaveFoundPopup::OnUseLocalButtonClicked() {
    // Nothing is sent yet; the erase request leaves only from the confirmation's own button.
    if (OverridePanel) OverridePanel->SetActive(true);
}

void CloudSaveFoundPopup::OnCloseOverrideButtonClicked() {
    if (OverridePanel) OverridePanel->SetActive(false);
}

void CloudSaveFoundPopup::OnOverrideCloudSaveClicked() {
    if (ErrorText) ErrorText->GetNode().SetActive(false);
    if (Loading) Loading->SetActive(true);
    const User* user = _userController ? _userController->GetUser() : nullptr;
    // The account is tested here because its UserId is read for the request below.
    if (!_functions || !user || !AnalyticsController::IsFirebaseUserLoggedIn || !_accounts || !_accounts->CurrentUser())
        return;
    // Asks the server to override its copy, with a version that is the next one after the local
    // count. userData is the four-letter string "null", not a JSON null, and carries no profile;
    // the real one follows with the upload after the answer.
    nlohmann::json data{{"syncVersion", User::NextCount(user->SyncVersion)},
                        {"userId", _accounts->CurrentUser()->UserId},
                        {"isOverride", true},
                        {"userData", "null"}};
    // The answer comes back through a callback that uses this popup, so it is wrapped in a guard
    // made from the popup's handle.
    _functions->Call("syncData", data, ComponentHandle(*this).Guard([this](bool ok, const std::string& result) {
        OnOverrideAnswer(ok, result);
    }));
}

void CloudSaveFoundPopup::OnOverrideAnswer(bool ok, const std::string& result) {
    if (Loading) Loading->SetActive(false);
    // A failed call is not parsed at all. That, an unreadable answer and any response code other
    // than 200 end in the same message, with the local profile unchanged and the popup open for
    // another try.
    auto answer = ok ? ReadFunctionsResponse<ringfort::SyncResponseDTO>(result) : std::nullopt;
    if (!answer || answer->responseCode != 200) return ShowError("Erase error!");
    if (User* user = _userController ? _userController->GetUser() : nullptr) {
        // Must happen before UploadNow, since the next upload has to pass the cloud's version. A
        // negative version counts as 0 before NextCount is applied.
        user->SyncVersion = User::NextCount(std::max(0, answer->syncVersion));
        user->LastSyncedTime = Util::GetUTCNow();
    }
    // The cloud is empty now: store this device's profile there at once rather than at the
    // next upload, which may be a minute or a launch away.
    if (_uploads) _uploads->UploadNow();
    Close();
}

// The error node starts hidden, so setting the text alone would show nothing.
void CloudSaveFoundPopup::ShowError(const std::string& message) {
    if (!ErrorText) return;
    ErrorText->SetText(message);
    ErrorText->GetNode().SetActive(true);
}

}  // namespace ringfort
