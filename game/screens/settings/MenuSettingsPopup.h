#pragma once

#include "game/rules/economy/NumberNotation.h"
#include "game/screens/widgets/Popup.h"

#include <string>

namespace ringfort {

struct GameContext;
class Node;
class PWPopupController;
class RectTransform;
class SettingsController;
class Text;
class UserController;

/// The menu's settings: the effects switch, the nickname and cloud-save popups, the community
/// chat link, the usage-data switch, the number notation, the battery saver, save export and
/// import, the daily backups, and closing.
class MenuSettingsPopup : public Popup {
public:
    /// The chat app gets this long to take the app link before the web link opens.
    static constexpr float CHAT_APP_WAIT = 0.15f;
    static constexpr const char* CHAT_APP_LINK_SETTING = "ChatAppLink";
    static constexpr const char* CHAT_WEB_LINK_SETTING = "ChatWebLink";

    Text* FxText = nullptr;
    /// The "Share usage data" switch: off, no analytics sink receives anything.
    Text* ShareUsageDataText = nullptr;
    static constexpr const char* SHARE_USAGE_DATA_TEXT = "Share usage data";
    /// Steps through the number notations; the label shows an example of the one in use.
    Text* NotationText = nullptr;
    /// The battery saver switch.
    Text* BatterySaverText = nullptr;
    Node* BadgeGroup = nullptr;
    RectTransform* ContentRectTransform = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void OnFxButtonClicked();
    void OnSetNicknameClicked();
    void OnCloudSaveButtonClicked();
    void OnDiscordButtonClicked();
    void OnShareUsageDataClicked();
    /// Opens the export popup, which copies the save and writes its file.
    void OnExportSaveClicked();
    void OnImportSaveClicked();
    void OnBackupsClicked();
    void OnNotationClicked();
    void OnBatterySaverClicked();
    /// The notation button's label for a notation ("Numbers: 1.23K", ...).
    static std::string NotationLabel(NumberNotation notation);
    void OnCloseClicked() { Close(); }

    bool IsChatTimerRunning() const { return _chatTimer >= 0.0f; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void RefreshFx();
    void RefreshShareUsageData();
    void RefreshDeviceSettings();

    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    SettingsController* _settingsController = nullptr;
    float _chatTimer = -1.0f;
};

}  // namespace ringfort
