/*
 * Checks the introduction shown on a first visit to the cards page: the visit itself unlocks the
 * page, while the gift is paid on claiming. IsCardsPageUnlocked carries the state between visits,
 * so the tests steer the popup by leaving that flag unset or clearing it again.
 */
#include "tests/game/screens/cards/CardSceneFixture.h"

#include "game/screens/cards/CardHelpPopup.h"
#include "game/screens/cards/CardInfoPopup.h"

namespace ringfort {
namespace {

class CardHelpPopupTest : public CardSceneFixture {
protected:
    bool HelpShown() { return dynamic_cast<CardHelpPopup*>(Popups().ActivePopup()) != nullptr; }
};

TEST_F(CardHelpPopupTest, TheFirstVisitToThePageIntroducesCardsAndClaimingGivesFortyGems) {
    SetGems(5);
    OpenCards(true);
    ASSERT_TRUE(HelpShown());
    EXPECT_TRUE(Profile().IsCardsPageUnlocked);
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "CardHelpPopup Opened"), Breadcrumbs.end());
    EXPECT_EQ(Gems(), 5) << "the gems come when it closes";
    // The half second after the tap lets the popup finish closing before the gems are read: 5 + 40
    // = 45.
    TapShown("CardHelpClaimButton");
    Seconds(0.5);
    EXPECT_FALSE(Popups().IsPopupActive());
    EXPECT_EQ(Gems(), 45);
}

TEST_F(CardHelpPopupTest, ItDoesNotComeBackOnLaterVisits) {
    OpenCards(true);
    TapShown("CardHelpClaimButton");
    Seconds(0.5);
    TapShown("BattleTab");
    TapShown("CardsTab");
    EXPECT_FALSE(Popups().IsPopupActive());
    EXPECT_EQ(Gems(), CardHelpPopup::GIFT_GEMS) << "granted once";
}

TEST_F(CardHelpPopupTest, ItWaitsWhileAnotherPopupIsOpen) {
    Profile().CardCounts["Power"] = 1;
    OpenCards(true);
    TapShown("CardHelpClaimButton");
    Seconds(0.5);
    // With the flag cleared the page counts as unvisited again, so the popup opened next is what
    // holds the help back.
    Profile().IsCardsPageUnlocked = false;
    CardInfoPopup::Open(Popups(), CardEnum::Power, PageSources());
    Frames(2);
    ASSERT_TRUE(Popups().IsPopupActive());
    Page->OnPageShown();
    Frames(2);
    EXPECT_NE(dynamic_cast<CardInfoPopup*>(Popups().ActivePopup()), nullptr) << "the open popup stays";
    EXPECT_FALSE(Profile().IsCardsPageUnlocked) << "so the help comes at a later showing";
}

}  // namespace
}  // namespace ringfort
