#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/economy/WorkshopUpgradeGroupData.h"
#include "game/progression/WorkshopAnalytics.h"

#include <string>
#include <vector>

namespace ringfort {

class AnalyticsSender;
class EconomyController;
class GameResources;
class MenuSceneController;
class Node;
class PWPopupController;
class RectTransform;
class ScrollView;
class UserController;
class WorkshopTabBar;

/// The menu's workshop page: one scrolling list per category of the unlocked groups, as unit
/// blocks or permanent upgrade lines, ending with the offer to unlock the category's next group.
class WorkshopPageUI : public Component {
public:
    /// One list per workshop category.
    static constexpr int PAGE_COUNT = 4;
    /// Asset-name prefix of a unit's group; the unit id follows it.
    static constexpr const char* CHARACTER_GROUP_PREFIX = "Character";

    /// The scrolling area of each category.
    std::vector<ScrollView*> ScrollRects;
    /// The content area of each category.
    std::vector<RectTransform*> Contents;
    /// The category tabs.
    WorkshopTabBar* TabBar = nullptr;
    /// The category shown.
    WorkshopCategory SelectedCategory = WorkshopCategory::Characters;

    /// Makes the page's tabs and lists filling parent.
    static WorkshopPageUI& Build(Node& parent);

    /// Takes the menu's economy, fills every category and selects the first tab without sound.
    void Init(MenuSceneController& menuSceneController);
    /// Uses these in place of the registry's and the menu's (headless scenes, tools).
    void SetSources(const GameResources* resources, UserController* userController, EconomyController* economyController,
                    PWPopupController* popupController = nullptr);
    /// Sends the workshop's analytics events to this sender (tests, tools).
    void SetAnalyticsSender(AnalyticsSender* sender) { _analytics.SetSender(sender); }
    /// Empties a category's list and fills it again from the profile.
    void LoadPage(WorkshopCategory category);

    /// Takes the registry's data and profile unless set; listens to the tabs, unlocks and purchases.
    void Awake() override;
    /// Drops the subscriptions.
    void OnDestroy() override;

private:
    void OnTabBarSelected(WorkshopCategory category);
    void ClearContent(RectTransform& content);
    void AddGroup(Node& content, const WorkshopUpgradeGroupData& group, ScrollView* scrollRect);
    void AddUnitBlock(Node& content, int unitId, ScrollView* scrollRect);
    void AddOffer(Node& content, const WorkshopUpgradeGroupData& group, WorkshopCategory category);
    int PermanentLevel(const WorkshopUpgradeData& data) const;

    const GameResources* _gameResources = nullptr;
    UserController* _userController = nullptr;
    EconomyController* _economyController = nullptr;
    PWPopupController* _popupController = nullptr;
    WorkshopAnalytics _analytics;
    Subscription _tabSelected;
    Subscription _groupUnlocked;
    Subscription _upgraded;
};

}  // namespace ringfort
