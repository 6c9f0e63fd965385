#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/widgets/Popup.h"

namespace ringfort {

class Button;
class Node;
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

    /// Builds the popup's nodes into root (the "ResumePopup" template).
    static void Build(Node& root);

    /// Uses this in place of the registry's user controller (tests, tools).
    void SetSources(UserController* userController);

    /// Clears the in-run flag and shows the saved run's level.
    void Init(std::function<void()> onComplete) override;
    /// Opens the battle on the saved run.
    void OnResumeButtonClicked();
    /// Drops the offer and counts the saved run as abandoned; the next play starts a new run.
    void OnCloseButtonClicked();

    void Awake() override;

private:
    void TakeControllers();

    UserController* _userController = nullptr;
    bool _hasSources = false;
    Subscription _resumeClicked;
    Subscription _closeClicked;
};

}  // namespace ringfort
