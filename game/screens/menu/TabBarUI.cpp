/*
 * Builds the menu's bottom tab bar and turns taps into page switches. Build makes the tabs and the
 * highlight, Awake subscribes to the tabs and to the gem shortage event, and Init fetches the
 * tutorial and opens the battle page. Taps, Init and the gem shortage all go through SelectTabBar,
 * which turns a locked tab away or moves the highlight, shows the page and raises
 * OnTabBarSelected. One index runs through Tabs, Items, Pages and PagesEnum, so their orders must
 * agree.
 */
#include "game/screens/menu/TabBarUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/menu/CardPageEvents.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/widgets/TabButtonUI.h"
#include "game/screens/widgets/TabElementUI.h"
#include "game/screens/menu/TutorialController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <array>

namespace ringfort {

namespace {

// The position is the page index that is later cast to PagesEnum, so the order must follow that
// enum. A list that is too short still compiles and ends in null names.
constexpr std::array<const char*, PAGE_COUNT> TAB_NAMES = {"WorkshopTab", "CardsTab", "BattleTab", "ResearchTab",
                                                           "StoreTab"};
constexpr std::array<IconId, PAGE_COUNT> TAB_ICONS = {IconId::Wrench, IconId::Card, IconId::Sword, IconId::Flask,
                                                      IconId::Cart};
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr float ICON_SIDE = 84.0f;
constexpr float TITLE_MARGIN = 14.0f;
constexpr float TITLE_SIZE = 26.0f;

Image& TabIcon(Node& parent, const std::string& name, IconId icon) {
    Image& image =
        UiFactory::Panel(parent, name, CENTRE, {ICON_SIDE, ICON_SIDE}, {0.0f, 24.0f}, UiPalette::TextMuted, 0.0f);
    image.Icon = icon;
    return image;
}

// Makes one tab: a node with an invisible hit image and button, and a Content child holding icon,
// lock and title. The width comes from TabElementUI::Span with the battle page as the selected
// one, matching the page Init opens first.
TabElementUI& BuildTab(Node& bar, int index) {
    Node* node = bar.CreateChild(TAB_NAMES[index]);
    auto* rect = node->AddComponent<RectTransform>();
    auto [from, to] = TabElementUI::Span(index, static_cast<int>(PagesEnum::BattlePage), PAGE_COUNT);
    rect->AnchorMin = {from, 0.0f};
    rect->AnchorMax = {to, 1.0f};
    // With no size of its own, the tab fills exactly the span between its anchors at whatever
    // width the bar has.
    rect->SizeDelta = {0.0f, 0.0f};
    auto* hit = node->AddComponent<Image>();
    hit->Colour = Color{0.0f, 0.0f, 0.0f, 0.0f};
    // A scale of 1 keeps the button from shrinking when pressed; the press offset is given to
    // TabButtonUI instead.
    node->AddComponent<Button>()->PressedScale = 1.0f;
    Node* content = node->CreateChild("Content");
    content->AddComponent<RectTransform>()->SetStretch();
    node->AddComponent<TabButtonUI>()->PressYValue = -8.0f;
    auto* tab = node->AddComponent<TabElementUI>();
    tab->index = index;
    tab->TotalTabCount = PAGE_COUNT;
    tab->Rect = rect;
    tab->TabImage = &TabIcon(*content, "TabImage", TAB_ICONS[index]);
    tab->LockImage = &TabIcon(*content, "LockImage", IconId::Lock);
    tab->LockImage->GetNode().SetActive(false);
    Text& title = UiFactory::Label(*content, "Title", std::string(PAGE_TITLES[index]), {0.5f, 0.0f}, {0.0f, 50.0f},
                                   {0.0f, 50.0f}, TITLE_SIZE, UiPalette::TextMuted, true);
    // Across the tab less a margin; every title fits a narrow tab at one size, so none shrinks alone.
    auto* titleRect = title.GetNode().GetComponent<RectTransform>();
    titleRect->AnchorMin = {0.0f, 0.0f};
    titleRect->AnchorMax = {1.0f, 0.0f};
    // A negative width is taken off the anchored width: a tab 216 units wide leaves 216 - 28 = 188
    // for its title.
    titleRect->SizeDelta = {-2.0f * TITLE_MARGIN, 50.0f};
    title.AutoSize = true;
    title.Wrap = false;
    tab->Title = &title;
    return *tab;
}

}  // namespace

// Tabs and Items are filled together so that one index finds both. Awake walks Tabs, so it has to
// run after this loop to subscribe to anything.
TabBarUI& TabBarUI::Build(Node& parent, PWPopupController* popups) {
    Node* node = parent.CreateChild("TabBarUI");
    auto* rect = node->AddComponent<RectTransform>();
    rect->AnchorMin = {0.0f, 0.0f};
    rect->AnchorMax = {1.0f, 0.0f};
    rect->Pivot = {0.5f, 0.0f};
    rect->SizeDelta = {0.0f, BAR_HEIGHT};
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::BackgroundDeep;
    auto* bar = node->AddComponent<TabBarUI>();
    bar->_popupController = popups;
    for (int i = 0; i < PAGE_COUNT; ++i) {
        TabElementUI& tab = BuildTab(*node, i);
        bar->Tabs.push_back(&tab);
        bar->Items.push_back(tab.Rect);
    }
    Image& highlight =
        UiFactory::Panel(*node, "TabHighlight", {0.5f, 1.0f}, {0.0f, 10.0f}, {}, UiPalette::Accent, 5.0f);
    auto* highlightRect = highlight.GetNode().GetComponent<RectTransform>();
    // The anchors are fractions of the parent, so the strip takes 56% of whatever holds it: about
    // 121 units in a tab of 216. It starts under the bar and gets its tab parent at the first
    // selection.
    highlightRect->AnchorMin = {0.22f, 1.0f};
    highlightRect->AnchorMax = {0.78f, 1.0f};
    highlightRect->Pivot = {0.5f, 1.0f};
    highlightRect->SizeDelta = {0.0f, 10.0f};
    bar->Highlight = highlightRect;
    return *bar;
}

void TabBarUI::Awake() {
    // Emptied first, so a repeated Awake does not leave two entries per tab.
    _tabClicks.clear();
    for (TabElementUI* tab : Tabs) {
        auto* button = tab->GetNode().GetComponent<Button>();
        // Copied out so that the handler holds the number itself and not the loop's pointer.
        int index = tab->index;
        if (button) _tabClicks.push_back(button->OnClick.Subscribe([this, index] { TabBarSelected(index); }));
    }
    _notEnoughGem = CardPageEvents::NotEnoughGem.Subscribe([this] { OnNotEnoughGem(); });
}

// The tutorial pointer must be set before the selection, because SelectTabBar reports the battle
// tab to it. The battle and store tabs are never given the lock image here, whatever IsTabUnlocked
// says.
void TabBarUI::Init(MenuSceneController& menuSceneController) {
    _menuSceneController = &menuSceneController;
    _tutorialController = menuSceneController.TutorialController;
    SelectTabBar(static_cast<int>(PagesEnum::BattlePage), false);
    for (TabElementUI* tab : Tabs) {
        auto page = static_cast<PagesEnum>(tab->index);
        bool alwaysOpen = page == PagesEnum::BattlePage || page == PagesEnum::StorePage;
        tab->SetLocked(!alwaysOpen && !tab->IsTabUnlocked());
    }
}

void TabBarUI::TabBarSelected(int index) { SelectTabBar(index, true); }

// An index outside Tabs is ignored. Choosing the page already shown runs all the steps again, the
// event included.
void TabBarUI::SelectTabBar(int index, bool playAudio) {
    if (index < 0 || index >= static_cast<int>(Tabs.size())) return;
    // A tab chosen by a tap has clicked already: every button sounds the click (AudioController).
    (void)playAudio;
    TabElementUI& tab = *Tabs[index];
    // Returns before anything has changed, so the highlight, the page and the last index stay with
    // the previous tab.
    if (!tab.IsTabUnlocked()) {
        tab.AnimateLockImage();
        ShowLockedMessage(index);
        return;
    }
    // The tutorial goes first, so its gift popup is up before the page greets its visitor.
    if (_tutorialController) _tutorialController->OnTabReached(index);
    MoveHighlight(index);
    ShowPage(index);
    // Set before the event, so listeners that ask LastSelectedIndex get the new page; during
    // OnTabReached it still gives the old one.
    _lastSelectedIndex = index;
    OnTabBarSelected.Raise(index);
}

// Just the research and cards tabs have a message; for another index no toast appears.
void TabBarUI::ShowLockedMessage(int index) {
    if (!_popupController) return;
    auto page = static_cast<PagesEnum>(index);
    if (page == PagesEnum::ResearchPage) _popupController->ShowWarning(RESEARCH_LOCKED_MESSAGE);
    if (page == PagesEnum::CardsPage) _popupController->ShowWarning(CARDS_LOCKED_MESSAGE);
}

// Moves the strip by giving it a new parent, where its fractional anchors fit it to that tab. A
// negative index is not checked here; SelectTabBar has already refused it.
void TabBarUI::MoveHighlight(int index) {
    if (!Highlight || index >= static_cast<int>(Items.size()) || !Items[index]) return;
    Node& highlight = Highlight->GetNode();
    highlight.SetParent(&Items[index]->GetNode(), false);
    highlight.SetAsLastSibling();
}

// Hidden pages stay active at zero alpha, so raycasts and interaction are switched off too;
// otherwise an unseen page could take taps meant for the one shown. Entries of Pages must not be
// null, and an index past its end hides them all.
void TabBarUI::ShowPage(int index) {
    for (TabElementUI* tab : Tabs) tab->UpdateTab(index);
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        bool shown = static_cast<int>(i) == index;
        Pages[i]->BlocksRaycasts = shown;
        Pages[i]->Interactable = shown;
        Pages[i]->Alpha = shown ? 1.0f : 0.0f;
    }
}

void TabBarUI::OnNotEnoughGem() {
    SelectTabBar(static_cast<int>(PagesEnum::StorePage), true);
    if (!StoreContent) return;
    // A slide still running would go on writing the same y and fight the new one, so it is stopped
    // before the position is reset.
    if (_storeSlide) _storeSlide->Kill();
    // Starting from 0 gives each slide the same path, 0 to 825 in half a second, wherever the
    // player had scrolled.
    StoreContent->AnchoredPosition.y = 0.0f;
    _storeSlide = UiTweens::AnchorPositionY(*StoreContent, STORE_SCROLL_TARGET, STORE_SCROLL_DURATION);
}

}  // namespace ringfort
