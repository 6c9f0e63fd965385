#pragma once

#include "engine/core/Subscription.h"
#include "game/rules/records/WorkshopUpgradeData.h"
#include "game/screens/widgets/Popup.h"

#include <functional>
#include <string>

namespace ringfort {

class Button;
class Node;
class PopupController;
class PWPopupController;
class Text;
class UserController;

/// Tells what an upgrade does: its title, description, current level and highest level. The
/// current level is the run's while a battle is being played, otherwise the permanent one.
class WorkshopInformationPopup : public Popup {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE_NAME = "WorkshopInformationPopup";
    /// The crash reporter's log line written when the popup opens.
    static constexpr const char* OPENED_BREADCRUMB = "WorkshopInformationPopup Opened";

    /// The upgrade shown (written by the opener before Init).
    WorkshopUpgradeData Data;

    /// The upgrade's title.
    Text* TitleText = nullptr;
    /// The upgrade's description as stored.
    Text* DescriptionText = nullptr;
    /// "Level " and the current level.
    Text* LevelText = nullptr;
    /// "Max Level " and the highest level.
    Text* MaxLevelText = nullptr;
    /// Closes the popup.
    Button* CloseButton = nullptr;

    /// Builds the popup's nodes into root (the template).
    static void Build(Node& root);
    /// Registers the template with a popup controller unless it has one already.
    static void Register(PopupController& controller);
    /// Opens the popup about an upgrade, reading the permanent level from the profile of users,
    /// through the popup controller (registering the template first); what the workshop lines and
    /// the in-run lines call.
    static void Open(PWPopupController& controller, const WorkshopUpgradeData& data, UserController* users,
                     std::function<void()> onComplete = {});

    /// The profile to read the permanent level from (Open writes it before Init).
    void SetUserController(UserController* userController) { _userController = userController; }
    /// The level shown: the run's in a battle being played, else the permanent one.
    int CurrentLevel() const;

    /// Binds the close button.
    void Awake() override;
    /// Leaves the crash reporter's breadcrumb, stores the callback and fills the texts from Data.
    void Init(std::function<void()> onComplete) override;
    /// Closes through the popup controller and runs the callback.
    void OnCloseButtonClicked();

private:
    int PermanentLevel() const;

    UserController* _userController = nullptr;
    Subscription _closeClicked;
};

}  // namespace ringfort
