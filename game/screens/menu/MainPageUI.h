#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace ringfort {

class Button;
class ByteBrewController;
struct GameContext;
class MenuSceneController;
class Node;
class PWPopupController;
class SceneLoadingController;
class TierUI;
class UserController;

/// The battle page of the menu: the play button, the tier line, the offer to resume a run that
/// was left unfinished (or, when none is offered, the run's place in the history), the
/// statistics button, and the rating prompt once the player has come far.
class MainPageUI : public Component {
public:
    /// The "Run" event's status for a started run.
    static constexpr int RUN_STATUS_STARTED = 0;
    /// Highest tier the developer key T reaches.
    static constexpr int MAX_DEVELOPER_TIER = 13;

    /// Starts a new run.
    Button* PlayButton = nullptr;
    /// The page's own settings button (hidden on the menu).
    Button* SettingsButton = nullptr;
    /// The tier line.
    class TierUI* TierUI = nullptr;

    /// Fills a page node with the battle page's content, working with the context's controllers.
    static MainPageUI& Build(Node& page, const GameContext& context);

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Called by the menu scene controller when the menu starts; initialises the tier line.
    void Init(MenuSceneController& menuSceneController);
    /// Starts a new run: counts it, reports it and opens the battle.
    void OnPlayButtonClicked();

private:
    bool IsSavedRunResumable() const;
    /// Counts a saved run that is over without having ended as abandoned.
    void RecordLeftRun();
    /// Asks for a rating once the best wave passes a threshold not yet asked about.
    void RunRatingCheck();
    void OnDeveloperKeys();

    MenuSceneController* _menuSceneController = nullptr;
    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    PWPopupController* _popupController = nullptr;
    SceneLoadingController* _scenes = nullptr;
    Subscription _playClicked;
};

}  // namespace ringfort
