/*
 * Lays out the workshop page and fills its four category lists from the profile. Build makes the
 * tabs, the amount selector and the empty lists; Init then loads each list and selects the first
 * tab, which comes back through TabBarSelected and hides the other lists. LoadPage clears a list,
 * adds the unlocked groups and the next offer, and hands the lines the chosen amount. Lines and
 * offers change the profile themselves and report through static hooks: an unlock reloads the
 * selected category, a purchase is passed on to analytics.
 */
#include "game/screens/workshop/WorkshopPageUI.h"

#include "engine/core/Node.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/workshop/WorkshopCharacterElementUI.h"
#include "game/screens/workshop/WorkshopTabBar.h"
#include "game/screens/widgets/BuyAmountSelectorUI.h"
#include "game/screens/workshop/WorkshopUnlockGroupUI.h"
#include "game/screens/workshop/WorkshopUpgradeElementUI.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/UiFactory.h"

#include <charconv>
#include <string_view>

namespace ringfort {

namespace {

constexpr float MARGIN = 20.0f;
constexpr float SPACING = 12.0f;

// Treats a list index as the enum's value, so the categories must be numbered from 0 in the same
// order as the lists and tabs.
std::string CategoryName(int page) { return std::string(EnumName(static_cast<WorkshopCategory>(page))); }

// One category: a vertical scroll list under the tab bar.
void BuildList(WorkshopPageUI& page, Node& area, int index) {
    std::string name = "Workshop" + CategoryName(index);
    ScrollView& scroll = UiFactory::VerticalScrollList(area, name + "ScrollView", name + "Content", SPACING,
                                                       {MARGIN, MARGIN, SPACING, MARGIN});
    // Both vectors grow together and in index order, so entry i of each belongs to category i.
    // LoadPage and OnTabBarSelected index them by the category's value.
    page.ScrollRects.push_back(&scroll);
    page.Contents.push_back(scroll.Content);
}

}  // namespace

WorkshopPageUI& WorkshopPageUI::Build(Node& parent, const MenuPageSources& sources) {
    Node* node = parent.CreateChild("WorkshopPageUI");
    node->AddComponent<RectTransform>()->SetStretch();
    auto* page = node->AddComponent<WorkshopPageUI>();
    page->_sources = sources;
    page->TabBar = &WorkshopTabBar::Build(*node, "WorkshopTabBar");
    // The amount to buy sits under the tabs, at the right, above the lists.
    constexpr Vec2 SELECTOR = BuyAmountSelectorUI::SIZE;
    // The selector hangs from the top right corner: its centre lies half its width plus 20 in from
    // the right, and 120 + 20 plus half its height down.
    page->BuyAmountSelector = &BuyAmountSelectorUI::Build(
        *node, "Workshop", {1.0f, 1.0f},
        {-SELECTOR.x / 2.0f - MARGIN, -(WorkshopTabBar::HEIGHT + MARGIN + SELECTOR.y / 2.0f)});
    page->_amountChanged =
        page->BuyAmountSelector->AmountChanged.Subscribe([page](BuyAmount) { page->ApplyBuyAmount(); });
    Node* area = node->CreateChild("WorkshopLists");
    // The top inset is the tab bar's 120, the selector's height and a margin of 20 on either side
    // of it, so the lists start 20 below the selector.
    area->AddComponent<RectTransform>()->SetStretch(0, 0, 0, WorkshopTabBar::HEIGHT + 2.0f * MARGIN + SELECTOR.y);
    for (int i = 0; i < PAGE_COUNT; ++i) BuildList(*page, *area, i);
    return *page;
}

void WorkshopPageUI::Awake() {
    _tabSelected = WorkshopTabBar::TabBarSelected.Subscribe([this](WorkshopCategory c) { OnTabBarSelected(c); });
    _groupUnlocked =
        WorkshopUnlockGroupUI::WorkshopGroupElementUnlocked.Subscribe([this] { LoadPage(SelectedCategory); });
    _upgraded = WorkshopUpgradeElementUI::WorkshopUpgradeElementUpgraded.Subscribe(
        [this](const WorkshopUpgradeData& data, int level) { OnWorkshopUpgradeElementUpgraded(data, level); });
}

void WorkshopPageUI::Start() {
    if (!_initialized && MenuSceneController::Instance) Init(*MenuSceneController::Instance);
}

// These three hooks are static and outlive the page, while their callbacks hold this, so the
// subscriptions have to end with it.
void WorkshopPageUI::OnDestroy() {
    _tabSelected.Reset();
    _groupUnlocked.Reset();
    _upgraded.Reset();
}

// Needs the lists made by Build. The flag is set first, so a later Start does not fill the page a
// second time; an economy already given through the sources wins over the menu's.
void WorkshopPageUI::Init(MenuSceneController& menuSceneController) {
    _initialized = true;
    if (!_sources.Economy) _sources.Economy = menuSceneController.EconomyController;
    SelectedCategory = WorkshopCategory::Characters;
    // The lists are filled up front, so changing tabs later just switches nodes on and off and
    // keeps their content.
    for (int page = 0; page < PAGE_COUNT; ++page) LoadPage(static_cast<WorkshopCategory>(page));
    if (TabBar) TabBar->SelectTabBar(0, false);
}

// Runs once per level, not once per tap: a line that buys five levels at once raises the hook five
// times.
void WorkshopPageUI::OnWorkshopUpgradeElementUpgraded(const WorkshopUpgradeData& data, int level) {
    if (_sources.ByteBrew)
        _sources.ByteBrew->SendWorkshopUpgradeEvent(std::string(EnumName(data.WorkshopUpgrade)), level);
}

void WorkshopPageUI::OnTabBarSelected(WorkshopCategory category) {
    SelectedCategory = category;
    for (int page = 0; page < static_cast<int>(ScrollRects.size()); ++page)
        ScrollRects[page]->GetNode().SetActive(page == static_cast<int>(category));
}

// A category outside the lists is ignored; a negative one becomes a huge index when cast and fails
// the same check. The list is cleared before the profile is looked up, so without resources or a
// user it ends up empty rather than showing old entries.
void WorkshopPageUI::LoadPage(WorkshopCategory category) {
    auto page = static_cast<std::size_t>(category);
    if (page >= Contents.size() || !Contents[page]) return;
    RectTransform& content = *Contents[page];
    ClearContent(content);
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!_sources.Resources || !user) return;
    ScrollView* scrollRect = page < ScrollRects.size() ? ScrollRects[page] : nullptr;
    const auto& unlocked = user->UnlockedWorkshopUpgradeGroups;
    for (const WorkshopUpgradeGroupData* group :
         GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(*_sources.Resources, unlocked, category))
        AddGroup(content.GetNode(), *group, scrollRect);
    // The lookup gives null when it finds no further group to offer, and the list then ends with
    // its last unlocked group.
    if (const WorkshopUpgradeGroupData* offer = GameUtilities::GetNextWorkshopUpgradeGroupCategory(
            unlocked, _sources.Resources->WorkshopUpgradeGroups, category))
        AddOffer(content.GetNode(), *offer, category);
    // Lines made above have not been told the selector's choice yet, so this has to come after the
    // groups are added.
    ApplyBuyAmount();
}

// Searches from the page's own node, so the lines of the hidden categories get the amount too and
// not just those of the list reloaded last.
void WorkshopPageUI::ApplyBuyAmount() {
    if (!BuyAmountSelector) return;
    std::vector<WorkshopUpgradeElementUI*> lines;
    GetNode().GetComponentsInChildren(lines, true);
    for (WorkshopUpgradeElementUI* line : lines) line->SetBuyAmount(BuyAmountSelector->Amount());
}

void WorkshopPageUI::ClearContent(RectTransform& content) {
    // Destruction waits for the end of the frame; inactive, the old elements drop out of the layout now.
    for (const auto& child : content.GetNode().Children()) {
        child->SetActive(false);
        // An unlock reloads the list from inside the offer's own click handler. The delayed
        // destruction lets that handler return while its component still exists.
        child->Destroy();
    }
}

// Falls back to level 0 without a user or an entry. It uses find because indexing the map would
// add an entry to the profile merely by looking.
int WorkshopPageUI::PermanentLevel(const WorkshopUpgradeData& data) const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user) return 0;
    auto entry = user->WorkshopUpgradeDataLevels.find(std::string(EnumName(data.WorkshopUpgrade)));
    return entry == user->WorkshopUpgradeDataLevels.end() ? 0 : entry->second;
}

// The group's Name decides its form. "Character7" leaves "7" after the prefix and becomes the
// block of unit 7; a name without the prefix becomes rows of upgrade lines, two to a row.
void WorkshopPageUI::AddGroup(Node& content, const WorkshopUpgradeGroupData& group, ScrollView* scrollRect) {
    std::string_view name = group.Name;
    std::string_view prefix = CHARACTER_GROUP_PREFIX;
    if (name.starts_with(prefix)) {
        int unitId = -1;
        std::string_view id = name.substr(prefix.size());
        // Parsing failure leaves unitId at -1, and characters after the digits are ignored.
        std::from_chars(id.data(), id.data() + id.size(), unitId);
        AddUnitBlock(content, unitId, scrollRect);
        return;
    }
    Node* row = nullptr;
    for (std::size_t i = 0; i < group.WorkshopUpgradeDatas.size(); ++i) {
        const WorkshopUpgradeData* data = group.WorkshopUpgradeDatas[i];
        if (!data) continue;
        // Entries 0 and 1 share Row0, 2 and 3 share Row1. The !row test covers a null first entry:
        // entry 1 then opens Row0 itself.
        if (i % 2 == 0 || !row) {
            row = content.CreateChild(group.Name + "Row" + std::to_string(i / 2));
            row->AddComponent<RectTransform>()->SetAnchor(
                {0.5f, 0.5f}, {2 * WorkshopUpgradeElementUI::SIZE.x + SPACING, WorkshopUpgradeElementUI::SIZE.y});
            row->AddComponent<HorizontalLayout>()->Spacing = SPACING;
        }
        auto& line = WorkshopUpgradeElementUI::Build(*row, std::string(EnumName(data->WorkshopUpgrade)));
        line.SetScrollRect(scrollRect);
        // The sources must be set before SetData, whose refresh already reads the profile and the
        // economy to show level and price.
        line.SetSources(_sources);
        line.SetData(*data, PermanentLevel(*data));
    }
}

void WorkshopPageUI::AddUnitBlock(Node& content, int unitId, ScrollView* scrollRect) {
    auto& block =
        WorkshopCharacterElementUI::Build(content, std::string(CHARACTER_GROUP_PREFIX) + std::to_string(unitId));
    block.SetSources(_sources);
    block.SetData(unitId, scrollRect);
}

void WorkshopPageUI::AddOffer(Node& content, const WorkshopUpgradeGroupData& group, WorkshopCategory category) {
    std::string prefix = CategoryName(static_cast<int>(category));
    auto& offer = WorkshopUnlockGroupUI::Build(content, prefix + "WorkshopUnlockGroupUI", prefix);
    offer.SetSources(_sources);
    offer.SetData(group);
}

}  // namespace ringfort
