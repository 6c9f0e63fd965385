#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "game/rules/battle/GameState.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"

#include <array>
#include <string>
#include <vector>

namespace ringfort {
class EconomyController;
struct GameContext;
class GameResources;
class PWPopupController;

class GameController;
class GameTabBarUI;
class BuyAmountSelectorUI;
class Image;
class Node;
class RectTransform;
class RunController;
class ScrollView;
class Text;
class UserController;

/// The battle screen's four in-run upgrade pages, one per workshop category, behind their own
/// tab bar: the unlocked groups of each category as unit blocks or upgrade lines.
class UpgradePagesUI : public Component {
public:
    /// One page per workshop category.
    static constexpr int PAGE_COUNT = 4;
    /// Height of the pages' panel in the reference canvas (the bottom of the screen).
    static constexpr float HEIGHT = 672.0f;
    /// Asset-name prefix of a unit's group; the unit id follows it.
    static constexpr const char* CHARACTER_GROUP_PREFIX = "Character";

    /// The scrolling area of each page.
    std::vector<ScrollView*> ScrollRects;
    /// The content area of each page.
    std::vector<RectTransform*> Contents;
    /// The chosen page's title.
    Text* PageTitle = nullptr;
    /// Behind the title, tinted per page.
    Image* TitleImage = nullptr;
    /// Tint of the title image by page index.
    std::array<Color, PAGE_COUNT> PageColors{};
    /// The pages' tab bar.
    GameTabBarUI* TabBar = nullptr;
    /// How many levels a tap on any line buys.
    BuyAmountSelectorUI* BuyAmountSelector = nullptr;

    /// Makes the panel, its pages and its tab bar across the bottom of the canvas.
    static UpgradePagesUI& Build(Node& canvas, const GameContext& context);

    /// Takes the run and economy controllers of the run driver.
    void Init(GameController& gameController);
    /// Fills every page from the profile's unlocked groups, then selects the first tab.
    void LoadPages();

    /// Listens to the run states and the tab bar.
    void Awake() override;
    /// Drops the subscriptions.
    void OnDestroy() override;

private:
    void OnStateChanged(GameState state);
    void OnTabBarSelected(int index);
    void LoadPage(WorkshopCategory category);
    void ClearContent(RectTransform& content);
    void AddGroup(Node& content, const WorkshopUpgradeGroupData& group, ScrollView* scrollRect);
    void AddUnitBlock(Node& content, int unitId, ScrollView* scrollRect);
    void ApplyBuyAmount();

    RunController* _runController = nullptr;
    ringfort::EconomyController* _economyController = nullptr;
    const ringfort::GameResources* _gameResources = nullptr;
    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    Subscription _stateChanged;
    Subscription _tabSelected;
    Subscription _amountChanged;
};

}  // namespace ringfort
