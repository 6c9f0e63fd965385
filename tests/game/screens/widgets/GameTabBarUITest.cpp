/*
 * Builds a bar of three tabs over three pages, taps the tabs and checks selection, page visibility
 * and the sliding widths. Tabs and pages are matched by index, so the pages are added in tab
 * order. Selecting a tab announces its index, shows its page, moves the highlight onto it and
 * widens it while the others shrink. The fixture makes a first selection without animation, so
 * each test starts with tab 0 already laid out.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/screens/widgets/GameTabBarUI.h"
#include "game/screens/widgets/TabElementUI.h"
#include "tests/game/screens/widgets/ButtonSceneFixture.h"

#include <array>

namespace ringfort {
namespace {

/// The battle's upgrade tab bar with three tabs over three pages.
class GameTabBarUITest : public ButtonSceneFixture {
protected:
    void SetUp() override {
        ButtonSceneFixture::SetUp();
        Node* area = Canvas().CreateChild("BarArea");
        auto* rect = area->AddComponent<RectTransform>();
        rect->AnchorMin = {0.0f, 0.0f};
        rect->AnchorMax = {1.0f, 0.0f};
        rect->Pivot = {0.5f, 0.0f};
        rect->SizeDelta = {0.0f, 140.0f};
        Bar = &GameTabBarUI::Build(*area, "UpgradeTabs", {"ATTACK", "DEFENSE", "UTILITY"},
                                   {"AttackTab", "DefenseTab", "UtilityTab"});
        for (const char* name : {"AttackPage", "DefensePage", "UtilityPage"}) {
            Node* page = Canvas().CreateChild(name);
            // The inset matches the bar's height of 140.
            page->AddComponent<RectTransform>()->SetStretch(0.0f, 140.0f, 0.0f, 0.0f);
            Bar->Pages.push_back(page->AddComponent<CanvasGroup>());
        }
        // Subscribed before the first selection, so Selected already holds 0 when a test begins.
        // The event is static and shared by all bars, so the subscription must not outlive the
        // test.
        _selected = GameTabBarUI::OnTabBarSelected.Subscribe([this](int index) { Selected.push_back(index); });
        Settle();
        // False places the tabs at once, without a slide.
        Bar->SelectTabBar(0, false);
    }
    RectTransform& TabRect(int tab) { return *Bar->Tabs[tab]->GetNode().GetComponent<RectTransform>(); }
    void Tap(int tab) {
        UiQuery::Tap(Bar->Tabs[tab]->GetNode());
        Frames(2);
    }

    GameTabBarUI* Bar = nullptr;
    std::vector<int> Selected;

private:
    Subscription _selected;
};

TEST_F(GameTabBarUITest, ATappedTabShowsItsPageAloneCarriesTheHighlightAndIsAnnounced) {
    Tap(2);
    EXPECT_EQ(Bar->SelectedIndex(), 2);
    EXPECT_EQ(Selected, (std::vector<int>{0, 2}));
    for (int page = 0; page < 3; ++page) {
        CanvasGroup& group = *Bar->Pages[page];
        // Transparency alone does not stop a page from taking taps, so hidden pages must also give
        // up raycasts and interaction.
        EXPECT_EQ(group.Alpha, page == 2 ? 1.0f : 0.0f) << page;
        EXPECT_EQ(group.BlocksRaycasts, page == 2) << page;
        EXPECT_EQ(group.Interactable, page == 2) << page;
    }
    // The highlight moves by becoming a child of the chosen tab, and so follows its slide.
    EXPECT_EQ(Bar->Highlight->GetNode().Parent(), &Bar->Tabs[2]->GetNode());
    EXPECT_EQ(Bar->TabTitle(2), "UTILITY");
}

TEST_F(GameTabBarUITest, TheFirstLayoutIsImmediateAndLaterOnesSlideOverThreeTenthsOfASecond) {
    // The chosen tab takes 1.15 of an even third, about 0.383 of the bar, and the other two share
    // the rest at about 0.308 each.
    constexpr float EXPANDED = 1.15f / 3.0f;
    constexpr float NORMAL = (1.0f - EXPANDED) / 2.0f;
    EXPECT_NEAR(TabRect(0).AnchorMax.x, EXPANDED, 1e-5f) << "placed at once when the bar opens";
    Tap(2);
    // With the two frames inside Tap this is 9 frames, or 0.15 s, halfway through the slide. The
    // left edge must then lie between its start at about 0.692 and its end at about 0.617.
    Frames(7);
    float utilityStart = TabRect(2).AnchorMin.x;
    EXPECT_LT(utilityStart, EXPANDED + NORMAL - 1e-3f) << "the utility tab has begun to widen";
    EXPECT_GT(utilityStart, 2.0f * NORMAL + 1e-3f) << "but not at once";
    Frames(static_cast<int>(TabElementUI::WIDTH_DURATION * 60.0f));
    // Three tabs have four edges, as each tab begins where the one before it ends.
    std::array<float, 4> edges = {0.0f, NORMAL, 2.0f * NORMAL, 1.0f};
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_NEAR(TabRect(tab).AnchorMin.x, edges[tab], 1e-4f) << tab;
        EXPECT_NEAR(TabRect(tab).AnchorMax.x, edges[tab + 1], 1e-4f) << tab;
    }
}

TEST_F(GameTabBarUITest, AQuickSecondChoiceEndsWhereThatChoiceSays) {
    Tap(2);
    Frames(3);
    // The first slide is still running here; the new one must take over from it, or the tabs would
    // settle at the wrong edges.
    Tap(1);
    Frames(30);
    constexpr float EXPANDED = 1.15f / 3.0f;
    constexpr float NORMAL = (1.0f - EXPANDED) / 2.0f;
    EXPECT_NEAR(TabRect(1).AnchorMin.x, NORMAL, 1e-4f);
    EXPECT_NEAR(TabRect(1).AnchorMax.x, NORMAL + EXPANDED, 1e-4f);
    EXPECT_NEAR(TabRect(2).AnchorMin.x, NORMAL + EXPANDED, 1e-4f);
    EXPECT_EQ(Bar->SelectedIndex(), 1);
}

}  // namespace
}  // namespace ringfort
