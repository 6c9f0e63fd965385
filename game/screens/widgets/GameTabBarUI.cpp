/*
 * Builds and runs a row of tabs over a set of pages. A click on a tab goes through TabBarSelected
 * to SelectTabBar, which lays out the tabs, switches the pages, stores the index and then raises
 * the event, so a listener already finds the new state in place. Tabs and Pages are matched by
 * index alone. Build fills Tabs before it calls BindTabs, while Pages is left empty for the owner
 * to fill.
 */
#include "game/screens/widgets/GameTabBarUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/widgets/TabElementUI.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr float HIGHLIGHT_HEIGHT = 8.0f;

}  // namespace

GameTabBarUI& GameTabBarUI::Build(Node& parent, const std::string& name, const std::vector<std::string>& titles,
                                  const std::vector<std::string>& tabNames) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetStretch();
    auto* bar = node->AddComponent<GameTabBarUI>();
    bar->Titles = titles;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const std::string& title = titles[i];
        // A title without a name of its own gets one made from the bar's: with the name "Bar",
        // three titles and two names, the third tab is "BarTab2".
        std::string tabName = i < tabNames.size() ? tabNames[i] : name + "Tab" + std::to_string(i);
        Node* tab = node->CreateChild(tabName);
        // Each tab is stretched over the whole bar here, so they overlap until the first
        // SelectTabBar gives them their own spans.
        tab->AddComponent<RectTransform>()->SetStretch(4, 4, 4, 4);
        auto* image = tab->AddComponent<Image>();
        image->Colour = UiPalette::PanelLight;
        image->CornerRadius = 16.0f;
        bar->Tabs.push_back(tab->AddComponent<Button>());
        Node* label = tab->CreateChild(tabName + "Text");
        label->AddComponent<RectTransform>()->SetStretch(6, 0, 6, 0);
        auto* text = label->AddComponent<Text>();
        text->SetText(title);
        text->FontSize = UiPalette::SmallSize;
        text->Bold = true;
        text->AutoSize = true;
        text->Wrap = false;
        text->Colour = UiPalette::Text;
    }
    Node* highlight = node->CreateChild(name + "Highlight");
    bar->Highlight = highlight->AddComponent<RectTransform>();
    auto* highlightImage = highlight->AddComponent<Image>();
    highlightImage->Colour = UiPalette::Accent;
    highlightImage->CornerRadius = HIGHLIGHT_HEIGHT / 2.0f;
    // The highlight lies over the chosen tab's lower edge, so it must let touches through to the
    // button.
    highlightImage->RaycastTarget = false;
    bar->BindTabs();
    return *bar;
}

std::pair<float, float> GameTabBarUI::TabSpan(int tab, int chosen, int count) {
    return TabElementUI::Span(tab, chosen, count);
}

void GameTabBarUI::BindTabs() {
    // Dropping the old subscriptions first keeps a second call from adding a second handler per
    // tab.
    _tabClicks.clear();
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        _tabClicks.push_back(Tabs[i]->OnClick.Subscribe([this, i] { TabBarSelected(static_cast<int>(i)); }));
}

const std::string& GameTabBarUI::TabTitle(int index) const {
    // The function returns a reference, so the empty title has to outlive the call.
    static const std::string NONE;
    return index >= 0 && index < static_cast<int>(Titles.size()) ? Titles[index] : NONE;
}

void GameTabBarUI::TabBarSelected(int index) { SelectTabBar(index, true); }

void GameTabBarUI::SelectTabBar(int index, bool playAudio) {
    // A tab chosen by a tap has clicked already: every button sounds the click (AudioController).
    (void)playAudio;
    // Comes before _selectedIndex changes, because LayOutTabs reads the previous value to choose
    // between placing and sliding.
    LayOutTabs(index);
    ShowPages(index);
    _selectedIndex = index;
    OnTabBarSelected.Raise(index);
}

void GameTabBarUI::LayOutTabs(int chosen) {
    int count = static_cast<int>(Tabs.size());
    // The first layout is placed at once; later choices slide the tabs like the menu's do.
    bool animate = _selectedIndex >= 0;
    // Two slots per tab: tab 2 uses 4 and 5. Resizing to the same count keeps the running tweens,
    // which MoveTab needs in order to stop them.
    _widthTweens.resize(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        if (auto* image = Tabs[i]->GetNode().GetComponent<Image>())
            image->Colour = i == chosen ? UiPalette::Panel : UiPalette::PanelLight;
        auto* rect = Tabs[i]->GetNode().GetComponent<RectTransform>();
        if (rect) MoveTab(i, *rect, TabSpan(i, chosen, count), animate);
    }
    // An index outside the tabs leaves the highlight where it was, though the loop above has given
    // all tabs the unchosen colour.
    if (!Highlight || chosen < 0 || chosen >= count) return;
    // Under the chosen tab and drawn after its label.
    Highlight->GetNode().SetParent(&Tabs[chosen]->GetNode(), false);
    Highlight->GetNode().SetAsLastSibling();
    // The anchors are fractions of the chosen tab, its parent now: on a tab 200 wide the highlight
    // is 160 wide, and it follows the tab's width during a slide.
    Highlight->AnchorMin = {0.1f, 0.0f};
    Highlight->AnchorMax = {0.9f, 0.0f};
    Highlight->Pivot = {0.5f, 0.0f};
    Highlight->AnchoredPosition = {0.0f, 6.0f};
    Highlight->SizeDelta = {0.0f, HIGHLIGHT_HEIGHT};
}

void GameTabBarUI::MoveTab(int tab, RectTransform& rect, std::pair<float, float> span, bool animate) {
    TweenPtr& minTween = _widthTweens[static_cast<std::size_t>(tab) * 2];
    TweenPtr& maxTween = _widthTweens[static_cast<std::size_t>(tab) * 2 + 1];
    // A slide still running would keep writing the anchors against the new target, so both are
    // stopped even when the tab is placed at once.
    if (minTween) minTween->Kill();
    if (maxTween) maxTween->Kill();
    Vec2 from{span.first, 0.0f};
    Vec2 to{span.second, 1.0f};
    if (!animate) {
        rect.AnchorMin = from;
        rect.AnchorMax = to;
        return;
    }
    minTween = UiTweens::AnchorMin(rect, from, TabElementUI::WIDTH_DURATION);
    maxTween = UiTweens::AnchorMax(rect, to, TabElementUI::WIDTH_DURATION);
}

void GameTabBarUI::ShowPages(int chosen) {
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        bool shown = static_cast<int>(i) == chosen;
        // Alpha alone would leave an unseen page still taking touches, so the two flags change
        // with it.
        Pages[i]->Alpha = shown ? 1.0f : 0.0f;
        Pages[i]->Interactable = shown;
        Pages[i]->BlocksRaycasts = shown;
    }
}

}  // namespace ringfort
