#pragma once

#include "engine/core/Hook.h"
#include "game/ui/Popup.h"

#include <functional>

namespace ringfort {

class Button;
class Node;

/// The battle's settings dialog: ends the run on request, or closes and lets the battle resume.
class SettingsPopup : public Popup {
public:
    /// Raised when the player chose to end the run.
    static inline Hook<> EndRoundButtonClicked;

    Button* CloseButton = nullptr;
    Button* EndRoundButton = nullptr;
    Button* ResumeButton = nullptr;

    /// Builds the dialog into a popup root: the panel, its title, the end-run and close buttons.
    static void BuildTemplate(Node& root);

    /// Keeps the opener's resume action.
    void Init(std::function<void()> onComplete) override;
    /// Raises EndRoundButtonClicked.
    void OnEndRoundButtonClicked();
    /// Closes the dialog with the resume action.
    void OnCloseClicked();

    /// Binds the buttons.
    void Awake() override;

private:
    Subscription _closeClicked;
    Subscription _endRoundClicked;
    Subscription _resumeClicked;
};

}  // namespace ringfort
