#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace ringfort {

class Button;
class MenuSceneController;
class UserController;
class ByteBrewController;

/// The battle page of the menu, with the play button.
class MainPageUI : public Component {
public:
    /// The "Run" event's status for a started run.
    static constexpr int RUN_STATUS_STARTED = 0;

    /// The play button of the page.
    Button* PlayButton = nullptr;

    void Awake() override;
    /// Called by the menu scene controller when the menu starts.
    void Init(MenuSceneController& menuSceneController);
    /// Starts a new run: counts it, reports it and opens the battle.
    void OnPlayButtonClicked();

private:
    MenuSceneController* _menuSceneController = nullptr;
    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    Subscription _playClicked;
};

}  // namespace ringfort
