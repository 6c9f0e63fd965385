/*
 * Checks the popup that reveals a newly drawn card: its opening animation, the label for a first
 * copy, the text that depends on the copies held, and its two ways of closing. Reveal stores the
 * copy count before opening, so the popup sees the count with the new card already included. Tests
 * that need the finished look let 1.5 seconds pass first.
 */
#include "tests/game/screens/cards/CardSceneFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/Methods.h"
#include "game/screens/cards/CardPicture.h"
#include "game/screens/cards/NewCardPopup.h"

namespace ringfort {
namespace {

class NewCardPopupTest : public CardSceneFixture {
protected:
    // Remembers the popup that was active beforehand and waits until a different one takes over.
    // Without that comparison a second reveal could return the first popup while it is still
    // closing.
    NewCardPopup& Reveal(CardEnum card, int copiesNow, std::function<void()> onComplete = {}) {
        Profile().CardCounts[Name(card)] = copiesNow;
        Popup* previous = Popups().ActivePopup();
        NewCardPopup::Open(Popups(), *Registry().GameResources->GetCardData(card), PageSources(),
                           std::move(onComplete));
        // A popup still open closes first; the new one takes its place after that.
        RunUntil([&] { return Popups().ActivePopup() && Popups().ActivePopup() != previous; }, 1.0);
        auto* popup = dynamic_cast<NewCardPopup*>(Popups().ActivePopup());
        if (!popup) throw std::runtime_error("no new-card popup");
        return *popup;
    }
    static float Alpha(const Text* text) { return text->Colour.a; }
};

TEST_F(NewCardPopupTest, TheRevealStartsHiddenAndEndsWithEverythingShownAndTheClaimButtonFullSize) {
    OpenCards();
    NewCardPopup& popup = Reveal(CardEnum::Shield, 1);
    // Read straight after Reveal, while the animation is still under way, so the values are only
    // required to be below their final ones.
    EXPECT_LT(popup.CardGroup->Alpha, 1.0f);
    EXPECT_LT(Alpha(popup.DescriptionText), 1.0f);
    EXPECT_LT(popup.ClaimButton->GetNode().LocalScale().x, 1.0f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(popup.CardGroup->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(popup.RarityText), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(popup.DescriptionText), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(popup.NewText), 1.0f);
    EXPECT_FLOAT_EQ(popup.ClaimButton->GetNode().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup.Glow->GetNode().LocalScale().x, 1.0f) << "the glow swells and comes back";
    EXPECT_FLOAT_EQ(popup.RarityText->GetNode().GetComponent<RectTransform>()->AnchoredPosition.y,
                    NewCardPopup::RarityTextEndY);
    // Alpha is set to 1 before comparing because the fade changes it; the test is about the
    // rarity's colour.
    EXPECT_EQ(popup.RarityText->Colour.WithAlpha(1.0f),
              CardPicture::RarityColour(Registry().GameResources->GetCardData(CardEnum::Shield)->Rarity));
}

TEST_F(NewCardPopupTest, TheNewLabelShowsOnlyOnAFirstCopy) {
    OpenCards();
    NewCardPopup& first = Reveal(CardEnum::Range, 1);
    EXPECT_TRUE(first.NewText->GetNode().ActiveSelf());
    NewCardPopup& second = Reveal(CardEnum::Range, 2);
    // The first popup has been replaced by now, so nothing but its address is used.
    EXPECT_NE(&first, &second);
    EXPECT_FALSE(second.NewText->GetNode().ActiveSelf());
}

TEST_F(NewCardPopupTest, TheDescriptionAndStarsFollowTheCopiesNowHeld) {
    OpenCards();
    NewCardPopup& popup = Reveal(CardEnum::Power, 16);  // 4 stars
    const CardData& data = *Registry().GameResources->GetCardData(CardEnum::Power);
    int shown = 0;
    for (Image* star : popup.Stars) shown += star->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    std::string expected = data.Description;
    // Four stars mean level 3 in the zero-based formula, written with the card's own number of
    // decimals.
    expected.replace(
        expected.find("(v)"), 3,
        Methods::NotateFloat(GameUtilities::GetPolynomial(3, data.ValuePolynomialData), data.ValueFraction));
    EXPECT_EQ(popup.DescriptionText->GetText(), expected);
    EXPECT_EQ(popup.TitleText->GetText(), data.Title);
}

TEST_F(NewCardPopupTest, ClaimAndCloseBothCloseThePopupAndRunTheCallback) {
    OpenCards();
    for (const char* button : {"NewCardClaimButton", "NewCardCloseButton"}) {
        // The callback refers to this variable, so each pass must see its popup closed before it
        // ends.
        int calls = 0;
        Reveal(CardEnum::Cash, 3, [&] { ++calls; });
        Seconds(1.5);  // the claim button has grown
        TapShown(button);
        Seconds(0.5);
        EXPECT_EQ(calls, 1) << button;
        EXPECT_FALSE(Popups().IsPopupActive()) << button;
    }
}

}  // namespace
}  // namespace ringfort
