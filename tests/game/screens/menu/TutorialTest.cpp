/*
 * Checks the menu's tutorial from the choice of a step to its paid gift, and the hand that points
 * at the step's tab. The step is chosen when the menu opens, from TutorialLevel, RunCount and
 * HighestWaves, so the profile and the tutorial switch have to be set before OpenMenu. Pressing
 * the step's tab opens a reward popup; closing that popup pays the gift, raises TutorialLevel,
 * reports the step to analytics and takes the blocker and the hand away. The hand's own tests
 * switch the tutorial off and drive the hand directly, comparing its positions and its rectangle
 * with the rest of the menu.
 */
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/widgets/TabElementUI.h"
#include "game/screens/menu/TutorialController.h"
#include "game/screens/menu/TutorialHandUI.h"
#include "game/screens/menu/TutorialRewardPopup.h"
#include "tests/game/screens/menu/MenuSceneFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ringfort {
namespace {

// Indexed by tab number, and the tests also pass PagesEnum values as that number, so the order
// here has to match the enum. Too few names would still compile and leave null pointers at the
// end.
constexpr std::array<const char*, PAGE_COUNT> TAB_NODES = {"WorkshopTab", "CardsTab", "BattleTab", "ResearchTab",
                                                           "StoreTab"};

class TutorialTest : public MenuSceneFixture {
protected:
    TutorialController& Controller() { return Part<TutorialController>("MenuSceneController"); }
    // Returns a reference, so a missing hand cannot be passed back as null: the expectation
    // records which tab lacks it, then the throw ends the test.
    TutorialHandUI& Hand(int tab) {
        Node* hand = FindUnder(Find(TAB_NODES[tab]), "TutorialHand");
        EXPECT_NE(hand, nullptr) << TAB_NODES[tab];
        if (!hand) throw std::runtime_error("no hand");
        return *hand->GetComponent<TutorialHandUI>();
    }
    /// The tabs whose hand shows.
    std::vector<int> HandsShown() {
        std::vector<int> tabs;
        // Runs in ascending order, so a test can compare the result with a sorted list.
        // ActiveInHierarchy also counts hidden parents: a hand under an inactive node is not
        // listed.
        for (int i = 0; i < PAGE_COUNT; ++i)
            if (Hand(i).GetNode().ActiveInHierarchy()) tabs.push_back(i);
        return tabs;
    }
    bool BlockerShown() { return Find("TutorialMainPageBlocker").ActiveInHierarchy(); }
    TutorialRewardPopup* RewardPopup() { return dynamic_cast<TutorialRewardPopup*>(Popups().ActivePopup()); }
    // Counts the requests made so far, not what is open now. A popup that has since closed still
    // counts, which is how a second gift would be noticed.
    int RewardPopupsOpened() {
        const auto& asked = Popups().Requests();
        return static_cast<int>(std::count(asked.begin(), asked.end(), std::string("TutorialRewardPopup")));
    }
    /// Presses a tab and lets the popup's swell finish.
    void PressTab(int tab) {
        TapShown(TAB_NODES[tab]);
        Seconds(0.5);
    }
    // Taps a bare canvas point instead of a named node. The point has to stay outside the gift's
    // panel, or the press would not reach the backdrop.
    void TapBackdrop() {
        UiQuery::TapAt({20.0f, 200.0f});
        Frames(2);
    }
    void ReopenMenu() {
        Popups().KillActivePopup();
        OpenMenu();
    }
    std::vector<std::string> StepsReported() {
        std::vector<std::string> steps;
        for (const auto& event : Analytics.Events)
            if (event.Name == "TutorialStepCompleted") {
                const std::string* step = event.Find("stepInfo");
                // An event without its stepInfo is kept under a marker text, so the comparison
                // fails readably instead of following a null pointer or losing the event.
                steps.push_back(step ? *step : "<missing stepInfo>");
            }
        return steps;
    }
};

// Follows the first step from start to end: a press on the wrong tab, the gift popup, the claim,
// then a second visit to the same tab. TutorialLevel stays 0 while the popup is open and becomes 1
// with the claim.
TEST_F(TutorialTest, ANewPlayerIsLedToTheWorkshopAndPaidItsGiftOnce) {
    OpenMenu();
    EXPECT_TRUE(Controller().IsTutorialActive);
    EXPECT_EQ(Controller().TutorialType, TutorialType::Workshop);
    EXPECT_TRUE(BlockerShown());
    EXPECT_EQ(HandsShown(), std::vector<int>{0});
    EXPECT_TRUE(Hand(0).IsAnimating());

    PressTab(static_cast<int>(PagesEnum::StorePage));
    EXPECT_EQ(RewardPopupsOpened(), 0) << "another tab does nothing for the tutorial";
    EXPECT_TRUE(Controller().IsTutorialActive);

    // The crowns are read before the gift so that the payment is checked as a difference, whatever
    // a new profile starts with.
    BigNumber crownsBefore = Profile().Crown;
    PressTab(static_cast<int>(PagesEnum::WorkshopPage));
    ASSERT_NE(RewardPopup(), nullptr);
    EXPECT_EQ(TextOf("TutorialRewardPanelTitle"), "WORKSHOP");
    EXPECT_EQ(TextOf("TutorialRewardText"), "<sprite=0> 100");
    EXPECT_EQ(Part<Text>("TutorialRewardText").IconSet, std::vector<IconId>{IconId::Crown});
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "TutorialRewardPopup Opened"), Breadcrumbs.end());
    EXPECT_EQ(Profile().TutorialLevel, 0) << "the step ends only when the gift is taken";
    EXPECT_FALSE(Hand(0).IsAnimating());

    TapShown("TutorialClaimButton");
    Seconds(0.5);
    EXPECT_EQ(Popups().ActivePopup(), nullptr);
    EXPECT_EQ(Profile().Crown, crownsBefore + BigNumber(100.0));
    EXPECT_EQ(Profile().TutorialLevel, 1);
    EXPECT_FALSE(Controller().IsTutorialActive);
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(HandsShown().empty()) << "the hand shrinks away";
    EXPECT_EQ(StepsReported(), std::vector<std::string>{"Workshop"});

    // Goes to the battle page first, so that the second press on the workshop tab is a change of
    // page again.
    PressTab(static_cast<int>(PagesEnum::BattlePage));
    PressTab(static_cast<int>(PagesEnum::WorkshopPage));
    EXPECT_EQ(RewardPopupsOpened(), 1);
    EXPECT_EQ(Profile().Crown, crownsBefore + BigNumber(100.0)) << "the gift is paid once";
    EXPECT_EQ(Profile().TutorialLevel, 1);
}

// One profile and the step it should start; an empty step means that the menu opens without a
// tutorial. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct StepCase {
    const char* name;
    int tutorialLevel;
    int runCount;
    std::vector<int> highestWaves;
    std::optional<TutorialType> step;
};

class TutorialStepTest : public TutorialTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TutorialStepTest, TheMenuVisitStartsTheStepThePlayerQualifiesFor) {
    const StepCase& c = GetParam();
    Profile().TutorialLevel = c.tutorialLevel;
    Profile().RunCount = c.runCount;
    Profile().HighestWaves = c.highestWaves;
    OpenMenu();
    EXPECT_EQ(Controller().IsTutorialActive, c.step.has_value());
    EXPECT_EQ(BlockerShown(), c.step.has_value());
    std::vector<int> hands;
    // Without a step the expected list stays empty, so the last check then demands that no hand
    // shows at all. With one, exactly the hand of that step's tab may show.
    if (c.step) {
        EXPECT_EQ(Controller().TutorialType, *c.step);
        hands.push_back(TutorialController::TabOf(*c.step));
    }
    EXPECT_EQ(HandsShown(), hands);
}

// TutorialLevel selects the step to consider, and the cases sit on both sides of its condition.
// Cards does not start after 1 run but does after 2. Research does not start at wave 29 but does
// at 30, and it reads the first entry of HighestWaves: {12, 80} gives 12, so no step starts,
// although the last entry is 80. At level 3 nothing is left to start.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialStepTest,
                         ::testing::Values(StepCase{"NewPlayer", 0, 0, {}, TutorialType::Workshop},
                                           StepCase{"WorkshopAfterTheFirstBattle", 0, 1, {}, TutorialType::Workshop},
                                           StepCase{"CardsAfterOneBattle", 1, 1, {}, std::nullopt},
                                           StepCase{"CardsAfterTwoBattles", 1, 2, {}, TutorialType::Cards},
                                           StepCase{"ResearchBelowWave30", 2, 5, {29}, std::nullopt},
                                           StepCase{"ResearchAtWave30", 2, 5, {30}, TutorialType::Research},
                                           StepCase{"ResearchReadsTheFirstTierOnly", 2, 5, {12, 80}, std::nullopt},
                                           StepCase{"AllDone", 3, 9, {120}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, WithTheSwitchOffNoStepStartsAndNoTabOpensTheGift) {
    Registry().ByteBrewController->IsTutorialEnabled = false;
    OpenMenu();
    EXPECT_FALSE(Controller().IsTutorialActive);
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(HandsShown().empty());
    // Visits all five tabs. Battle comes last, straight after the store, so its press is a change
    // of page too.
    for (int tab : {0, 1, 3, 4, 2}) PressTab(tab);
    EXPECT_EQ(RewardPopupsOpened(), 0);
    EXPECT_EQ(Profile().TutorialLevel, 0);
}

struct CloseCase {
    const char* name;
    bool byBackdrop;
};

class TutorialGiftCloseTest : public TutorialTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TutorialGiftCloseTest, EitherWayOfClosingPaysTheGiftAndFinishesTheStep) {
    // Level 1 with 2 runs is the profile that starts the Cards step in the table above.
    Profile().TutorialLevel = 1;
    Profile().RunCount = 2;
    OpenMenu();
    int gemsBefore = Profile().Gem;
    PressTab(static_cast<int>(PagesEnum::CardsPage));
    ASSERT_NE(RewardPopup(), nullptr);
    EXPECT_EQ(RewardPopup()->GetRewardType(), RewardType::Gem);
    EXPECT_EQ(Part<Text>("TutorialRewardText").IconSet, std::vector<IconId>{IconId::Gem});
    // The amount is asked of the popup instead of being written here, so the test holds for any
    // positive gift; the text and the paid gems must both agree with it.
    int gift = RewardPopup()->Reward();
    EXPECT_GT(gift, 0);
    EXPECT_EQ(TextOf("TutorialRewardText"), "<sprite=0> " + std::to_string(gift));

    // Only the way of closing differs; the checks below are shared, so the backdrop has to pay and
    // finish the step just as the button does.
    if (GetParam().byBackdrop)
        TapBackdrop();
    else
        TapShown("TutorialClaimButton");
    Seconds(0.5);
    EXPECT_EQ(Popups().ActivePopup(), nullptr);
    EXPECT_EQ(Profile().Gem, gemsBefore + gift);
    EXPECT_EQ(Profile().TutorialLevel, 2);
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(StepsReported(), std::vector<std::string>{"Cards"});
}

INSTANTIATE_TEST_SUITE_P(Closing, TutorialGiftCloseTest,
                         ::testing::Values(CloseCase{"ClaimButton", false}, CloseCase{"Backdrop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, AStepLeftUnfinishedStartsAgainAtTheNextVisit) {
    OpenMenu();
    PressTab(static_cast<int>(PagesEnum::WorkshopPage));
    ASSERT_NE(RewardPopup(), nullptr);
    ReopenMenu();  // the popup goes without closing, so nothing is paid
    EXPECT_EQ(Profile().TutorialLevel, 0);
    EXPECT_TRUE(Controller().IsTutorialActive);
    EXPECT_EQ(HandsShown(), std::vector<int>{0});
    EXPECT_TRUE(StepsReported().empty());
}

TEST_F(TutorialTest, TheHandBouncesBetweenItsPositionsAndShrinksAwayWhenStopped) {
    // With the tutorial off the controller starts no hand, so the calls in this test are the only
    // ones that move it.
    Registry().ByteBrewController->IsTutorialEnabled = false;
    OpenMenu();
    TutorialHandUI& hand = Hand(1);
    hand.StopHandAnimation();
    EXPECT_FALSE(hand.GetNode().ActiveSelf()) << "stopping a hand that never started leaves it hidden";

    hand.StartHandAnimation();
    ASSERT_NE(hand.Rect, nullptr);
    // Nothing here fixes whether the start or the end lies higher, so the two are sorted before
    // they are used as bounds.
    float low = std::min(hand.AnimationStartAnchoredPosition, hand.AnimationEndAnchoredPosition);
    float high = std::max(hand.AnimationStartAnchoredPosition, hand.AnimationEndAnchoredPosition);
    EXPECT_LT(low, high);
    EXPECT_EQ(hand.Rect->AnchoredPosition.y, hand.AnimationStartAnchoredPosition);
    // Seeded the wrong way round, the low mark at the top and the high mark at the bottom, so both
    // have to be moved by positions really seen. A hand that stood still could not pass both
    // checks below.
    float seenLow = high;
    float seenHigh = low;
    for (int i = 0; i < 150; ++i) {  // two and a half seconds: several bounces
        Frames(1);
        float y = hand.Rect->AnchoredPosition.y;
        EXPECT_GE(y, low - 0.01f);
        EXPECT_LE(y, high + 0.01f);
        seenLow = std::min(seenLow, y);
        seenHigh = std::max(seenHigh, y);
    }
    // Positions are sampled once a frame and can step over the exact turning point, hence the
    // allowance of 2 units. The bounds inside the loop allow just 0.01, for rounding.
    EXPECT_NEAR(seenLow, low, 2.0f) << "it keeps coming back";
    EXPECT_NEAR(seenHigh, high, 2.0f) << "and keeps reaching the turn";
    EXPECT_TRUE(hand.IsAnimating());

    hand.StopHandAnimation();
    EXPECT_TRUE(hand.GetNode().ActiveSelf()) << "it shrinks before it goes";
    // Waits a little longer than the shrinking lasts, so that the frame which hides the node has
    // run as well.
    Seconds(TutorialHandUI::HIDE_DURATION + 0.1);
    EXPECT_FALSE(hand.GetNode().ActiveSelf());

    // The shrink ended with the node scaled down. Starting again has to restore the scale, or the
    // hand would be active but too small to see.
    hand.StartHandAnimation();
    EXPECT_EQ(hand.GetNode().LocalScale().x, 1.0f) << "a restarted hand is full size again";
    EXPECT_TRUE(hand.GetNode().ActiveSelf());
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from x 0 to
// 10 and b from x 10 to 20, b.x < a.x + a.width reads 10 < 10 and is false.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where a text's letters are: its laid-out size placed in its box as it is aligned.
Rect Letters(const Text& text, Rect box) {
    const Vec2 size = text.PreferredSize(box.width);
    // Cut to the box, so text too large for it counts as filling the box and no more. A text 50
    // wide in a box from x 100 to 300 starts at 100 when left aligned, 250 when right aligned and
    // 175 when centred.
    const float w = std::min(size.x, box.width), h = std::min(size.y, box.height);
    const float x = text.AlignH == TextAlignH::Left    ? box.x
                    : text.AlignH == TextAlignH::Right ? box.x + box.width - w
                                                       : box.Center().x - w / 2;
    // The canvas's y grows upwards: the bottom edge is box.y, and top alignment starts h below
    // box.y + box.height.
    const float y = text.AlignV == TextAlignV::Bottom ? box.y
                    : text.AlignV == TextAlignV::Top  ? box.y + box.height - h
                                                      : box.Center().y - h / 2;
    return {x, y, w, h};
}

// Every text the player sees under node (pages faded out by their group are not seen), with
// where its letters are on the canvas.
void ShownTexts(Node& node, std::vector<std::pair<std::string, Rect>>& out) {
    // Both returns leave the whole subtree out, since a child of a hidden node or of a fully faded
    // group is not seen either.
    if (!node.ActiveInHierarchy()) return;
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Alpha <= 0.0f) return;
    if (auto* text = node.GetComponent<Text>(); text && !text->GetText().empty())
        if (auto* rect = node.GetComponent<RectTransform>())
            out.emplace_back(node.Name() + " \"" + text->GetText() + "\"", Letters(*text, rect->CanvasRect()));
    for (const auto& child : node.Children()) ShownTexts(*child, out);
}

TEST_F(TutorialTest, TheHandPointsAtItsTabWithoutCoveringAnyTextOrTheTabsPicture) {
    Registry().ByteBrewController->IsTutorialEnabled = false;
    OpenMenu();
    std::vector<std::pair<std::string, Rect>> texts;
    // Collected once, before any hand is started, and reused for all three tabs.
    for (const auto& root : _engine.Scenes().ActiveScene()->Roots()) ShownTexts(*root, texts);
    ASSERT_FALSE(texts.empty());
    for (int tab : {0, 1, 3}) {  // the tabs the tutorial's steps point at
        SCOPED_TRACE(TAB_NODES[tab]);
        TutorialHandUI& hand = Hand(tab);
        hand.StartHandAnimation();
        const Rect tabRect = Find(TAB_NODES[tab]).GetComponent<RectTransform>()->CanvasRect();
        const Rect picture = FindUnder(Find(TAB_NODES[tab]), "TabImage")->GetComponent<RectTransform>()->CanvasRect();
        // Checks the two ends of the bounce, where the hand comes nearest to whatever lies below
        // and above it.
        for (float y : {hand.AnimationStartAnchoredPosition, hand.AnimationEndAnchoredPosition}) {
            // No frame runs between this write and the checks, so the animation cannot move the
            // hand away from the tested end.
            hand.Rect->AnchoredPosition.y = y;
            const Rect shown = hand.Rect->CanvasRect();
            // The centres may differ by less than a quarter of the tab's width: for a tab 200
            // wide, by less than 50.
            EXPECT_LT(std::abs(shown.Center().x - tabRect.Center().x), tabRect.width * 0.25f)
                << "it points at its own tab";
            // Measures from the tab's top edge up to the hand's lower edge. A hand that reaches
            // down into the tab gives a negative gap and passes here; the picture and the texts
            // are guarded by the overlap checks.
            EXPECT_LE(shown.y - (tabRect.y + tabRect.height), 60.0f) << "close enough to point";
            EXPECT_FALSE(Overlap(shown, picture)) << "at " << y;
            for (const auto& [name, box] : texts) EXPECT_FALSE(Overlap(shown, box)) << name << " at " << y;
        }
        hand.StopHandAnimation();
    }
}

}  // namespace
}  // namespace ringfort
