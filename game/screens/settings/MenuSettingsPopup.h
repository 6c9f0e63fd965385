#pragma once

#include "game/screens/widgets/Popup.h"

namespace ringfort {

class Node;
class PWPopupController;
class RectTransform;
class Text;
class UserController;

/// The menu's settings: the effects switch, the nickname and cloud-save popups, the community
/// chat link, and closing.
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
    Node* BadgeGroup = nullptr;
    RectTransform* ContentRectTransform = nullptr;

    static void BuildTemplate(Node& root);

    void SetSources(UserController* users, PWPopupController* popups);
    void Init(std::function<void()> onComplete) override;
    void OnFxButtonClicked();
    void OnSetNicknameClicked();
    void OnCloudSaveButtonClicked();
    void OnDiscordButtonClicked();
    void OnShareUsageDataClicked();
    void OnCloseClicked() { Close(); }

    bool IsChatTimerRunning() const { return _chatTimer >= 0.0f; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void TakeSources();
    void RefreshFx();
    void RefreshShareUsageData();

    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    float _chatTimer = -1.0f;
};

}  // namespace ringfort
