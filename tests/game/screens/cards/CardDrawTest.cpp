/*
 * Follows a card draw from the button to its results: gems taken, a copy added to the profile,
 * stars and counters refreshed, the reveal popup opened and an analytics event sent. Draws come
 * from the shared random generator, so tests seed it when they need a certain card or a repeatable
 * series. Profile counts and selected cards are set before the page opens, because the page builds
 * its views from them. Some tests tap the button on screen, while others call its handler
 * directly, which also works when a popup covers the button or the button is hidden.
 */
#include "tests/game/screens/cards/CardSceneFixture.h"

#include "game/screens/cards/NewCardPopup.h"
#include "game/screens/menu/MenuSceneController.h"

#include <set>

namespace ringfort {
namespace {

using C = CardEnum;

class CardDrawTest : public CardSceneFixture {
protected:
    // Gives null when no popup is open or when the open one is of another type, so callers check
    // it before use.
    NewCardPopup* Reveal() { return dynamic_cast<NewCardPopup*>(Popups().ActivePopup()); }
    int TotalCopies() {
        int total = 0;
        for (const auto& [name, count] : Profile().CardCounts) total += count;
        return total;
    }
};

TEST_F(CardDrawTest, ADrawPaysTwentyGemsAddsTheSeededCardAndRevealsIt) {
    SetGems(45);
    OpenCards();
    // The forecast is taken before the click, and the click then has to draw this very card.
    C expected = NextDraw(11);
    Page->OnNewCardButtonClicked();
    EXPECT_EQ(Gems(), 25);
    EXPECT_EQ(Profile().CardCounts, (std::map<std::string, int>{{Name(expected), 1}}));
    CardElementUI& view = View(expected);
    EXPECT_FALSE(view.IsLocked());
    EXPECT_TRUE(CounterShown(view));
    EXPECT_EQ(view.CountText->GetText(), "1/3");
    NewCardPopup* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->Card.Card, expected);
    EXPECT_TRUE(reveal->NewText->GetNode().ActiveSelf()) << "a first copy is new";
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "NewCardPopup Opened"), Breadcrumbs.end());
}

TEST_F(CardDrawTest, TheSameSeedDrawsTheSameCards) {
    std::vector<std::map<std::string, int>> results;
    SetGems(100);
    OpenCards();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Profile().CardCounts.clear();
        // Both rounds start from the same seed, with empty counts and 100 gems, which pays for
        // exactly five draws at 20 each.
        Random::InitState(99);
        for (int i = 0; i < 5; ++i) Page->OnNewCardButtonClicked();
        SetGems(100);
        results.push_back(Profile().CardCounts);
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(CardDrawTest, DuplicatesRaiseTheCountAndTheStarsOnTheCollectionAndInTheSlot) {
    Profile().CardCounts = {{"Power", 7}};
    Profile().SelectedCards = {"Power"};
    SetGems(20);
    OpenCards();
    // Seven copies are past the second star at 3 and on the way to the third at 8, so 7 - 3 = 4 of
    // the 5 needed are held.
    EXPECT_EQ(View(C::Power).StarCount(), 2);
    EXPECT_EQ(Counter(C::Power), "4/5");
    // Find a seed whose next draw is Power.
    std::uint32_t seed = 1;
    while (NextDraw(seed) != C::Power) ++seed;
    // The search ends because Power is one of the drawable cards. Seeding again with the seed
    // found makes the click below repeat that draw.
    Random::InitState(seed);
    Page->OnNewCardButtonClicked();
    EXPECT_EQ(Copies(C::Power), 8);
    EXPECT_EQ(View(C::Power).StarCount(), 3);
    EXPECT_EQ(Counter(C::Power), "0/8");
    EXPECT_EQ(Slot(0).StarCount(), 3) << "the slot shows the new stars too";
    NewCardPopup* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    EXPECT_FALSE(reveal->NewText->GetNode().ActiveSelf()) << "not a first copy";
    const AnalyticsEvent* event = LastEvent("CardObtained");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Parameter(*event, "CardName"), "Power");
    EXPECT_EQ(Parameter(*event, "CardCount"), "8");
    EXPECT_EQ(Parameter(*event, "StarCount"), "3");
}

TEST_F(CardDrawTest, TheCardObtainedEventCarriesTheTiersAndCrowns) {
    Profile().CurrentTier = 2;
    Profile().HighestTier = 3;
    Registry().UserController->SetCrown(BigNumber(1250.0));
    SetGems(20);
    OpenCards();
    TapShown("NewCardButton");
    const AnalyticsEvent* event = LastEvent("CardObtained");
    ASSERT_NE(event, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : event->Parameters) keys.push_back(key);
    // Comparing the whole list fixes the order of the keys as well as their names, so adding or
    // moving a parameter fails here.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"CardName", "CardCount", "StarCount", "CurrentTier", "HighestTier", "Crown"}));
    EXPECT_EQ(Parameter(*event, "CardCount"), "1");
    EXPECT_EQ(Parameter(*event, "StarCount"), "1");
    EXPECT_EQ(Parameter(*event, "CurrentTier"), "2");
    EXPECT_EQ(Parameter(*event, "HighestTier"), "3");
    EXPECT_EQ(Parameter(*event, "Crown"), "1250");
}

TEST_F(CardDrawTest, NineteenGemsOpenTheStoreAndTakeNothing) {
    // One gem short of the price, the nearest balance that must be refused.
    SetGems(19);
    OpenCards();
    int raised = 0;
    Subscription listening = CardPageUI::NotEnoughGem.Subscribe([&] { ++raised; });
    TapShown("NewCardButton");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Gems(), 19);
    EXPECT_TRUE(Profile().CardCounts.empty());
    EXPECT_FALSE(Popups().IsPopupActive());
    EXPECT_EQ(SelectedTab(), StoreTab());
}

TEST_F(CardDrawTest, TheDeveloperKeyGGivesGemsToDrawWith) {
    OpenCards();
    PressKey(Key::G);
    EXPECT_EQ(Gems(), MenuSceneController::DEVELOPER_GEMS);
    TapShown("NewCardButton");
    EXPECT_EQ(Gems(), MenuSceneController::DEVELOPER_GEMS - CardPageUI::NEW_CARD_PRICE);
}

TEST_F(CardDrawTest, OnlyCardsZeroToElevenAreEverDrawnAndEachDrawAddsOneCopy) {
    constexpr int DRAWS = 300;
    // 300 draws at 20 gems need 6000, so a balance of 0 at the end shows that each draw was paid
    // for.
    SetGems(DRAWS * CardPageUI::NEW_CARD_PRICE);
    OpenCards();
    Random::InitState(3);
    std::set<C> drawn;
    for (int i = 0; i < DRAWS; ++i) Page->OnNewCardButtonClicked();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(TotalCopies(), DRAWS);
    for (const auto& [name, count] : Profile().CardCounts) {
        C card = Registry().GameResources->GetCardEnum(name);
        EXPECT_LE(static_cast<int>(card), static_cast<int>(C::FreeUpgrades)) << name;
        drawn.insert(card);
    }
    // Ids 0 to 11 make twelve cards. The fixed seed keeps this result the same on every run, so it
    // does not depend on luck.
    EXPECT_EQ(drawn.size(), 12u) << "every drawable card turns up in 300 draws";
    // Cards from id 12 on have a place on the page but cannot be drawn, so they stay locked.
    for (int id = 12; id < 20; ++id) EXPECT_TRUE(View(static_cast<C>(id)).IsLocked());
}

TEST_F(CardDrawTest, TheEightiethCopyMaxesTheCardAndTheLastMaxedCardHidesTheButton) {
    for (int id = 0; id <= static_cast<int>(C::FreeUpgrades); ++id) Profile().CardCounts[Name(static_cast<C>(id))] = 80;
    // One copy below the maximum, which leaves a single card in the draw, so no seed is needed to
    // know the outcome.
    Profile().CardCounts["FreeUpgrades"] = 79;
    SetGems(100);
    OpenCards();
    // The sixth star came at 48 copies and the seventh needs 80, so 79 - 48 = 31 of 32.
    EXPECT_EQ(Counter(C::FreeUpgrades), "31/32");
    EXPECT_EQ(Counter(C::Power), "MAXED");
    EXPECT_TRUE(Shown("NewCardButton"));
    TapShown("NewCardButton");
    EXPECT_EQ(Copies(C::FreeUpgrades), 80) << "the only card left to draw";
    EXPECT_EQ(Counter(C::FreeUpgrades), "MAXED");
    EXPECT_EQ(View(C::FreeUpgrades).StarCount(), 7);
    EXPECT_FALSE(Page->NewCardButton->GetNode().ActiveSelf());
    EXPECT_EQ(Gems(), 80);
    // The button is hidden by now, so the handler is called directly to show that it refuses by
    // itself.
    Page->OnNewCardButtonClicked();
    EXPECT_EQ(Gems(), 80) << "nothing left to draw takes no gems";
}

TEST_F(CardDrawTest, AProfileWithEveryDrawableCardMaxedOpensWithoutTheButton) {
    // 85 lies beyond the 80 that max a card, so counts above the limit must be treated as maxed
    // too.
    for (int id = 0; id <= static_cast<int>(C::FreeUpgrades); ++id) Profile().CardCounts[Name(static_cast<C>(id))] = 85;
    OpenCards();
    EXPECT_FALSE(Page->NewCardButton->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace ringfort
