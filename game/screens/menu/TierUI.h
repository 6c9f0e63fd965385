#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

#include <memory>
#include <string>

namespace ringfort {

class Button;
class EconomyController;
struct GameContext;
class GameResources;
class MenuSceneController;
class Node;
class PWPopupController;
class Text;
class TierPictureView;
class UserController;

/// The main page's tier line: the tier of the next run with its best wave and crown factor,
/// arrows to step between the unlocked tiers, and a tap on the tier that opens the tier browser.
class TierUI : public Component {
public:
    /// "Tier " and the tier; tapping it opens the tier browser.
    Text* TierText = nullptr;
    /// The best wave of the last tier played.
    Text* HighestWaveText = nullptr;
    /// The tier's crown factor.
    Text* CrownMultiplierText = nullptr;
    /// One tier down.
    Button* LeftButton = nullptr;
    /// One tier up.
    Button* RightButton = nullptr;
    /// Opens the tier browser (on the tier text).
    Button* TierButton = nullptr;
    /// The current tier's picture elsewhere on the page (the main page puts it on its arena), or none.
    TierPictureView* Picture = nullptr;

    /// A factor as fixed point with two decimals and a full stop, whatever the device's language.
    static std::string FixedTwoDecimals(float value);

    /// Makes the tier line under parent, its top edge at top (canvas units below parent's top).
    static TierUI& Build(Node& parent, float top, const GameContext& context);

    void Awake() override;

    /// Takes the menu's economy and shows the current tier.
    void Init(MenuSceneController& menuSceneController);
    /// Steps to the tier below.
    void OnLeftButtonClick();
    /// Steps to the tier above.
    void OnRightButtonClick();
    /// Opens the tier browser; the line refreshes when it closes.
    void OnTierButtonClick();
    /// Shows the current tier again.
    void Refresh();

private:
    void ShowPicture(int tier);

    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    EconomyController* _economyController = nullptr;
    const GameResources* _gameResources = nullptr;
    Subscription _leftClicked;
    Subscription _rightClicked;
    Subscription _tierClicked;
};

}  // namespace ringfort
