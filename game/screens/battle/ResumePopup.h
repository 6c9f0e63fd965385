#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/widgets/Popup.h"

namespace ringfort {

class Button;
struct GameContext;
class Node;
class SceneLoadingController;
class Text;
class UserController;

/// Offers the saved run of a run that was left unfinished: resume it or drop it.
class ResumePopup : public Popup {
public:
    /// The saved run's level.
    Text* LevelText = nullptr;
    /// Continues the saved run.
    Button* ResumeButton = nullptr;
    /// Drops the offer.
    Button* CloseButton = nullptr;

    /// Builds the popup's nodes into root (the "ResumePopup" template), over the context's
    /// profile and scene loading.
    static void Build(Node& root, const GameContext& context);

    /// Clears the in-run flag and shows the saved run's level.
    void Init(std::function<void()> onComplete) override;
    /// Opens the battle on the saved run.
    void OnResumeButtonClicked();
    /// Drops the offer and counts the saved run as abandoned; the next play starts a new run.
    void OnCloseButtonClicked();

    void Awake() override;

private:
    UserController* _userController = nullptr;
    SceneLoadingController* _scenes = nullptr;
    Subscription _resumeClicked;
    Subscription _closeClicked;
};

}  // namespace ringfort
