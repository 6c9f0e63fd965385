/*
 * Drives the menu's tab bar by tapping its nodes in the real scene and reading back pages, titles,
 * locks, toasts and tab widths. A plain page index ties it together: it picks the tab node, the
 * page node and the expected title. Tests put the profile and the tutorial switch in place before
 * OpenMenu, because opening the menu sets the locks from them. After that, TapShown runs two
 * frames and Seconds steps the virtual clock, so animations can be checked part way and at rest.
 * One test needs no scene and checks the span arithmetic alone.
 */
#include "game/screens/cards/CardPageUI.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/menu/TabBarUI.h"
#include "game/screens/widgets/TabElementUI.h"
#include "tests/game/screens/menu/MenuSceneFixture.h"

#include <array>

namespace ringfort {
namespace {

// Indexed by page number, so the order must match PagesEnum and PAGE_TITLES; a missing name would
// leave a null pointer at the end.
constexpr std::array<const char*, PAGE_COUNT> TAB_NODES = {"WorkshopTab", "CardsTab", "BattleTab", "ResearchTab",
                                                           "StoreTab"};
constexpr std::array<const char*, PAGE_COUNT> PAGE_NODES = {"WorkshopPage", "CardsPage", "BattlePage", "ResearchPage",
                                                            "StorePage"};

class MenuTabBarTest : public MenuSceneFixture {
protected:
    TabElementUI& Tab(int page) { return Part<TabElementUI>(TAB_NODES[page]); }
    // The search starts at the tab's own node, because each tab has a child of this name.
    Node& LockOf(int page) { return *FindUnder(Find(TAB_NODES[page]), "LockImage"); }
    Node& PictureOf(int page) { return *FindUnder(Find(TAB_NODES[page]), "TabImage"); }
    std::string PageTitle() { return TextOf("PageTitleText"); }
    /// The one page with alpha 1 that takes touches, or -1 when that is not exactly one page.
    int ShownPage() {
        // Stays -1 when no page is on. A page caught between the two states, say at alpha 0.5,
        // also gives -1, so a passing check proves that the switch has finished.
        int shown = -1;
        for (int i = 0; i < PAGE_COUNT; ++i) {
            CanvasGroup& group = Part<CanvasGroup>(PAGE_NODES[i]);
            bool on = group.Alpha == 1.0f && group.BlocksRaycasts && group.Interactable;
            bool off = group.Alpha == 0.0f && !group.BlocksRaycasts && !group.Interactable;
            if (!on && !off) return -1;
            if (on && shown != -1) return -1;
            if (on) shown = i;
        }
        return shown;
    }
};

TEST_F(MenuTabBarTest, TheMenuOpensOnTheBattlePageWithItsTitle) {
    OpenMenu();
    EXPECT_EQ(ShownPage(), static_cast<int>(PagesEnum::BattlePage));
    EXPECT_EQ(PageTitle(), "BATTLE");
    EXPECT_EQ(Part<TabBarUI>("TabBarUI").LastSelectedIndex(), 2);
    EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(MenuTabBarTest, EveryOpenTabShowsItsPageAndTitleAndTheHighlightFollows) {
    // Two runs open the cards tab and wave 30 opens research, so the loop can visit all five
    // pages.
    Profile().RunCount = 2;
    Profile().HighestWaves = {30};
    OpenMenu();
    // Battle comes last because the menu already opens on it; this way each tap changes the page.
    for (int page : {0, 1, 3, 4, 2}) {
        TapShown(TAB_NODES[page]);
        Popups().KillActivePopup();  // a page may greet its first visit with a popup of its own
        EXPECT_EQ(ShownPage(), page) << TAB_NODES[page];
        EXPECT_EQ(PageTitle(), PAGE_TITLES[page]);
        Node& highlight = Find("TabHighlight");
        EXPECT_EQ(highlight.Parent(), &Find(TAB_NODES[page]));
        EXPECT_EQ(highlight.Parent()->Children().back().get(), &highlight) << "the highlight is drawn last";
    }
}

TEST_F(MenuTabBarTest, OnlyASuccessfulSelectionIsAnnounced) {
    std::vector<int> selected;
    // Subscribed before the menu opens, so the opening choice of the battle page is caught as 2.
    // The locked research tap adds nothing and the store adds 4.
    Subscription listening = TabBarUI::OnTabBarSelected.Subscribe([&](int page) { selected.push_back(page); });
    OpenMenu();
    TapShown("ResearchTab");  // locked for a new player
    TapShown("StoreTab");
    EXPECT_EQ(selected, (std::vector<int>{2, 4}));
}

// One row of the lock rules: the player's state, the tab tapped and the outcome. The toast is
// compared only when the tab stays shut.
struct LockCase {
    const char* name;
    bool tutorialEnabled;
    int runCount;
    std::vector<int> highestWaves;
    int page;
    bool opens;
    const char* toast;
};

// Adds only the parameter interface, since TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class TabLockTest : public MenuTabBarTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(TabLockTest, ALockedTabPulsesItsLockAndSaysWhenItOpens) {
    const LockCase& c = GetParam();
    Registry().ByteBrewController->IsTutorialEnabled = c.tutorialEnabled;
    Profile().RunCount = c.runCount;
    Profile().HighestWaves = c.highestWaves;
    OpenMenu();
    TapShown(TAB_NODES[c.page]);
    if (c.opens) {
        EXPECT_EQ(ShownPage(), c.page);
        EXPECT_EQ(PageTitle(), PAGE_TITLES[c.page]);
        EXPECT_EQ(ToastText(), "");
        EXPECT_FALSE(Tab(c.page).IsLockAnimating());
    } else {
        EXPECT_EQ(ShownPage(), static_cast<int>(PagesEnum::BattlePage));
        EXPECT_EQ(PageTitle(), "BATTLE");
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_TRUE(Tab(c.page).IsLockAnimating());
        // The tap has already run two frames, so the pulse is under way; the half second below
        // outlasts it.
        EXPECT_GT(LockOf(c.page).LocalScale().x, 1.0f) << "the lock swells";
        Seconds(0.5);
        EXPECT_FALSE(Tab(c.page).IsLockAnimating());
        EXPECT_FLOAT_EQ(LockOf(c.page).LocalScale().x, 1.0f) << "a yo-yo pulse ends where it began";
    }
}

// The rows sit on both sides of each limit: one run keeps cards shut and two open it, while wave
// 29 keeps research shut and 30 opens it. In {29, 80} the 80 does not help, so only the first
// entry counts. The lambda turns each row's name into part of the test name, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, TabLockTest,
    ::testing::Values(LockCase{"NewPlayerResearch", true, 0, {}, 3, false, "Unlocks at Wave 30"},
                      LockCase{"ResearchBelowThirty", true, 5, {29, 80}, 3, false, "Unlocks at Wave 30"},
                      LockCase{"ResearchAtThirty", true, 5, {30}, 3, true, ""},
                      LockCase{"NewPlayerCards", true, 0, {}, 1, false, "Unlocks after your second battle"},
                      LockCase{"CardsAfterOneRun", true, 1, {}, 1, false, "Unlocks after your second battle"},
                      LockCase{"CardsAfterTwoRuns", true, 2, {}, 1, true, ""},
                      LockCase{"TutorialOffCards", false, 0, {}, 1, true, ""},
                      LockCase{"TutorialOffResearch", false, 0, {}, 3, true, ""},
                      LockCase{"WorkshopNeverLocked", true, 0, {}, 0, true, ""},
                      LockCase{"StoreNeverLocked", true, 0, {}, 4, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTabBarTest, LockImagesAreSetByTheRulesWhenTheMenuOpens) {
    OpenMenu();  // a new player with the tutorial switch on
    for (int page = 0; page < PAGE_COUNT; ++page) {
        bool locked = page == 1 || page == 3;
        EXPECT_EQ(Tab(page).IsLocked, locked) << TAB_NODES[page];
        EXPECT_EQ(LockOf(page).ActiveSelf(), locked) << TAB_NODES[page];
        EXPECT_EQ(PictureOf(page).ActiveSelf(), !locked) << TAB_NODES[page];
    }
}

// The second tap lands about five frames into the first pulse, while the lock is swollen. Both
// locks must still end at scale 1, which would fail if a restart took the swollen size as its
// resting size.
TEST_F(MenuTabBarTest, APressOnALockedTabDuringItsPulseRestartsThePulseAndReplacesTheToast) {
    OpenMenu();
    TapShown("CardsTab");
    Frames(3);
    TapShown("CardsTab");
    EXPECT_TRUE(Tab(1).IsLockAnimating());
    EXPECT_EQ(ToastText(), "Unlocks after your second battle");
    TapShown("ResearchTab");
    EXPECT_EQ(ToastText(), "Unlocks at Wave 30");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(LockOf(1).LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(LockOf(3).LocalScale().x, 1.0f);
}

struct SpanCase {
    int chosen;
    std::array<float, PAGE_COUNT> edges;  // where each tab ends; the last always ends at 1
};

// Edges are running sums of widths as fractions of the bar. With tab 1 chosen they go 0.1925, then
// 0.1925 + 0.23 = 0.4225, then up by 0.1925 each to 1.
class TabSpanTest : public MenuTabBarTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(TabSpanTest, TheChosenTabTakesTheWideSpanAndTheOthersShareTheRest) {
    const SpanCase& c = GetParam();
    // With the tutorial off no tab is locked, so the cards tab can be chosen by a new player.
    Registry().ByteBrewController->IsTutorialEnabled = false;
    OpenMenu();
    TapShown(TAB_NODES[c.chosen]);
    Seconds(TabElementUI::WIDTH_DURATION + 0.1);
    float start = 0.0f;
    for (int tab = 0; tab < PAGE_COUNT; ++tab) {
        auto& rect = Part<RectTransform>(TAB_NODES[tab]);
        EXPECT_NEAR(rect.AnchorMin.x, start, 1e-4f) << TAB_NODES[tab];
        EXPECT_NEAR(rect.AnchorMax.x, c.edges[tab], 1e-4f) << TAB_NODES[tab];
        start = c.edges[tab];
    }
    // The wide tab takes 1.15 / 5 = 0.23 of the bar, and the other four share 0.77, which is
    // 0.1925 each.
    EXPECT_NEAR(Tab(c.chosen).ExpandedWidth(), 0.23f, 1e-6f);
    EXPECT_NEAR(Tab(c.chosen).NormalWidth(), 0.1925f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(FiveTabs, TabSpanTest,
                         ::testing::Values(SpanCase{2, {0.1925f, 0.385f, 0.615f, 0.8075f, 1.0f}},
                                           SpanCase{0, {0.23f, 0.4225f, 0.615f, 0.8075f, 1.0f}},
                                           SpanCase{4, {0.1925f, 0.385f, 0.5775f, 0.77f, 1.0f}},
                                           SpanCase{1, {0.1925f, 0.4225f, 0.615f, 0.8075f, 1.0f}}));

TEST_F(MenuTabBarTest, TabWidthsMoveOverThreeTenthsOfASecond) {
    OpenMenu();
    // Lets any opening movement settle, so that storeFrom is a resting position: 0.8075 with
    // battle chosen, moving to 0.77 with store chosen.
    Seconds(0.5);
    auto& store = Part<RectTransform>("StoreTab");
    auto& battle = Part<RectTransform>("BattleTab");
    float storeFrom = store.AnchorMin.x;
    TapShown("StoreTab");  // two frames
    Frames(7);             // 0.15 s into the move
    EXPECT_LT(store.AnchorMin.x, storeFrom - 0.001f) << "the store tab has begun to widen";
    EXPECT_GT(store.AnchorMin.x, 0.77f + 0.001f) << "but not at once";
    EXPECT_GT(battle.AnchorMax.x - battle.AnchorMin.x, 0.1925f + 0.001f) << "the battle tab is still narrowing";
    // Twelve more frames bring the total to 21, or 0.35 s, just past the end of the move.
    Seconds(0.2);
    EXPECT_NEAR(store.AnchorMin.x, 0.77f, 1e-4f);
    EXPECT_NEAR(battle.AnchorMax.x - battle.AnchorMin.x, 0.1925f, 1e-4f);
}

TEST_F(MenuTabBarTest, EveryTabTitleFitsANarrowTabAtTheSameSize) {
    OpenMenu();
    // Comes to 207.9 units. Titles are measured against this and not their current tab, because
    // the open battle tab is wide at this moment.
    constexpr float NARROW_TAB = 0.1925f * 1080.0f;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        Text& title = *FindUnder(Find(TAB_NODES[page]), "Title")->GetComponent<Text>();
        EXPECT_FLOAT_EQ(title.ShownFontSize(), title.FontSize) << TAB_NODES[page] << " shrank";
        EXPECT_EQ(title.FontSize, FindUnder(Find(TAB_NODES[0]), "Title")->GetComponent<Text>()->FontSize);
        EXPECT_LT(title.PreferredSize().x, NARROW_TAB) << TAB_NODES[page];
    }
}

TEST(TabElementSpanTest, OneTabFillsTheBarAndTheSpansOfAnyCountTileIt) {
    // A single tab is its own case: the general formula would give it 1.15 of the bar and divide
    // the rest by zero tabs.
    EXPECT_EQ(TabElementUI::Span(0, 0, 1), (std::pair<float, float>{0.0f, 1.0f}));
    for (int count = 2; count <= 7; ++count) {
        for (int chosen = 0; chosen < count; ++chosen) {
            float end = 0.0f;
            for (int tab = 0; tab < count; ++tab) {
                auto [from, to] = TabElementUI::Span(tab, chosen, count);
                EXPECT_NEAR(from, end, 1e-5f) << count << " tabs, " << chosen << " chosen, tab " << tab;
                // With two tabs this gives 0.575 and 0.425; with seven, about 0.164 and 0.139.
                float width = tab == chosen ? 1.15f / count : (1.0f - 1.15f / count) / (count - 1);
                EXPECT_NEAR(to - from, width, 1e-5f) << count << " tabs, " << chosen << " chosen, tab " << tab;
                end = to;
            }
            EXPECT_FLOAT_EQ(end, 1.0f);
        }
    }
}

TEST_F(MenuTabBarTest, RunningShortOfGemsOpensTheStoreAndSlidesToTheGemOffers) {
    OpenMenu();
    auto& content = Part<RectTransform>("StoreContent");
    // Scrolled away from the top first, so that the return to 0 can be seen. The checks after
    // Raise run no frame, so the page change and the reset must happen inside that call.
    content.AnchoredPosition.y = 300.0f;
    CardPageUI::NotEnoughGem.Raise();  // the cards page ran short of gems
    EXPECT_EQ(ShownPage(), static_cast<int>(PagesEnum::StorePage));
    EXPECT_EQ(PageTitle(), "STORE");
    EXPECT_FLOAT_EQ(content.AnchoredPosition.y, 0.0f) << "the slide starts at the top";
    Seconds(0.25);
    EXPECT_GT(content.AnchoredPosition.y, 0.0f);
    EXPECT_LT(content.AnchoredPosition.y, 825.0f);
    // Now 33 frames, or 0.55 s, after the event; the slide must have come to rest by then.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(content.AnchoredPosition.y, 825.0f);
}

}  // namespace
}  // namespace ringfort
