/*
 * Checks the upgrade pages shown during a battle: texts and prices of the lines, buying by tap and
 * by holding, the choice of amount, and how unlocked groups are laid out and reached by tabs. Most
 * tests set levels or groups in the profile, open the battle with its pages, set the cash and read
 * the lines back. Cash changes refresh the lines at once, so no frame is needed between setting
 * cash and reading a price. Page content exists while its tab is not chosen: it can be read, but
 * it takes no touches until ShowPage. The last test covers the tab widths alone, without a scene.
 */
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/run/NoUpgradeElementUI.h"
#include "game/screens/run/RunCharacterUpgradeElementUI.h"
#include "game/screens/run/RunUpgradeElementUI.h"
#include "game/screens/widgets/BuyAmountSelectorUI.h"
#include "game/screens/widgets/GameTabBarUI.h"
#include "tests/game/screens/run/RunSceneFixture.h"

namespace ringfort {
namespace {

using U = WorkshopUpgrade;

// Exact comparison is enough here, because the colours compared are copied from constants and not
// calculated.
bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class RunUpgradeElementUITest : public RunSceneFixture {
protected:
    // Finds nodes on hidden pages too, so texts can be read without choosing their tab.
    Node& Find(const std::string& name) {
        Node* node = UiQuery::Find(_engine.Scenes(), name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    template <class T>
    T& Part(const std::string& name) {
        T* part = Find(name).GetComponent<T>();
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    // The line's node carries the bare name of the upgrade, and its parts add a suffix, as in
    // "CriticalChanceCostText".
    RunUpgradeElementUI& Line(WorkshopUpgrade upgrade) { return Part<RunUpgradeElementUI>(Name(upgrade)); }
    std::string CostText(WorkshopUpgrade upgrade) { return Part<Text>(Name(upgrade) + "CostText").GetText(); }
    Text& Cost(WorkshopUpgrade upgrade) { return Part<Text>(Name(upgrade) + "CostText"); }
    // A Click on it is ignored while its page is hidden or the button is not interactable, so
    // tests that buy call ShowPage first.
    Button& Buy(WorkshopUpgrade upgrade) { return Part<Button>(Name(upgrade) + "BuyButton"); }
    // Chooses a page's tab, as only the chosen page takes touches.
    void ShowPage(WorkshopCategory category) { Pages->TabBar->Tabs[static_cast<int>(category)]->Click(); }
    // Live children of a page's content (old ones wait for the end of the frame).
    std::vector<Node*> ContentOf(int page) {
        std::vector<Node*> live;
        for (const auto& child : Pages->Contents[page]->GetNode().Children())
            if (!child->IsDestroyed()) live.push_back(child.get());
        return live;
    }
};

// Texts shown at the default 540x960 window, half the reference canvas: 24 canvas units make 12 pixels.
constexpr float SMALLEST_READABLE = 24.0f;

// Walks the tree depth first and starts with the node itself. It doesn't ask whether a node is
// shown, so the texts of pages not chosen are collected too.
template <class T>
void CollectUnder(Node& node, std::vector<T*>& found) {
    if (auto* part = node.GetComponent<T>()) found.push_back(part);
    for (const auto& child : node.Children())
        if (!child->IsDestroyed()) CollectUnder(*child, found);
}

// The text drawn at its shown size stays inside its box.
void ExpectReadableAndInside(Text& text) {
    const float shown = text.ShownFontSize();
    const Vec2 box = text.GetNode().GetComponent<RectTransform>()->Size();
    // The text is measured at its FontSize, so the size really shown is put there for the
    // measurement and the set size is restored right after, before the checks.
    const float set = text.FontSize;
    text.FontSize = shown;
    // A wrapping text is measured at the width of its box. One that doesn't wrap gets no width, so
    // its full length is compared with the box.
    const Vec2 drawn = text.PreferredSize(text.Wrap ? box.x : 0.0f);
    text.FontSize = set;
    EXPECT_GE(shown, SMALLEST_READABLE) << text.GetNode().Name() << " \"" << text.PlainText() << "\"";
    // One canvas unit of tolerance absorbs rounding in the measurement.
    EXPECT_LE(drawn.x, box.x + 1.0f) << text.GetNode().Name() << " \"" << text.PlainText() << "\"";
    EXPECT_LE(drawn.y, box.y + 1.0f) << text.GetNode().Name() << " \"" << text.PlainText() << "\"";
}

TEST_F(RunUpgradeElementUITest, LongestTitlesAndPricesStayReadableAtTheDefaultWindow) {
    OpenBattle(true);
    struct Case {
        const char* title;
        const char* price;
    };
    // A long title, a long price and a short pair; every line on every page takes each of them in
    // turn.
    const Case cases[] = {
        {"Rocketeer Attack Speed", "<sprite=0>14.73K"},
        {"Critical Chance", "<sprite=0>999.99M"},
        {"Ranger Count", "<sprite=0>8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<Text*> texts;
        std::vector<RunUpgradeElementUI*> lines;
        for (RectTransform* content : Pages->Contents) {
            CollectUnder(content->GetNode(), texts);
            CollectUnder(content->GetNode(), lines);
        }
        // Without lines the loops below would check nothing and the test would pass.
        ASSERT_FALSE(lines.empty());
        for (RunUpgradeElementUI* line : lines) {
            line->TitleText->SetText(c.title);
            line->CostText->SetText(c.price);
        }
        for (Text* text : texts) ExpectReadableAndInside(*text);
    }
}

// A line's texts and button

TEST_F(RunUpgradeElementUITest, LineShowsTitleValueAndPriceAndEnablesBuyingByCash) {
    // The value follows the level, so level 1 shows 5. The price follows the levels bought in this
    // run, so it still starts at 10.
    SetPermanentLevel(U::CriticalChance, 1);
    OpenBattle(true);
    struct Case {
        double cash;
        bool enabled;
    };
    // Price at 0 levels bought: 10.
    for (Case c : {Case{9, false}, Case{10, true}, Case{500, true}}) {
        SCOPED_TRACE(c.cash);
        Run->SetCash(c.cash);
        EXPECT_EQ(Part<Text>("CriticalChanceTitleText").GetText(), "Critical Chance");
        EXPECT_EQ(Part<Text>("CriticalChanceValueText").GetText(), "5");
        EXPECT_EQ(CostText(U::CriticalChance), "$10");
        EXPECT_TRUE(SameColour(Cost(U::CriticalChance).Colour,
                               c.enabled ? GameUtilities::WhiteColor : GameUtilities::RedTextColor));
        EXPECT_EQ(Buy(U::CriticalChance).Interactable, c.enabled);
    }
}

TEST_F(RunUpgradeElementUITest, LineAtMaxLevelShowsMaxedAndCannotBeBought) {
    // Five is the maximum level the fixture gives this upgrade.
    SetPermanentLevel(U::CriticalChance, 5);
    OpenBattle(true);
    // More cash than any price here, so only the level can be what blocks the purchase.
    Run->SetCash(1e9);
    EXPECT_EQ(CostText(U::CriticalChance), "MAXED");
    EXPECT_TRUE(SameColour(Cost(U::CriticalChance).Colour, GameUtilities::RedTextColor));
    EXPECT_FALSE(Buy(U::CriticalChance).Interactable);
    // Calling the handler directly goes round the disabled button and shows that the handler
    // refuses by itself.
    EXPECT_FALSE(Line(U::CriticalChance).OnBuyButtonClicked());
    EXPECT_EQ(RunLevel(U::CriticalChance), 5);
}

TEST_F(RunUpgradeElementUITest, TappingBuyRaisesTheLevelChargesThePriceAndShowsTheNextOne) {
    SetPermanentLevel(U::CriticalChance, 1);
    OpenBattle(true);
    // Pays for the first two levels, 10 and 15, and leaves 5, which is below the third price of
    // 20.
    Run->SetCash(30);
    Buy(U::CriticalChance).Click();
    EXPECT_EQ(RunLevel(U::CriticalChance), 1) << "the attack page is hidden behind the units page";
    ShowPage(WorkshopCategory::Attack);
    Buy(U::CriticalChance).Click();
    EXPECT_EQ(RunLevel(U::CriticalChance), 2);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 20);
    EXPECT_EQ(Line(U::CriticalChance).Level(), 2);
    // The start level stays where the run began. The price counts the difference, 2 - 1 = 1
    // bought, and so is 10 + 5 = 15.
    EXPECT_EQ(Line(U::CriticalChance).StartLevel(), 1);
    EXPECT_EQ(Part<Text>("CriticalChanceValueText").GetText(), "10");
    EXPECT_EQ(CostText(U::CriticalChance), "$15");
    Buy(U::CriticalChance).Click();
    EXPECT_EQ(CostText(U::CriticalChance), "$20");
    EXPECT_FALSE(Buy(U::CriticalChance).Interactable) << "5 cash left";
    // This click is refused, so neither the level nor the cash changes.
    Buy(U::CriticalChance).Click();
    EXPECT_EQ(RunLevel(U::CriticalChance), 3);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 5);
}

TEST_F(RunUpgradeElementUITest, TheChosenAmountIsPricedOnEveryButtonAndBoughtWithOneTap) {
    // Run cost 10 + 5 x bought.
    SetMaxLevel(U::CriticalChance, 30);
    SetPermanentLevel(U::CriticalChance, 1);
    OpenBattle(true);
    ShowPage(WorkshopCategory::Attack);
    Run->SetCash(400);
    auto badge = [this] { return Part<Text>("CriticalChanceLevelsText").GetText(); };
    EXPECT_EQ(CostText(U::CriticalChance), "$10");
    EXPECT_EQ(badge(), "");

    // Ten levels from none bought cost 10 + 15 + ... + 55 = 325. The badge shows the number of
    // levels behind the price and is empty for a single one.
    Part<Button>("RunBuyTenButton").Click();
    EXPECT_EQ(Pages->BuyAmountSelector->Amount(), BuyAmount::Ten);
    EXPECT_EQ(CostText(U::CriticalChance), "$325");
    EXPECT_EQ(badge(), "\u00D710");
    EXPECT_TRUE(Buy(U::CriticalChance).Interactable);
    Buy(U::CriticalChance).Click();
    EXPECT_EQ(RunLevel(U::CriticalChance), 11);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 75);
    // With ten bought the next ten run from 60 to 105 and add up to 825.
    EXPECT_EQ(CostText(U::CriticalChance), "$825") << "the next ten from 10 bought";
    EXPECT_FALSE(Buy(U::CriticalChance).Interactable);
    EXPECT_TRUE(SameColour(Cost(U::CriticalChance).Colour, GameUtilities::RedTextColor));

    Part<Button>("RunBuyMaxButton").Click();
    // The first level costs 60 and two would cost 60 + 65 = 125, so 75 cash covers one.
    EXPECT_EQ(CostText(U::CriticalChance), "$60") << "as many as 75 cash covers: one";
    EXPECT_EQ(badge(), "\u00D71");
    Run->SetCash(59);
    EXPECT_EQ(CostText(U::CriticalChance), "$60") << "none covered: the next level, out of reach";
    EXPECT_FALSE(Buy(U::CriticalChance).Interactable);

    Part<Button>("RunBuyOneButton").Click();
    EXPECT_EQ(badge(), "");
    EXPECT_EQ(CostText(U::CriticalChance), "$60");
}

TEST_F(RunUpgradeElementUITest, ABoughtLinesButtonPulsesBriefly) {
    SetPermanentLevel(U::CriticalChance, 1);
    OpenBattle(true);
    ShowPage(WorkshopCategory::Attack);
    // Covers one level at 10 and leaves 5, too little for the next at 15.
    Run->SetCash(15);
    Node& button = Buy(U::CriticalChance).GetNode();
    // Taken before the first purchase, as the pulse changes this very scale.
    const Vec2 rest = button.LocalScale();
    Buy(U::CriticalChance).Click();
    // Two frames in, the pulse is still running; half a second later the button is back at rest.
    RunFor(0.03);
    EXPECT_GT(button.LocalScale().x, rest.x);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(button.LocalScale().x, rest.x);
    // The pulse belongs to a completed purchase, not to the touch.
    Buy(U::CriticalChance).Click();  // 5 cash left: refused
    RunFor(0.03);
    EXPECT_FLOAT_EQ(button.LocalScale().x, rest.x);
}

TEST_F(RunUpgradeElementUITest, FreeUpgradeRefreshesOnlyItsOwnLine) {
    OpenBattle(true);
    // The cash is set before the levels, since a cash change refreshes every line and would hide
    // what is checked here.
    Run->SetCash(0);
    SetRunLevel(U::CriticalChance, 3);
    SetRunLevel(U::CriticalFactor, 3);
    // Raised by hand for one upgrade, while the run levels of two were changed silently. Three
    // levels above the start the price is 10 + 5 x 3 = 25.
    RunController::RunUpgradeUpgraded.Raise(Data(U::CriticalChance));
    EXPECT_EQ(Line(U::CriticalChance).Level(), 3);
    EXPECT_EQ(CostText(U::CriticalChance), "$25");
    EXPECT_EQ(Line(U::CriticalFactor).Level(), 0) << "not refreshed until the cash changes";
}

TEST_F(RunUpgradeElementUITest, HeldBuyButtonRepeatsWhileAffordableAndHoldsTheScrollStill) {
    OpenBattle(true);
    Run->SetCash(10 + 15 + 20);  // exactly three levels
    ShowPage(WorkshopCategory::Attack);
    Button& buy = Buy(U::CriticalChance);
    ScrollView* scroll = Line(U::CriticalChance).ScrollRect;
    ASSERT_NE(scroll, nullptr);
    // The press stops vertical scrolling until the release, so a finger that drifts while holding
    // doesn't move the page away from under it.
    buy.PointerDown();
    EXPECT_FALSE(scroll->Vertical);
    // Pressing alone buys nothing; purchases begin only after the hold delay.
    RunFor(0.4);
    EXPECT_EQ(RunLevel(U::CriticalChance), 0) << "nothing before the hold delay";
    // The button is still held, but the third level uses up the cash and the repeating purchases
    // end there.
    RunFor(1.6);
    EXPECT_EQ(RunLevel(U::CriticalChance), 3);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 0);
    buy.PointerUp();
    EXPECT_TRUE(scroll->Vertical);
}

TEST_F(RunUpgradeElementUITest, PlayerTapsThroughTheTabsAndBuysOnTheShownPage) {
    EventSystem events;
    // With an event system the taps go through hit testing, as a player's would, where other tests
    // call Click on the button itself.
    _engine.AddSystem(events);
    OpenBattle(true);
    Run->SetCash(100);
    // The position belongs to a button on a page not chosen, which must not catch the touch.
    UiQuery::Tap(Find("CriticalChanceBuyButton"));
    _engine.Tick(FRAME);
    EXPECT_EQ(RunLevel(U::CriticalChance), 0) << "the hidden attack page lets the tap through";
    UiQuery::Tap(Find("AttackTab"));
    _engine.Tick(FRAME);
    ASSERT_EQ(Pages->TabBar->SelectedIndex(), 1);
    EXPECT_TRUE(UiQuery::IsShown(Find("CriticalChanceBuyButton")));
    UiQuery::Tap(Find("CriticalChanceBuyButton"));
    _engine.Tick(FRAME);
    EXPECT_EQ(RunLevel(U::CriticalChance), 1);
    EXPECT_DOUBLE_EQ(Run->Cash.ToDouble(), 90);
    // The event system is a local variable, so the engine has to let go of it before the test
    // returns.
    _engine.RemoveSystem(events);
}

// Pages

TEST_F(RunUpgradeElementUITest, PlaceholderTextNamesTheCategoryInLowerCase) {
    struct Case {
        WorkshopCategory category;
        const char* text;
    };
    for (Case c : {Case{WorkshopCategory::Characters, "Unlock characters in the workshop"},
                   Case{WorkshopCategory::Attack, "Unlock attack in the workshop"},
                   Case{WorkshopCategory::Defense, "Unlock defense in the workshop"},
                   Case{WorkshopCategory::Utility, "Unlock utility in the workshop"}})
        EXPECT_EQ(NoUpgradeElementUI::MessageFor(c.category), c.text);
}

TEST_F(RunUpgradeElementUITest, PageWithoutUnlockedGroupsHoldsOnePlaceholder) {
    OpenBattle(true);
    // The fixture leaves "Fortification" locked, so the defense page has no group to show.
    std::vector<Node*> defense = ContentOf(static_cast<int>(WorkshopCategory::Defense));
    ASSERT_EQ(defense.size(), 1u);
    auto* placeholder = defense[0]->GetComponent<NoUpgradeElementUI>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->InfoText->GetText(), "Unlock defense in the workshop");
}

TEST_F(RunUpgradeElementUITest, GroupsBecomeRowsOfTwoLinesOrAUnitBlock) {
    // The page follows the order in the profile and not that of the data set, where "Plunder"
    // comes first.
    Profile().UnlockedWorkshopUpgradeGroups = {"Ranger", "Royal Favour", "Plunder"};
    OpenBattle(true);
    // Utility: Royal Favour (2 upgrades) then Plunder (3), each group starting a row.
    std::vector<Node*> utility = ContentOf(static_cast<int>(WorkshopCategory::Utility));
    std::vector<std::vector<std::string>> rows;
    for (Node* row : utility) {
        rows.emplace_back();
        // The rows are read as the names of their children, which are the upgrade names.
        for (const auto& line : row->Children()) rows.back().push_back(line->Name());
    }
    // A row holds two lines at most, and a group never fills up the row of the one before: the
    // third upgrade of "Plunder" stands alone.
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {"CrownsKillBonus", "CorwnsPerWave"}, {"CashKillBonus", "CashPerWave"}, {"InterestPerWave"}}));
    std::vector<Node*> units = ContentOf(static_cast<int>(WorkshopCategory::Characters));
    ASSERT_EQ(units.size(), 1u);
    auto* block = units[0]->GetComponent<RunCharacterUpgradeElementUI>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->UnitId(), 0);
    EXPECT_EQ(block->TitleText->GetText(), "Ranger");
    std::vector<WorkshopUpgrade> lines;
    for (RunUpgradeElementUI* line : block->UpgradeElements) lines.push_back(line->Data()->WorkshopUpgrade);
    EXPECT_EQ(lines, (std::vector<WorkshopUpgrade>{U::RangeCharacterQuantity, U::RangeCharacterSpawnRate,
                                                   U::RangeCharacterDamage, U::RangeCharacterHealth}));
    // Each line needs the scroll view of its page, as holding its buy button has to stop that one.
    EXPECT_EQ(block->UpgradeElements[0]->ScrollRect, Pages->ScrollRects[0]);
}

TEST_F(RunUpgradeElementUITest, ReloadingPagesReplacesTheirContent) {
    OpenBattle(true);
    Profile().UnlockedWorkshopUpgradeGroups.push_back("Fortification");
    // No frame runs after the reload, so the old content is still among the children and marked as
    // destroyed; ContentOf leaves it out.
    Pages->LoadPages();
    std::vector<Node*> defense = ContentOf(static_cast<int>(WorkshopCategory::Defense));
    ASSERT_EQ(defense.size(), 1u);
    EXPECT_EQ(defense[0]->GetComponent<NoUpgradeElementUI>(), nullptr);
    // Two attack upgrades fill one row. A reload that kept the old content would give two.
    EXPECT_EQ(ContentOf(static_cast<int>(WorkshopCategory::Attack)).size(), 1u);
}

TEST_F(RunUpgradeElementUITest, FirstTabIsChosenAndEachTabShowsItsPageTitleAndColour) {
    OpenBattle(true);
    EXPECT_EQ(Pages->TabBar->SelectedIndex(), 0);
    const char* tabs[] = {"CharactersTab", "AttackTab", "DefenseTab", "UtilityTab"};
    const char* titles[] = {"UNITS", "ATTACK", "DEFENSE", "UTILITY"};
    // Tab 0 comes first and is not clicked, which checks the state after opening. The rest are out
    // of order, so the test doesn't depend on moving to the neighbouring tab.
    for (int chosen : {0, 2, 1, 3}) {
        SCOPED_TRACE(chosen);
        if (chosen != 0) Part<Button>(tabs[chosen]).Click();
        EXPECT_EQ(Pages->PageTitle->GetText(), titles[chosen]);
        EXPECT_TRUE(SameColour(Pages->TitleImage->Colour, Pages->PageColors[chosen]));
        for (int page = 0; page < UpgradePagesUI::PAGE_COUNT; ++page) {
            CanvasGroup& group = *Pages->TabBar->Pages[page];
            // Pages not chosen are made transparent and closed to touches, but they are not
            // removed.
            EXPECT_EQ(group.Alpha, page == chosen ? 1.0f : 0.0f);
            EXPECT_EQ(group.BlocksRaycasts, page == chosen);
            EXPECT_EQ(group.Interactable, page == chosen);
        }
    }
}

// Tab bar widths

TEST(GameTabBarUITest, ChosenTabWidensAndTheOthersShareTheRest) {
    struct Case {
        int count, chosen;
        std::vector<std::pair<float, float>> spans;
    };
    // Four tabs: expanded 1.15 / 4 = 0.2875, normal 0.7125 / 3 = 0.2375. Five: 0.23 and 0.1925.
    const Case cases[] = {
        {4, 0, {{0.0f, 0.2875f}, {0.2875f, 0.525f}, {0.525f, 0.7625f}, {0.7625f, 1.0f}}},
        {4, 2, {{0.0f, 0.2375f}, {0.2375f, 0.475f}, {0.475f, 0.7625f}, {0.7625f, 1.0f}}},
        {4, 3, {{0.0f, 0.2375f}, {0.2375f, 0.475f}, {0.475f, 0.7125f}, {0.7125f, 1.0f}}},
        {5, 2, {{0.0f, 0.1925f}, {0.1925f, 0.385f}, {0.385f, 0.615f}, {0.615f, 0.8075f}, {0.8075f, 1.0f}}},
    };
    for (const Case& c : cases) {
        for (int tab = 0; tab < c.count; ++tab) {
            SCOPED_TRACE(testing::Message() << c.count << " tabs, chosen " << c.chosen << ", tab " << tab);
            // Tabs up to the chosen one start at their index times the normal width, and later
            // ones are pushed on by the extra width. With four tabs and tab 2 chosen, tab 3 starts
            // at 2 x 0.2375 + 0.2875 = 0.7625.
            auto [from, to] = GameTabBarUI::TabSpan(tab, c.chosen, c.count);
            // The widths are rounded floats, so edges are compared with a tolerance.
            EXPECT_NEAR(from, c.spans[tab].first, 1e-6);
            EXPECT_NEAR(to, c.spans[tab].second, 1e-6);
        }
    }
}

}  // namespace
}  // namespace ringfort
