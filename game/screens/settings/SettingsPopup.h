#pragma once

#include "engine/core/Hook.h"
#include "game/screens/settings/ChatLink.h"
#include "game/screens/widgets/Popup.h"
#include "game/systems/battle/BattleSettingsEvents.h"

#include <functional>

namespace ringfort {

class Button;
class Node;
class RectTransform;
class SettingsController;
class Text;
class UserController;

/// The battle's settings dialog: sound, vibration and effects switches, rating and the community
/// chat, the end of the run, and closing, which lets the battle resume.
class SettingsPopup : public Popup {
public:
    /// Raised when the player chose to end the run (declared with the spawner, which hears it;
    /// each thread's own, like the hook itself).
    static inline thread_local Hook<>& EndRoundButtonClicked = BattleSettingsEvents::EndRoundButtonClicked;
    /// Raised when the effects switch changed.
    static inline thread_local Hook<> SettingsChanged;

    /// The body's height when opened.
    float ContentHeightDefault = 1180.0f;

    RectTransform* ContentRectTransform = nullptr;
    Button* CloseButton = nullptr;
    Button* SoundButton = nullptr;
    Button* VibrationButton = nullptr;
    Button* FxButton = nullptr;
    Button* EndRoundButton = nullptr;
    Button* ResumeButton = nullptr;
    Button* RateButton = nullptr;
    Button* ChatButton = nullptr;
    Text* SoundText = nullptr;
    Text* VibrationText = nullptr;
    Text* FxText = nullptr;
    Text* EndRoundText = nullptr;

    /// Builds the dialog into a popup root: the panel, its title, the switches and the buttons,
    /// over the device settings and the profile.
    static void BuildTemplate(Node& root, SettingsController* settings, UserController* users);

    /// Keeps the opener's resume action and shows the switches as they stand.
    void Init(std::function<void()> onComplete) override;
    /// Mutes or unmutes the sound.
    void ToggleMusic();
    /// Switches vibration off or on.
    void ToggleVibration();
    /// Switches the effects off or on and raises SettingsChanged.
    void OnFxButtonClicked();
    /// Opens the rating popup in place of this one; closing it resumes the battle.
    void OpenRateUs();
    /// Opens the community chat: the app link, then the web link if the app did not take it.
    void OnDiscordButtonClicked();
    /// The first press asks to confirm; the second raises EndRoundButtonClicked.
    void OnEndRoundButtonClicked();
    bool IsEndRunConfirming() const { return _endRunConfirming; }
    /// Closes the dialog with the resume action.
    void OnCloseClicked();

    /// Binds the buttons.
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void RefreshTexts();

    SettingsController* _settingsController = nullptr;
    UserController* _userController = nullptr;
    Subscription _closeClicked;
    Subscription _soundClicked;
    Subscription _vibrationClicked;
    Subscription _fxClicked;
    Subscription _endRoundClicked;
    Subscription _resumeClicked;
    Subscription _rateClicked;
    Subscription _chatClicked;
    ChatLink _chatLink;
    bool _endRunConfirming = false;
};

}  // namespace ringfort
