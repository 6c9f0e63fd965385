/*
 * Builds the battle's upgrade panel, with one scroll page per workshop category, a title band, a
 * buy amount selector and a tab bar. Init hands over the run and the economy, and when the game
 * reports that the level data is loaded, LoadPages empties each page and fills it from the groups
 * the user has unlocked. The page index doubles as the category value and as the index into the
 * titles, colours, scroll views and contents, so all of these must keep one order. Init has to run
 * before the level data arrives, because new lines copy the controllers while they are being
 * filled.
 */
#include "game/screens/run/UpgradePagesUI.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/run/NoUpgradeElementUI.h"
#include "game/screens/run/RunCharacterUpgradeElementUI.h"
#include "game/systems/battle/RunController.h"
#include "game/screens/run/RunUpgradeElementUI.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/widgets/BuyAmountSelectorUI.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/GameTabBarUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <charconv>
#include <string_view>

namespace ringfort {

namespace {

constexpr float TITLE_HEIGHT = 72.0f;
constexpr float TAB_BAR_HEIGHT = 110.0f;
constexpr float MARGIN = 20.0f;
constexpr float SPACING = 12.0f;
constexpr std::array<const char*, UpgradePagesUI::PAGE_COUNT> TAB_TITLES{"UNITS", "ATTACK", "DEFENSE", "UTILITY"};

// Casts the page index straight to the category, which ties the order of the pages to the values
// of the enum.
std::string CategoryName(int page) { return std::string(EnumName(static_cast<WorkshopCategory>(page))); }

RectTransform* AddRect(Node& node) { return node.AddComponent<RectTransform>(); }

// One page: an alpha group holding a vertical scroll list.
void BuildPage(UpgradePagesUI& pages, Node& area, int page) {
    std::string name = CategoryName(page);
    Node* pageNode = area.CreateChild(name + "Page");
    AddRect(*pageNode)->SetStretch();
    pageNode->AddComponent<CanvasGroup>();
    ScrollView& scroll = UiFactory::VerticalScrollList(*pageNode, name + "ScrollView", name + "Content", SPACING,
                                                       {MARGIN, MARGIN, SPACING, SPACING});
    // Both lists grow together, once per page, so the same index finds a page's scroll view and
    // its content. Build has to call this in page order.
    pages.ScrollRects.push_back(&scroll);
    pages.Contents.push_back(scroll.Content);
}

// The title band across the top of the panel.
void BuildTitle(UpgradePagesUI& pages, Node& panel) {
    Node* band = panel.CreateChild("TitleImage");
    auto* rect = AddRect(*band);
    rect->AnchorMin = {0.0f, 1.0f};
    rect->AnchorMax = {1.0f, 1.0f};
    rect->Pivot = {0.5f, 1.0f};
    rect->SizeDelta = {0.0f, TITLE_HEIGHT};
    pages.TitleImage = band->AddComponent<Image>();
    pages.TitleImage->CornerRadius = UiPalette::CornerRadius;
    pages.TitleImage->RaycastTarget = false;
    Node* title = band->CreateChild("PageTitleText");
    AddRect(*title)->SetStretch(MARGIN, 0, MARGIN, 0);
    pages.PageTitle = title->AddComponent<Text>();
    pages.PageTitle->FontSize = UiPalette::BodySize;
    pages.PageTitle->Bold = true;
    pages.PageTitle->Colour = UiPalette::ButtonText;
}

}  // namespace

UpgradePagesUI& UpgradePagesUI::Build(Node& canvas, const GameContext& context) {
    Node* panel = canvas.CreateChild("UpgradePagesUI");
    auto* rect = AddRect(*panel);
    rect->AnchorMin = {0.0f, 0.0f};
    rect->AnchorMax = {1.0f, 0.0f};
    rect->Pivot = {0.5f, 0.0f};
    rect->SizeDelta = {0.0f, HEIGHT};
    auto* background = panel->AddComponent<Image>();
    background->Colour = UiPalette::Panel;
    background->CornerRadius = UiPalette::CornerRadius;
    auto* pages = panel->AddComponent<UpgradePagesUI>();
    pages->_gameResources = context.Resources;
    pages->_userController = context.Users;
    pages->_popupController = context.Popups;
    pages->PageColors = {UiPalette::Gem, UiPalette::Danger, UiPalette::Cash, UiPalette::Accent};

    BuildTitle(*pages, *panel);
    // The selector is anchored to the right edge of the band. Moving it left by half its width
    // plus MARGIN leaves a gap of 20 to the edge. It needs TitleImage, so BuildTitle runs first.
    pages->BuyAmountSelector = &BuyAmountSelectorUI::Build(pages->TitleImage->GetNode(), "Run", {1.0f, 0.5f},
                                                           {-BuyAmountSelectorUI::SIZE.x / 2.0f - MARGIN, 0.0f});
    // The new amount in the event is ignored, since ApplyBuyAmount reads it from the selector.
    // That lets LoadPages use the same method for fresh lines.
    pages->_amountChanged =
        pages->BuyAmountSelector->AmountChanged.Subscribe([pages](BuyAmount) { pages->ApplyBuyAmount(); });
    Node* area = panel->CreateChild("UpgradePages");
    // Keeps the pages clear of the tab bar below and the title band above. The insets must follow
    // those two heights.
    AddRect(*area)->SetStretch(0, TAB_BAR_HEIGHT, 0, TITLE_HEIGHT);
    for (int page = 0; page < PAGE_COUNT; ++page) BuildPage(*pages, *area, page);

    Node* barArea = panel->CreateChild("GameTabBar");
    auto* barRect = AddRect(*barArea);
    barRect->AnchorMin = {0.0f, 0.0f};
    barRect->AnchorMax = {1.0f, 0.0f};
    barRect->Pivot = {0.5f, 0.0f};
    // The bar is 110 - 10 = 100 high and starts 6 above the panel's bottom edge, so it ends at
    // 106, just under the pages, which begin at 110.
    barRect->SizeDelta = {-2.0f * MARGIN, TAB_BAR_HEIGHT - 10.0f};
    barRect->AnchoredPosition = {0.0f, 6.0f};
    std::vector<std::string> titles, names;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        titles.emplace_back(TAB_TITLES[page]);
        names.push_back(CategoryName(page) + "Tab");
    }
    pages->TabBar = &GameTabBarUI::Build(*barArea, "GameTabBarUI", titles, names);
    // The scroll view's parent is the page node that carries the alpha group. Adding the groups in
    // page order makes tab i control page i.
    for (ScrollView* scroll : pages->ScrollRects)
        pages->TabBar->Pages.push_back(scroll->GetNode().Parent()->GetComponent<CanvasGroup>());
    return *pages;
}

void UpgradePagesUI::Awake() {
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    _tabSelected = GameTabBarUI::OnTabBarSelected.Subscribe([this](int index) { OnTabBarSelected(index); });
}

void UpgradePagesUI::OnDestroy() {
    // Both hooks are static and their handlers capture this, so they must be released before the
    // panel goes away.
    _stateChanged.Reset();
    _tabSelected.Reset();
}

void UpgradePagesUI::Init(GameController& gameController) {
    _runController = gameController.RunController;
    _economyController = gameController.EconomyController;
}

void UpgradePagesUI::OnStateChanged(GameState state) {
    // Other states leave the pages as they are. Each time the level data loads, the pages are
    // rebuilt from what the user has unlocked by then.
    if (state == GameState::LevelDataLoaded) LoadPages();
}

void UpgradePagesUI::LoadPages() {
    for (int page = 0; page < PAGE_COUNT; ++page) LoadPage(static_cast<WorkshopCategory>(page));
    // New lines start at one level per tap, so the selector's choice has to be applied again after
    // every page has been rebuilt.
    ApplyBuyAmount();
    if (TabBar) TabBar->SelectTabBar(0, false);
}

void UpgradePagesUI::ApplyBuyAmount() {
    if (!BuyAmountSelector) return;
    std::vector<RunUpgradeElementUI*> lines;
    GetNode().GetComponentsInChildren(lines, true);
    // SetBuyAmount also refreshes the line, so its price and levels badge change together with the
    // amount.
    for (RunUpgradeElementUI* line : lines) line->SetBuyAmount(BuyAmountSelector->Amount());
}

void UpgradePagesUI::LoadPage(WorkshopCategory category) {
    auto page = static_cast<std::size_t>(category);
    // A category without a page, or whose content is null, is skipped before anything is cleared.
    if (page >= Contents.size() || !Contents[page]) return;
    RectTransform& content = *Contents[page];
    ClearContent(content);
    ScrollView* scrollRect = page < ScrollRects.size() ? ScrollRects[page] : nullptr;
    User* user = _userController ? _userController->GetUser() : nullptr;
    std::vector<const WorkshopUpgradeGroupData*> groups;
    if (_gameResources && user)
        groups = GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(
            *_gameResources, user->UnlockedWorkshopUpgradeGroups, category);
    // The list is also empty when the resources or the user are missing, so the placeholder covers
    // those cases as well as a category with nothing unlocked.
    if (groups.empty()) {
        NoUpgradeElementUI::Build(content.GetNode(), "No" + CategoryName(static_cast<int>(page)) + "Upgrade")
            .SetData(category);
        return;
    }
    for (const WorkshopUpgradeGroupData* group : groups) AddGroup(content.GetNode(), *group, scrollRect);
    // Reached only by a page with groups; the placeholder branch has already returned.
    if (scrollRect) scrollRect->ScrollToStart();
}

// The children are walked in place, which relies on Destroy leaving the list unchanged until the
// end of the frame.
void UpgradePagesUI::ClearContent(RectTransform& content) {
    // Destruction waits for the end of the frame; inactive, the old elements drop out of the layout now.
    for (const auto& child : content.GetNode().Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

void UpgradePagesUI::AddGroup(Node& content, const WorkshopUpgradeGroupData& group, ScrollView* scrollRect) {
    std::string_view name = group.Name;
    std::string_view prefix = CHARACTER_GROUP_PREFIX;
    // A unit's group becomes one block that looks up its own records by unit id. Any other group
    // is laid out here as rows of two lines.
    if (name.starts_with(prefix)) {
        int unitId = -1;
        std::string_view id = name.substr(prefix.size());
        // With the prefix "Character", the name "Character12" leaves "12" and gives unit 12. If no
        // number follows, or it does not fit an int, from_chars leaves unitId at -1.
        std::from_chars(id.data(), id.data() + id.size(), unitId);
        AddUnitBlock(content, unitId, scrollRect);
        return;
    }
    Node* row = nullptr;
    for (std::size_t i = 0; i < group.WorkshopUpgradeDatas.size(); ++i) {
        const WorkshopUpgradeData* data = group.WorkshopUpgradeDatas[i];
        if (!data) continue;
        if (i % 2 == 0) {
            row = content.CreateChild(group.Name + "Row" + std::to_string(i / 2));
            // Wide enough for two lines and the gap between them: 2 * 510 + 12 = 1032, at the
            // height of a single line, 150.
            row->AddComponent<RectTransform>()->SetAnchor(
                {0.5f, 0.5f}, {2 * RunUpgradeElementUI::SIZE.x + SPACING, RunUpgradeElementUI::SIZE.y});
            row->AddComponent<HorizontalLayout>()->Spacing = SPACING;
        }
        std::string upgradeName(EnumName(data->WorkshopUpgrade));
        RunUpgradeElementUI& line = RunUpgradeElementUI::Build(*row, upgradeName, _popupController, _userController);
        // Set for each line so that holding its buy button locks the page it sits on.
        line.ScrollRect = scrollRect;
        line.SetControllers(_runController, _economyController);
        line.SetData(*data, _runController ? _runController->GetRunLevel(*data) : 0);
    }
}

void UpgradePagesUI::AddUnitBlock(Node& content, int unitId, ScrollView* scrollRect) {
    auto& block = RunCharacterUpgradeElementUI::Build(
        content, std::string(CHARACTER_GROUP_PREFIX) + std::to_string(unitId), _popupController, _userController);
    // Must come before SetData, which uses the resources to find the group and passes the run and
    // economy on to the lines.
    block.SetControllers(_gameResources, _runController, _economyController);
    block.SetData(unitId, scrollRect);
}

void UpgradePagesUI::OnTabBarSelected(int index) {
    if (PageTitle && TabBar) PageTitle->SetText(TabBar->TabTitle(index));
    // The index is checked because it selects an entry of PageColors. Outside the page range the
    // band keeps its last colour.
    if (TitleImage && index >= 0 && index < PAGE_COUNT) TitleImage->Colour = PageColors[index];
}

}  // namespace ringfort
