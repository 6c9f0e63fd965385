/*
 * Drives one upgrade line of the workshop through its whole life: quoting a price, taking a tap or
 * a hold, paying, reporting and ending at MAXED. A test sets crowns and levels, opens the menu and
 * taps buttons found by upgrade name, then checks the text and colour shown against the crowns,
 * the levels and the recorded analytics events. The same crown change that pays for one line also
 * refreshes the others, so several tests watch a neighbouring line. Expected prices follow the
 * catalogue's straight-line costs, taken in whole crowns below 1000.
 */
#include "tests/game/screens/workshop/WorkshopSceneFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/workshop/WorkshopUpgradeElementUI.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/PurchasePulse.h"

#include <map>

namespace ringfort {
namespace {

using U = WorkshopUpgrade;

class WorkshopUpgradeElementUITest : public WorkshopSceneFixture {
protected:
    std::string CostText(U upgrade) { return TextOf(Name(upgrade) + "CostText"); }
    Color CostColour(U upgrade) { return Part<Text>(Name(upgrade) + "CostText").Colour; }
    Button& Buy(U upgrade) { return Part<Button>(Name(upgrade) + "BuyButton"); }
    void TapBuy(U upgrade) { TapShown(Name(upgrade) + "BuyButton"); }
    // A map makes the comparison independent of the order in which the event lists its parameters,
    // while a missing or extra one still fails.
    std::map<std::string, std::string> Parameters(const AnalyticsEvent& event) {
        return {event.Parameters.begin(), event.Parameters.end()};
    }
};

TEST_F(WorkshopUpgradeElementUITest, TapBuysOneLevelAndPaysThePriceShown) {
    SetCrowns(1000);
    OpenMenu();
    ASSERT_EQ(CostText(U::RangeCharacterSpawnRate), "<sprite=0>50");
    TapBuy(U::RangeCharacterSpawnRate);
    EXPECT_EQ(Level(U::RangeCharacterSpawnRate), 1);
    EXPECT_DOUBLE_EQ(Crowns(), 950);
    EXPECT_EQ(CostText(U::RangeCharacterSpawnRate), "<sprite=0>60") << "the line shows the next level's price";
    // The level is 1 by now, so the expected text is the formatted value of 1 + 0.1, with no
    // prefix or suffix.
    EXPECT_EQ(TextOf("RangeCharacterSpawnRateValueText"),
              GameUtilities::GetPolynomialString(1, Data(U::RangeCharacterSpawnRate).ValuePolynomialData, "", ""));
    EXPECT_EQ(Level(U::RangeCharacterDamage), 0) << "only the tapped line levels up";
}

TEST_F(WorkshopUpgradeElementUITest, TenLevelsShowTheirSummedPriceAndAreBoughtWithOnePayment) {
    // The catalogue caps this upgrade at 5, so the record is raised to 20 before the menu opens.
    // Ten levels then fit below the cap and ten more are still left to quote.
    for (WorkshopUpgradeData& record : _resources.WorkshopUpgradeDatas)
        if (record.WorkshopUpgrade == U::RangeCharacterSpawnRate) record.MaxLevel = 20;
    const WorkshopUpgradeData& data = Data(U::RangeCharacterSpawnRate);
    BigNumber ten = 0;
    for (int level = 0; level < 10; ++level) {
        BigNumber price = GameUtilities::GetPolynomial(level, data.CostPolynomailData);
        // Each level is rounded down before it is added, not the sum afterwards. Here the prices
        // run from 50 to 140 and come to 950.
        ten += price < BigNumber(1000) ? price.Floor() : price;
    }
    ASSERT_GE(data.MaxLevel, 10);
    SetCrowns(ten.ToDouble() + 7);
    OpenMenu();
    // Counted from after the menu has opened, so the single change expected below is the purchase
    // itself.
    int crownChanges = 0;
    auto crowns = UserController::CrownChanged.Subscribe([&] { ++crownChanges; });
    TapShown("WorkshopBuyTenButton");
    EXPECT_EQ(CostText(U::RangeCharacterSpawnRate), "<sprite=0>" + EconomyController::CostAsString(ten));
    EXPECT_EQ(TextOf("RangeCharacterSpawnRateLevelsText"), "\u00D710");
    TapBuy(U::RangeCharacterSpawnRate);
    EXPECT_EQ(Level(U::RangeCharacterSpawnRate), 10);
    EXPECT_DOUBLE_EQ(Crowns(), 7);
    EXPECT_EQ(crownChanges, 1) << "one payment for the ten";
    std::vector<std::string> levels;
    // Although there is one payment, each level reached is reported as an event of its own, in
    // rising order.
    for (const AnalyticsEvent& event : Analytics.Events)
        if (event.Name == "WorkshopUpgrade") levels.push_back(*event.Find("Level"));
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The next ten would cost 150 up to 240, 1950 together, so the button must be off even though
    // the cap still allows them.
    EXPECT_FALSE(Buy(U::RangeCharacterSpawnRate).Interactable) << "7 crowns cover no more ten";
}

TEST_F(WorkshopUpgradeElementUITest, MaxBuysWhatTheCrownsCoverUpToTheCap) {
    const WorkshopUpgradeData& data = Data(U::RangeCharacterSpawnRate);
    auto price = [&](int level) {
        BigNumber p = GameUtilities::GetPolynomial(level, data.CostPolynomailData);
        return p < BigNumber(1000) ? p.Floor() : p;
    };
    // Level 2 of 5, which leaves three levels at 70, 80 and 90. With 2400 crowns for a sum of 240,
    // the cap is what limits the purchase and not the purse.
    SetLevel(U::RangeCharacterSpawnRate, data.MaxLevel - 3);
    BigNumber lastThree = price(data.MaxLevel - 3) + price(data.MaxLevel - 2) + price(data.MaxLevel - 1);
    SetCrowns(lastThree.ToDouble() * 10);
    OpenMenu();
    TapShown("WorkshopBuyMaxButton");
    EXPECT_EQ(CostText(U::RangeCharacterSpawnRate), "<sprite=0>" + EconomyController::CostAsString(lastThree));
    EXPECT_EQ(TextOf("RangeCharacterSpawnRateLevelsText"), "\u00D73");
    TapBuy(U::RangeCharacterSpawnRate);
    EXPECT_EQ(Level(U::RangeCharacterSpawnRate), data.MaxLevel);
    // Ten times the price was set and one part is spent, so nine parts remain: 2160.
    EXPECT_DOUBLE_EQ(Crowns(), (lastThree * 9.0).ToDouble());
    EXPECT_EQ(CostText(U::RangeCharacterSpawnRate), "MAXED");
    EXPECT_EQ(TextOf("RangeCharacterSpawnRateLevelsText"), "");
}

TEST_F(WorkshopUpgradeElementUITest, TheLevelsBadgeRidesTheButtonsTopEdgeOnAPillOfItsOwnOnlyWhileItShowsANumber) {
    SetCrowns(1e9);
    OpenMenu();
    Text& badge = Part<Text>("RangeCharacterDamageLevelsText");
    // The one-level price shows an empty badge, and the pill behind it has to be switched off
    // along with it.
    Node& button = Buy(U::RangeCharacterDamage).GetNode();
    const Image* pill = badge.GetNode().GetComponent<Image>();
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(badge.GetText(), "");
    EXPECT_FALSE(pill->IsEnabled()) << "no empty pill over a one-level price";

    TapShown("WorkshopBuyTenButton");
    EXPECT_EQ(badge.GetText(), "\u00D710");
    EXPECT_TRUE(pill->IsEnabled());
    Rect onPill = UiQuery::ScreenRect(badge.GetNode());
    Rect under = UiQuery::ScreenRect(button);
    // Screen y grows downwards, so a smaller minimum means the badge sticks out above the button.
    // The next check makes it reach below the button's top edge as well.
    EXPECT_LT(onPill.Min().y, under.Min().y);
    EXPECT_GT(onPill.Max().y, under.Min().y) << "the badge crosses the button's outline, so its pill must hide it";
    // Sibling order decides what is drawn on top only between children of one parent, so that is
    // made sure of first.
    ASSERT_EQ(badge.GetNode().Parent(), button.Parent());
    EXPECT_GT(badge.GetNode().SiblingIndex(), button.SiblingIndex()) << "drawn over the button";
    EXPECT_GE(onPill.Min().x, under.Min().x);
    EXPECT_LE(onPill.Max().x, under.Max().x);

    TapShown("WorkshopBuyOneButton");
    EXPECT_EQ(badge.GetText(), "");
    EXPECT_FALSE(pill->IsEnabled());
}

TEST_F(WorkshopUpgradeElementUITest, PriceTheCrownsDoNotCoverIsRedAndTheButtonDoesNothing) {
    SetCrowns(49);
    OpenMenu();
    EXPECT_EQ(CostColour(U::RangeCharacterSpawnRate), GameUtilities::RedTextColor);
    EXPECT_FALSE(Buy(U::RangeCharacterSpawnRate).Interactable);
    // The button is still shown while disabled, so the tap finds it. What is tested is that
    // nothing is bought or reported.
    TapBuy(U::RangeCharacterSpawnRate);
    EXPECT_EQ(Level(U::RangeCharacterSpawnRate), 0);
    EXPECT_DOUBLE_EQ(Crowns(), 49);
    EXPECT_TRUE(Analytics.Events.empty());

    SetCrowns(50);  // every line hears the crowns change
    EXPECT_EQ(CostColour(U::RangeCharacterSpawnRate), GameUtilities::WhiteColor);
    EXPECT_TRUE(Buy(U::RangeCharacterSpawnRate).Interactable);
    EXPECT_EQ(CostColour(U::RangeCharacterQuantity), GameUtilities::RedTextColor) << "100 crowns stays out of reach";
}

TEST_F(WorkshopUpgradeElementUITest, ABoughtLinesButtonPulsesAndSettlesARefusedOneStaysStill) {
    // Enough for one spawn rate level at 50. The 10 left over keep the count at 100 refused.
    SetCrowns(60);
    OpenMenu();
    Node& bought = Buy(U::RangeCharacterSpawnRate).GetNode();
    Node& refused = Buy(U::RangeCharacterQuantity).GetNode();  // 100 crowns: out of reach
    // Read before any tap, so that the pulse is measured against the untouched size.
    const Vec2 rest = bought.LocalScale();
    TapBuy(U::RangeCharacterSpawnRate);
    TapBuy(U::RangeCharacterQuantity);
    Frames(2);
    // Six ticks have passed since the purchase was tapped, two in each TapBuy and two here, and
    // the pulse must still be visible.
    EXPECT_GT(bought.LocalScale().x, rest.x);
    EXPECT_EQ(refused.LocalScale().x, rest.x);
    // A refusal leaves no pulse component on the button at all. On the bought button it stays
    // after the pulse has ended, as the last check shows.
    EXPECT_EQ(refused.GetComponent<PurchasePulse>(), nullptr);
    Frames(30);
    EXPECT_FLOAT_EQ(bought.LocalScale().x, rest.x) << "back at its resting size";
    EXPECT_FALSE(bought.GetComponent<PurchasePulse>()->IsPulsing());
}

TEST_F(WorkshopUpgradeElementUITest, BuyingRefreshesTheOtherLinesAgainstTheCrownsLeft) {
    SetCrowns(150);
    OpenMenu();
    ASSERT_TRUE(Buy(U::RangeCharacterQuantity).Interactable);
    TapBuy(U::RangeCharacterSpawnRate);  // 150 - 50 leaves exactly the 100 the count costs
    EXPECT_TRUE(Buy(U::RangeCharacterQuantity).Interactable);
    TapBuy(U::RangeCharacterDamage);  // 100 - 50 no longer covers it
    EXPECT_FALSE(Buy(U::RangeCharacterQuantity).Interactable);
    EXPECT_EQ(CostColour(U::RangeCharacterQuantity), GameUtilities::RedTextColor);
}

TEST_F(WorkshopUpgradeElementUITest, FractionalPriceBelowAThousandIsShownChargedAndComparedInWholeCrowns) {
    SetCrowns(99);  // the price is 99.7
    OpenMenu();
    TapShown("WorkshopAttackTab");
    EXPECT_EQ(CostText(U::CriticalChance), "<sprite=0>99");
    // Comparing against the raw 99.7 would leave the button disabled, and charging it would not
    // bring the crowns to exactly 0.
    EXPECT_TRUE(Buy(U::CriticalChance).Interactable);
    TapBuy(U::CriticalChance);
    EXPECT_EQ(Level(U::CriticalChance), 1);
    EXPECT_DOUBLE_EQ(Crowns(), 0);
}

TEST_F(WorkshopUpgradeElementUITest, UpgradeAtItsMaxLevelShowsMaxedAndStaysDisabledWhateverTheCrowns) {
    SetLevel(U::CriticalFactor, 2);  // its highest level
    SetCrowns(1e12);
    OpenMenu();
    TapShown("WorkshopAttackTab");
    EXPECT_EQ(CostText(U::CriticalFactor), "MAXED");
    // The red here does not mean a lack of crowns: a finished line takes the same colour and
    // disabled state as one that is out of reach.
    EXPECT_EQ(CostColour(U::CriticalFactor), GameUtilities::RedTextColor);
    EXPECT_FALSE(Buy(U::CriticalFactor).Interactable);
    TapBuy(U::CriticalFactor);
    EXPECT_EQ(Level(U::CriticalFactor), 2);
    EXPECT_DOUBLE_EQ(Crowns(), 1e12);
}

TEST_F(WorkshopUpgradeElementUITest, LastLevelBoughtTurnsTheLineToMaxed) {
    SetLevel(U::CriticalFactor, 1);
    SetCrowns(1e6);
    OpenMenu();
    TapShown("WorkshopAttackTab");
    // From level 1 the price is 2500 + 1000 = 3500.
    EXPECT_EQ(CostText(U::CriticalFactor), "<sprite=0>3.50K");
    TapBuy(U::CriticalFactor);
    EXPECT_EQ(Level(U::CriticalFactor), 2);
    EXPECT_DOUBLE_EQ(Crowns(), 1e6 - 3500);
    EXPECT_EQ(CostText(U::CriticalFactor), "MAXED");
    EXPECT_FALSE(Buy(U::CriticalFactor).Interactable);
}

TEST_F(WorkshopUpgradeElementUITest, HeldBuyButtonSinksKeepsBuyingWhileAffordableAndHoldsTheListStill) {
    SetCrowns(50 + 60 + 70);  // exactly three levels of the spawn rate
    OpenMenu();
    Node& buy = Find("RangeCharacterSpawnRateBuyButton");
    auto& press = *buy.GetComponent<PressButtonUI>();
    ScrollView& list = *Page->ScrollRects[0];
    // Taken once, before the press, so that the press and the release land on the same spot.
    Vec2 point = UiQuery::VisibleRect(buy).Center();

    // The pointer counts as down over the following frames until the matching call with false.
    Input::FeedPointerButton(point, true);
    Frames(1);
    EXPECT_TRUE(press.IsContentDown()) << "the face sinks onto its lip";
    EXPECT_FALSE(list.IsEnabled()) << "the list holds still under the finger";
    Frames(24);  // 0.4 s
    // 25 ticks have passed since the press, about 0.42 s, and the first purchase must still be to
    // come.
    EXPECT_EQ(Level(U::RangeCharacterSpawnRate), 0) << "nothing before the hold delay";
    // Another 1.5 s gives time for more than three purchases, so it is the empty purse that stops
    // at level 3.
    Frames(90);
    EXPECT_EQ(Level(U::RangeCharacterSpawnRate), 3);
    EXPECT_DOUBLE_EQ(Crowns(), 0);
    EXPECT_FALSE(press.IsContentDown()) << "a button the crowns no longer cover rises again";

    Input::FeedPointerButton(point, false);
    Frames(1);
    EXPECT_TRUE(list.IsEnabled());
    // The press has already bought through its repeats, so letting go must not count as a tap on
    // top of them.
    EXPECT_EQ(Level(U::RangeCharacterSpawnRate), 3) << "the release buys nothing more";
    EXPECT_EQ(Analytics.Names(), std::vector<std::string>(3, "WorkshopUpgrade"));
}

TEST_F(WorkshopUpgradeElementUITest, HoldRepeatsOnEverySecondFrame) {
    SetCrowns(1e9);
    OpenMenu();
    Vec2 point = UiQuery::VisibleRect(Find("RangeCharacterDamageBuyButton")).Center();
    Input::FeedPointerButton(point, true);
    Frames(40);  // well past the hold delay
    // Measured as a difference, so the exact length of the hold delay does not matter.
    int before = Level(U::RangeCharacterDamage);
    Frames(20);
    EXPECT_GT(before, 0);
    // 20 frames at one purchase every second frame make 10 levels. Neither the cap of 50 nor the
    // crowns can cut this short.
    EXPECT_EQ(Level(U::RangeCharacterDamage) - before, 10);
    // Input is fed through static calls, so the press is ended here and not left for whatever runs
    // next.
    Input::FeedPointerButton(point, false);
    Frames(1);
}

TEST_F(WorkshopUpgradeElementUITest, EveryPurchaseReportsTheUpgradeAndQuantityPurchasesReportTheUnit) {
    struct Case {
        U upgrade;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {U::RangeCharacterQuantity, {"WorkshopUpgrade", "CharacterObtained"}},
        {U::RangeCharacterHealth, {"WorkshopUpgrade"}},
    };
    Profile().HighestWaves = {12, 30};
    Profile().CurrentTier = 2;
    Profile().HighestTier = 3;
    Profile().TotalCrownEarned = BigNumber(5000);
    SetCrowns(1000);
    OpenMenu();
    for (const Case& c : cases) {
        // Cleared for each case, so that events 0 and 1 below belong to this purchase.
        Analytics.Events.clear();
        SetLevel(c.upgrade, 1);
        // Sets the same amount again just for the change event, because SetLevel alone does not
        // reach an open line.
        Users->SetCrown(Profile().Crown);  // the lines re-read the level
        TapBuy(c.upgrade);
        ASSERT_EQ(Analytics.Names(), c.events) << Name(c.upgrade);
        // Read after the purchase, so the report must carry the crowns left: 850 after the first
        // case, which pays 150, and 790 after the second, which pays 60.
        std::string crowns = ByteBrewController::ToText(Profile().Crown);
        EXPECT_EQ(Parameters(Analytics.Events[0]),
                  (std::map<std::string, std::string>{{"WorkshopUpgrade", Name(c.upgrade)},
                                                      {"Level", "2"},
                                                      {"CurrentTier", "2"},
                                                      {"HighestTier", "3"},
                                                      {"Crown", crowns}}));
        EXPECT_EQ(Analytics.Events[0].Service, "ByteBrew");
        // Health has no second event. The quantity's second event gives the new level, 2, as its
        // count.
        if (c.events.size() < 2) continue;
        EXPECT_EQ(Parameters(Analytics.Events[1]),
                  (std::map<std::string, std::string>{{"CharacterName", Name(c.upgrade)},
                                                      {"Count", "2"},
                                                      {"HighestWave", "30"},
                                                      {"CurrentTier", "2"},
                                                      {"HighestTier", "3"},
                                                      {"Crown", crowns},
                                                      {"TotalCrownEarned", "5000"}}));
    }
}

TEST_F(WorkshopUpgradeElementUITest, UnitReportWithNoWavesPlayedGivesHighestWaveZero) {
    // An empty wave list has no highest entry, so the report must fall back to "0" and still be
    // sent.
    Profile().HighestWaves.clear();
    SetCrowns(1000);
    OpenMenu();
    TapBuy(U::RangeCharacterQuantity);
    ASSERT_EQ(Analytics.Names(), (std::vector<std::string>{"WorkshopUpgrade", "CharacterObtained"}));
    EXPECT_EQ(Parameters(Analytics.Events[1]).at("HighestWave"), "0");
    EXPECT_EQ(Parameters(Analytics.Events[1]).at("Count"), "1");
}

}  // namespace
}  // namespace ringfort
