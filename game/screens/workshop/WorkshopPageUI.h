#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"
#include "game/screens/menu/MenuPageSources.h"

#include <string>
#include <vector>

namespace ringfort {

class BuyAmountSelectorUI;
class MenuSceneController;
class Node;
class RectTransform;
class ScrollView;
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
    /// How many levels a tap on any line buys.
    BuyAmountSelectorUI* BuyAmountSelector = nullptr;
    /// The category shown.
    WorkshopCategory SelectedCategory = WorkshopCategory::Characters;

    /// Makes the page's tabs and lists filling parent.
    static WorkshopPageUI& Build(Node& parent, const MenuPageSources& sources);

    /// Takes the menu's economy, fills every category and selects the first tab without sound.
    void Init(MenuSceneController& menuSceneController);
    /// Uses these in place of the ones it was built with; unset members keep theirs.
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// Whether Init has run.
    bool IsInitialized() const { return _initialized; }
    /// Empties a category's list and fills it again from the profile.
    void LoadPage(WorkshopCategory category);

    /// Listens to the tabs, unlocks and purchases.
    void Awake() override;
    /// Runs Init with the loaded menu when the menu has not done so yet.
    void Start() override;
    /// Drops the subscriptions.
    void OnDestroy() override;

private:
    void OnTabBarSelected(WorkshopCategory category);
    void OnWorkshopUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level);
    void ClearContent(RectTransform& content);
    void AddGroup(Node& content, const WorkshopUpgradeGroupData& group, ScrollView* scrollRect);
    void AddUnitBlock(Node& content, int unitId, ScrollView* scrollRect);
    void AddOffer(Node& content, const WorkshopUpgradeGroupData& group, WorkshopCategory category);
    int PermanentLevel(const WorkshopUpgradeData& data) const;
    void ApplyBuyAmount();

    MenuPageSources _sources;
    bool _initialized = false;
    Subscription _tabSelected;
    Subscription _groupUnlocked;
    Subscription _upgraded;
    Subscription _amountChanged;
};

}  // namespace ringfort
