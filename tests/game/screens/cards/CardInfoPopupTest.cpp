/*
 * Checks the card information popup against values computed separately from the loaded card data.
 * Copies are written to the profile before the popup opens, and the star level they give selects
 * both the number in the description and the highlighted table row. Levels are zero-based in the
 * value formula, so a card with three stars is at level 2.
 */
#include "tests/game/screens/cards/CardSceneFixture.h"

#include "game/rules/records/GameResources.h"
#include "game/rules/economy/Methods.h"
#include "game/screens/cards/CardInfoPopup.h"

namespace ringfort {
namespace {

class CardInfoPopupTest : public CardSceneFixture {
protected:
    // Throws when another kind of popup, or none, is active, because a reference has no way to
    // report a miss to the test.
    CardInfoPopup& OpenInfo(CardEnum card, std::function<void()> onComplete = {}) {
        CardInfoPopup::Open(Popups(), card, PageSources(), std::move(onComplete));
        Frames(2);
        auto* popup = dynamic_cast<CardInfoPopup*>(Popups().ActivePopup());
        if (!popup) throw std::runtime_error("no card information popup");
        return *popup;
    }
    const CardData& Data(CardEnum card) { return *Registry().GameResources->GetCardData(card); }
    static std::string Value(const CardData& data, int level, int fractions) {
        return Methods::NotateFloat(GameUtilities::GetPolynomial(level, data.ValuePolynomialData), fractions);
    }
};

TEST_F(CardInfoPopupTest, ShowsTheCardWithItsCurrentValueInTheDescription) {
    // Eight copies make three stars, hence level 2 in the expected value below.
    Profile().CardCounts["Power"] = 8;
    OpenCards();
    CardInfoPopup& popup = OpenInfo(CardEnum::Power);
    const CardData& data = Data(CardEnum::Power);
    EXPECT_EQ(popup.TitleText->GetText(), data.Title);
    EXPECT_EQ(popup.RarityText->GetText(), std::string(EnumName(data.Rarity)));
    EXPECT_EQ(popup.CountText->PlainText(), "Copies: 8");
    int shown = 0;
    for (Image* star : popup.Stars) shown += star->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    std::string value = Value(data, 2, data.ValueFraction);
    std::string expected = data.Description;
    // The 3 is the length of the placeholder "(v)". The card's description must contain it, or
    // replace would throw on the failed search.
    expected.replace(expected.find("(v)"), 3, value);
    EXPECT_EQ(popup.DescriptionText->GetText(), expected);
    EXPECT_EQ(popup.DescriptionText->GetText().find("(v)"), std::string::npos);
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "CardInfoPopup Opened"), Breadcrumbs.end());
}

TEST_F(CardInfoPopupTest, TheLevelTableHighlightsTheCurrentStarLevel) {
    Profile().CardCounts["CriticalChance"] = 20;  // 4 stars
    OpenCards();
    CardInfoPopup& popup = OpenInfo(CardEnum::CriticalChance);
    const CardData& data = Data(CardEnum::CriticalChance);
    ASSERT_EQ(popup.ValueTexts.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // Four stars highlight the row with index 3.
        bool current = i == 3;
        EXPECT_EQ(popup.ValueTexts[i]->GetText(), Value(data, i, 2)) << "level " << i + 1;
        // One character is enough to compare, since the seven rows are numbered '1' to '7'.
        EXPECT_EQ(popup.LevelTexts[i]->PlainText().front(), static_cast<char>('1' + i));
        EXPECT_EQ(popup.LevelTexts[i]->Colour, current ? GameUtilities::WhiteColor : CardInfoPopup::ROW_COLOUR);
        EXPECT_EQ(popup.ValueTexts[i]->Colour,
                  current ? CardInfoPopup::CURRENT_VALUE_COLOUR : CardInfoPopup::ROW_COLOUR);
    }
}

TEST_F(CardInfoPopupTest, CloseRunsTheCallbackOnceThePopupHasGone) {
    Profile().CardCounts["Cash"] = 1;
    OpenCards();
    int calls = 0;
    CardInfoPopup& popup = OpenInfo(CardEnum::Cash, [&] { ++calls; });
    UiQuery::Tap(popup.CloseButton->GetNode());
    Seconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Popups().IsPopupActive());
}

}  // namespace
}  // namespace ringfort
