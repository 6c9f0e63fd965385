#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"

namespace ringfort {

class Button;
struct GameContext;
class Node;
class PWPopupController;
class Text;
class UserController;

/// The menu's top bar: the player's crowns and gems, the shown page's title and the settings
/// button.
class MenuTopBar : public Component {
public:
    /// The crowns.
    Text* CrownText = nullptr;
    /// The gems.
    Text* GemText = nullptr;
    /// The title of the page shown.
    Text* PageTitleText = nullptr;
    /// Opens the menu settings.
    Button* SettingsButton = nullptr;

    /// Height of the bar in canvas units.
    static constexpr float BAR_HEIGHT = 270.0f;

    /// Makes the bar across the top of parent.
    static MenuTopBar& Build(Node& parent, const GameContext& context);

    void Awake() override;
    void Start() override;

    /// Opens the menu settings popup.
    void OnSettingsButtonClicked();
    /// Shows the crowns in the short notation.
    void SetCrown(const BigNumber& crowns);
    /// Shows the gems.
    void SetGem(int gems);

private:
    void OnTabBarSelected(int index);
    void RefreshCurrencies();

    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    Subscription _crownChanged;
    Subscription _notationChanged;  // numbers are written again in the new notation
    Subscription _gemChanged;
    Subscription _tabSelected;
    Subscription _settingsClicked;
};

}  // namespace ringfort
