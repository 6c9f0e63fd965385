/*
 * Checks how a single card view presents the profile: stars and counter for the copies held, the
 * lock, the empty slot, the selection marker and the movement of a pressed card. Each test fills
 * the profile first and opens the page afterwards, then reads the view's own parts. The table of
 * copies picks counts on both sides of several star thresholds, where an error of one would show.
 */
#include "tests/game/screens/cards/CardSceneFixture.h"

#include "game/screens/cards/CardPictureView.h"

namespace ringfort {
namespace {

struct CounterCase {
    const char* name;
    int copies;
    int stars;
    const char* counter;
};

class CardCounterTest : public CardSceneFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CardCounterTest, StarsAndCounterFollowTheCopiesHeld) {
    const CounterCase& c = GetParam();
    Profile().CardCounts["Range"] = c.copies;
    OpenCards();
    CardElementUI& view = View(CardEnum::Range);
    EXPECT_EQ(view.StarCount(), c.stars);
    EXPECT_EQ(view.CountText->GetText(), c.counter);
    // Counts the icons that are switched on, so the picture is checked apart from the number that
    // StarCount returns.
    int shown = 0;
    for (Image* star : view.Stars) shown += star->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.stars) << "one icon per star";
}

// The counter shows the copies gained since the last star over the copies between that star and
// the next. With 15 copies the third star came at 8 and the fourth comes at 16, so it reads 7/8,
// and one more copy starts again at 0/12. From 80 copies on there is no next star, so 95 still
// reads MAXED with 7 stars.
INSTANTIATE_TEST_SUITE_P(Copies, CardCounterTest,
                         ::testing::Values(CounterCase{"One", 1, 1, "1/3"}, CounterCase{"Two", 2, 1, "2/3"},
                                           CounterCase{"Three", 3, 2, "0/5"}, CounterCase{"Seven", 7, 2, "4/5"},
                                           CounterCase{"Eight", 8, 3, "0/8"}, CounterCase{"Fifteen", 15, 3, "7/8"},
                                           CounterCase{"Sixteen", 16, 4, "0/12"},
                                           CounterCase{"FortyEight", 48, 6, "0/32"},
                                           CounterCase{"SeventyNine", 79, 6, "31/32"},
                                           CounterCase{"Eighty", 80, 7, "MAXED"},
                                           CounterCase{"PastEighty", 95, 7, "MAXED"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardSceneFixture, ALockedCardShowsItsNameAndLockWithoutCounterAndAnEmptySlotShowsNothing) {
    OpenCards();
    // The profile holds no copy of this card, which is what locks it. A locked card still shows
    // its picture and title.
    CardElementUI& locked = View(CardEnum::DeathRay);
    EXPECT_TRUE(locked.IsLocked());
    EXPECT_FALSE(CounterShown(locked));
    EXPECT_TRUE(locked.LockImage->ActiveSelf());
    EXPECT_EQ(locked.NameText->GetText(), locked.Data()->Title);
    EXPECT_TRUE(locked.Picture->GetNode().ActiveSelf());
    CardElementUI& slot = Slot(0);
    EXPECT_TRUE(slot.EmptyImage->ActiveSelf());
    // An empty slot is a state of its own and must not look like a locked card, although both use
    // the same kind of view.
    EXPECT_FALSE(slot.LockImage->ActiveSelf());
    EXPECT_EQ(slot.CountText->GetText(), "");
}

TEST_F(CardSceneFixture, TheSelectedMarkerShowsOnlyWhileSelectionIsEnabled) {
    Profile().CardCounts["Power"] = 1;
    Profile().SelectedCards = {"Power"};
    OpenCards();
    CardElementUI& view = View(CardEnum::Power);
    EXPECT_TRUE(MarkerShown(view));
    view.EnableCardSelection(false);
    EXPECT_FALSE(MarkerShown(view));
    // Disabling selection hides the marker but keeps the choice, so the marker can return below
    // without selecting the card again.
    EXPECT_TRUE(view.IsSelected());
    view.EnableCardSelection(true);
    EXPECT_TRUE(MarkerShown(view));
}

TEST_F(CardSceneFixture, ATapPressesTheCardDownVisibly) {
    Profile().CardCounts["Power"] = 1;
    OpenCards();
    Node& card = Find("CardPower");
    // The face is the card's first child and moves inside it, so its position is read there and
    // not on the card's own node.
    auto* content = card.Children().front()->GetComponent<RectTransform>();
    float rest = content->AnchoredPosition.y;
    Input::FeedPointerButton(UiQuery::ScreenRect(card).Center(), true);
    Frames(1);
    EXPECT_LT(content->AnchoredPosition.y, rest) << "the face sinks while held";
    // Released at the same point where it was pressed. A single frame has to bring the face back
    // exactly to its resting place.
    Input::FeedPointerButton(Input::PointerPosition(), false);
    Frames(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, rest);
}

}  // namespace
}  // namespace ringfort
