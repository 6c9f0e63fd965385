/*
 * Checks the cards page: its slots, the collection below them, the buying of slots and the long
 * press that opens card information. The profile is the shared state. Tests set copies, unlocked
 * slots and selected cards before OpenCards, then compare the profile with what the views show
 * after each tap. A slot without a card is stored as "None", so the selected list keeps one entry
 * for each unlocked slot.
 */
#include "tests/game/screens/cards/CardSceneFixture.h"

#include "game/screens/cards/CardPictureView.h"

#include "game/screens/cards/CardInfoPopup.h"

#include <vector>

namespace ringfort {
namespace {

using C = CardEnum;

class CardPageUITest : public CardSceneFixture {
protected:
    // Writes the counts straight into the profile and tells the page nothing, so calls belong
    // before OpenCards unless the test drives the page itself afterwards.
    void Own(std::initializer_list<std::pair<C, int>> cards) {
        for (auto [card, count] : cards) Profile().CardCounts[Name(card)] = count;
    }
    // Gives the names in child order, which is how the tests check that the buy button stays last.
    // Destroyed and inactive children are skipped so that they don't count as slots.
    std::vector<std::string> SlotChildren() {
        std::vector<std::string> names;
        for (const auto& child : Page->SlotGrid->GetNode().Children())
            if (!child->IsDestroyed() && child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(CardPageUITest, ANewProfileHasOneEmptySlotAndTheSecondCostsFiftyGems) {
    OpenCards();
    EXPECT_EQ(ActiveCounter(), "0/1");
    ASSERT_EQ(Page->SlotViews.size(), 1u);
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_FALSE(Slot(0).IsInteractable()) << "an empty slot cannot be pressed";
    EXPECT_EQ(Slot(0).NameText->GetText(), "");
    EXPECT_FALSE(Slot(0).Picture->GetNode().ActiveSelf());
    EXPECT_EQ(Slot(0).StarCount(), 0);
    EXPECT_EQ(TextOf("NewSlotPriceText"), "50<sprite=0>");
    EXPECT_EQ(SlotChildren(), (std::vector<std::string>{"CardSlot0", "NewSlotButton"}));
    EXPECT_TRUE(Shown("NewCardButton"));
}

TEST_F(CardPageUITest, TheCollectionListsAllTwentyCardsInOrderOwnedOnesUnlockedWithTheirCounter) {
    Own({{C::Range, 4}, {C::HeroMode, 1}});
    OpenCards();
    ASSERT_EQ(Page->CollectionViews.size(), 20u);
    // The id serves both as the enum value and as the index of the view, which ties the
    // collection's order to that of CardEnum.
    for (int id = 0; id < 20; ++id) {
        CardElementUI& view = *Page->CollectionViews[id];
        auto card = static_cast<C>(id);
        bool owned = card == C::Range || card == C::HeroMode;
        EXPECT_EQ(view.Card, card);
        EXPECT_EQ(view.IsLocked(), !owned) << Name(card);
        EXPECT_EQ(CounterShown(view), owned) << Name(card);
        EXPECT_TRUE(view.IsInteractable()) << "every collection view can be pressed";
        EXPECT_FALSE(MarkerShown(view));
        EXPECT_EQ(view.NameText->GetText(), view.Data()->Title);
    }
    // Three copies already give two stars and eight give three, so with four copies the counter
    // stands at 4 - 3 = 1 of the 8 - 3 = 5 needed for the next star.
    EXPECT_EQ(Counter(C::Range), "1/5");
}

TEST_F(CardPageUITest, TappingAnOwnedCardFillsTheFirstFreeSlotAndTappingItAgainTakesItOut) {
    Own({{C::Power, 8}});
    OpenCards();
    TapShown("CardPower");
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"Power"}));
    EXPECT_EQ(ActiveCounter(), "1/1");
    EXPECT_TRUE(MarkerShown(View(C::Power)));
    EXPECT_FALSE(Slot(0).IsEmpty());
    EXPECT_TRUE(Slot(0).IsInteractable());
    EXPECT_EQ(Slot(0).Card, C::Power);
    EXPECT_EQ(Slot(0).StarCount(), 3);
    EXPECT_FALSE(CounterShown(Slot(0))) << "slots have no counter";
    EXPECT_FALSE(MarkerShown(Slot(0))) << "slots have no marker";

    TapShown("CardPower");
    // Taking a card out writes "None" in its place instead of shortening the list, so the slot
    // stays available.
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"None"}));
    EXPECT_EQ(ActiveCounter(), "0/1");
    EXPECT_FALSE(MarkerShown(View(C::Power)));
    EXPECT_TRUE(Slot(0).IsEmpty()) << "the slot shows the empty look";
    EXPECT_FALSE(Slot(0).IsInteractable());
    EXPECT_EQ(Slot(0).StarCount(), 0);
}

TEST_F(CardPageUITest, TappingAFilledSlotEmptiesItAndUnmarksItsCard) {
    Own({{C::Cash, 1}});
    OpenCards();
    TapShown("CardCash");
    TapShown("CardSlot0");
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"None"}));
    EXPECT_FALSE(MarkerShown(View(C::Cash)));
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(ActiveCounter(), "0/1");
}

TEST_F(CardPageUITest, WithEverySlotFullAnUnselectedCardStaysOutAndACardNotOwnedNeverGoesIn) {
    Own({{C::Power, 1}, {C::AttackSpeed, 1}});
    Profile().UnlockedSlotCount = 2;
    // The list is given two entries to agree with the unlocked count; a disagreement is the
    // subject of a separate test.
    Profile().SelectedCards = {"None", "None"};
    OpenCards();
    TapShown("CardBaseHealth");  // not owned
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"None", "None"}));
    TapShown("CardPower");
    TapShown("CardAttackSpeed");
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"Power", "AttackSpeed"}));
    EXPECT_EQ(ActiveCounter(), "2/2");
    // Range becomes owned while the page is already open, so its selection goes directly to the
    // page's handler instead of through a tap. With both slots taken the handler must leave the
    // list as it is.
    Own({{C::Range, 1}});
    Page->OnCardSelected(View(C::Range));
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"Power", "AttackSpeed"})) << "all slots full";
    EXPECT_FALSE(MarkerShown(View(C::Range)));
    // Taking the first card out frees the first slot for the next one.
    TapShown("CardPower");
    Page->OnCardSelected(View(C::Range));
    // Range takes index 0 and AttackSpeed keeps index 1: freeing a slot does not shift the cards
    // after it.
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"Range", "AttackSpeed"}));
    EXPECT_EQ(Slot(0).Card, C::Range);
}

TEST_F(CardPageUITest, TheSavedSlotsAreShownAndTheirCardsMarked) {
    Own({{C::Crowns, 3}, {C::Range, 1}});
    Profile().UnlockedSlotCount = 3;
    // The gap at the front is deliberate: saved positions must survive opening, so Crowns stays in
    // slot 1 and the counter reads two of three.
    Profile().SelectedCards = {"None", "Crowns", "Range"};
    OpenCards();
    EXPECT_EQ(ActiveCounter(), "2/3");
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(Slot(1).Card, C::Crowns);
    EXPECT_EQ(Slot(1).StarCount(), 2);
    EXPECT_EQ(Slot(2).Card, C::Range);
    EXPECT_TRUE(MarkerShown(View(C::Crowns)));
    EXPECT_TRUE(MarkerShown(View(C::Range)));
    EXPECT_FALSE(MarkerShown(View(C::Power)));
    // With three slots unlocked the button offers the fourth, the third price in the table: 50,
    // 100, 200.
    EXPECT_EQ(TextOf("NewSlotPriceText"), "200<sprite=0>");
}

TEST_F(CardPageUITest, ASlotListThatDisagreesWithTheUnlockedCountIsMadeToMatchIt) {
    Own({{C::Power, 1}});
    Profile().UnlockedSlotCount = 2;
    Profile().SelectedCards = {"Power"};
    OpenCards();
    // The unlocked count wins over the saved list. One entry against two slots is filled up with
    // "None", and the card already there keeps its place.
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"Power", "None"}));
    EXPECT_EQ(Page->SlotViews.size(), 2u);
    EXPECT_EQ(ActiveCounter(), "1/2");
}

TEST_F(CardPageUITest, BuyingASlotPaysItsPriceAndAddsAnEmptySlotBeforeTheButton) {
    SetGems(1000);
    OpenCards();
    TapShown("NewSlotButton");
    EXPECT_EQ(Gems(), 950);
    EXPECT_EQ(Profile().UnlockedSlotCount, 2);
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"None", "None"}));
    EXPECT_EQ(ActiveCounter(), "0/2");
    EXPECT_EQ(TextOf("NewSlotPriceText"), "100<sprite=0>");
    // The new slot has to be inserted ahead of the button, not appended after it.
    EXPECT_EQ(SlotChildren(), (std::vector<std::string>{"CardSlot0", "CardSlot1", "NewSlotButton"}));
    EXPECT_TRUE(Slot(1).IsEmpty());
    TapShown("NewSlotButton");
    EXPECT_EQ(Gems(), 850);
    EXPECT_EQ(TextOf("NewSlotPriceText"), "200<sprite=0>");
}

TEST_F(CardPageUITest, SlotPricesFollowTheTableUpToTheSeventeenthSlotAndThenTheButtonGoes) {
    // Entry i is the price of slot i + 2, because the first slot comes with the profile. Sixteen
    // prices therefore lead to seventeen slots.
    const std::vector<int> prices = {50,   100,  200,  300,  400,  500,  600,  750,
                                     1000, 1200, 1400, 1600, 1800, 2500, 3500, 4500};
    int total = 0;
    for (int price : prices) total += price;
    // Exactly the sum is granted, so one price too high would leave a later purchase unaffordable
    // and one too low would leave gems over.
    SetGems(total);
    OpenCards();
    for (std::size_t i = 0; i < prices.size(); ++i) {
        int before = Gems();
        ASSERT_TRUE(Page->NewSlotButton->GetNode().ActiveSelf()) << "with " << i + 1 << " slots";
        Page->OnUnlockNewSlotButtonClicked();
        EXPECT_EQ(before - Gems(), prices[i]) << "slot " << i + 2;
    }
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Profile().UnlockedSlotCount, 17);
    EXPECT_EQ(Profile().SelectedCards.size(), 17u);
    EXPECT_FALSE(Page->NewSlotButton->GetNode().ActiveSelf());
    EXPECT_EQ(ActiveCounter(), "0/17");
    SetGems(100000);
    // The button is hidden by now, so the handler is called directly to show that it enforces the
    // limit itself, even with plenty of gems.
    Page->OnUnlockNewSlotButtonClicked();
    EXPECT_EQ(Profile().UnlockedSlotCount, 17) << "no eighteenth slot";
    EXPECT_EQ(Gems(), 100000);
}

TEST_F(CardPageUITest, ASlotTheGemsCannotPayOpensTheStoreAndChangesNothing) {
    // One gem below the first price of 50, the closest amount that must still be refused.
    SetGems(49);
    OpenCards();
    // Declared before the subscription so that it outlives the callback that writes to it.
    int raised = 0;
    Subscription listening = CardPageUI::NotEnoughGem.Subscribe([&] { ++raised; });
    TapShown("NewSlotButton");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Gems(), 49);
    EXPECT_EQ(Profile().UnlockedSlotCount, 1);
    EXPECT_EQ(Profile().SelectedCards.size(), 1u);
    EXPECT_EQ(SelectedTab(), StoreTab());
}

TEST_F(CardPageUITest, ALongPressOpensTheInformationOfAnOwnedCardOnly) {
    Own({{C::Power, 2}});
    OpenCards();
    // The card not owned is held first, while no popup is open, so that anything active afterwards
    // could only have come from this press.
    Hold(Find("CardAttackSpeed"), 0.5);
    EXPECT_FALSE(Popups().IsPopupActive()) << "a card not owned has no information";
    EXPECT_TRUE(Profile().SelectedCards == std::vector<std::string>{"None"}) << "a long press is not a tap";
    Hold(Find("CardPower"), 0.5);
    auto* info = dynamic_cast<CardInfoPopup*>(Popups().ActivePopup());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->CardEnum, C::Power);
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"None"})) << "a long press does not equip";
}

TEST_F(CardPageUITest, ALongPressOnAFilledSlotOpensItsCardsInformation) {
    Own({{C::Cash, 5}});
    // The one saved entry matches the single slot of a new profile, so the slot is filled as soon
    // as the page opens.
    Profile().SelectedCards = {"Cash"};
    OpenCards();
    Hold(Find("CardSlot0"), 0.5);
    auto* info = dynamic_cast<CardInfoPopup*>(Popups().ActivePopup());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->CardEnum, C::Cash);
    EXPECT_EQ(Profile().SelectedCards, (std::vector<std::string>{"Cash"}));
}

}  // namespace
}  // namespace ringfort
