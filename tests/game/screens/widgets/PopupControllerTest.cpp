/*
 * Opens, replaces, closes and kills popups through the controller and lets simulated time pass
 * between the steps. A popup opened on an empty screen is active within the call, while a close
 * takes a short fade; only when that ends do its actions run and a waiting popup open. The timings
 * follow from this: 0.1 s after a close the popup is still there, 0.25 s after it is gone. Killing
 * skips the fade and the callbacks. The network overlay lives beside the active popup and never
 * takes its place.
 */
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include "game/screens/widgets/NetworkRequestPopup.h"

namespace ringfort {
namespace {

class PopupControllerTest : public PopupSceneFixture {};

// Opening

TEST_F(PopupControllerTest, ShowWithNothingOpenMakesThePopupActiveBeforeReturning) {
    int completed = 0;
    Popups->ShowPopup("A", [&] { ++completed; });
    // No frame has passed since the call, so everything checked here was done inside ShowPopup.
    // The callback belongs to the close and must still be waiting.
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetNode().Name(), "A");
    EXPECT_EQ(Active()->Inits, 1);
    EXPECT_TRUE(Active()->IsScaled());
    EXPECT_TRUE(Popups->IsPopupActive());
    EXPECT_TRUE(Dark().ActiveSelf());
    EXPECT_EQ(completed, 0);
}

TEST_F(PopupControllerTest, ShowSwellsTheNewPopupAndFadesTheBackdropIn) {
    Popups->ShowPopup("A");
    Node& popup = Active()->GetNode();
    // The swell rises and falls back within a few frames, so the largest scale is gathered frame
    // by frame; looking once at the end could miss it.
    float peak = 1.0f;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        peak = std::max(peak, popup.LocalScale().x);
    }
    EXPECT_GT(peak, 1.01f);
    EXPECT_LE(peak, Popup::SHOW_PULSE_SCALE + 1e-4f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(popup.LocalScale().x, 1.0f);
    EXPECT_NEAR(Popups->DarkImage->Colour.a, PopupController::DARK_ALPHA, 1e-4f);
}

TEST_F(PopupControllerTest, FieldsWrittenByTheOpenerAreThereWhenInitRuns) {
    Popups->ShowPopup<ProbePopup>("A", [](ProbePopup& p) { p.Message = "from the opener"; });
    ASSERT_NE(Active(), nullptr);
    // MessageAtInit holds what Init found, so this fails if the opener's function ran after Init.
    EXPECT_EQ(Active()->MessageAtInit, "from the opener");
}

TEST_F(PopupControllerTest, UnknownTemplateOpensNothingAndLeavesNoBackdrop) {
    Popups->ShowPopup("NoSuchPopup");
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_FALSE(Dark().ActiveSelf());
}

TEST_F(PopupControllerTest, PopupsDrawAboveTheBackdrop) {
    Popups->ShowPopup("A");
    // Children are drawn in order, later ones on top, so the backdrop has to come first.
    std::vector<std::string> order = CanvasChildren();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "DarkImage");
    EXPECT_EQ(order[1], "A");
}

// Replacing

TEST_F(PopupControllerTest, ReplacingWaitsForTheCloseAndNeverRunsTheReplacedCallback) {
    int aDone = 0;
    int bDone = 0;
    Popups->ShowPopup("A", [&] { ++aDone; });
    // Good only until the fade ends: the popup is destroyed then, and the later checks go through
    // Active or count nodes by name.
    ProbePopup* a = Active();
    Popups->ShowPopup("B", [&] { ++bDone; });
    EXPECT_EQ(Active(), a) << "A stays active while it fades";
    EXPECT_TRUE(Popups->IsClosing());
    EXPECT_EQ(a->Hides, 1);
    Seconds(0.1f);
    EXPECT_EQ(Active(), a);
    // 0.25 s after the request the fade is over and B has been opened by the controller itself,
    // without another call.
    Seconds(0.15f);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetNode().Name(), "B");
    // Being replaced does not count as being closed, so A's callback is dropped for good.
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 0);
    EXPECT_TRUE(Dark().ActiveSelf());
    // Destruction is completed by the next frame, so the count waits for it.
    Frames(1);
    EXPECT_EQ(LiveCount("A"), 0) << "the replaced popup is destroyed";

    TapShown("BClose");
    Seconds(0.25f);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(aDone, 0);
    EXPECT_FALSE(Popups->IsPopupActive());
}

TEST_F(PopupControllerTest, TwoRequestsDuringOneCloseEndWithTheLastOneOpenAndNothingLeftOver) {
    Popups->ShowPopup("A");
    Popups->ShowPopup("B");
    Popups->ShowPopup("Sticky");
    // Both requests arrived during A's fade. A full second leaves time for anything still waiting
    // to open, so a leftover A or B would be counted.
    Seconds(1.0f);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetNode().Name(), "Sticky");
    EXPECT_EQ(LiveCount("A") + LiveCount("B"), 0);
    EXPECT_EQ(LiveCount("Sticky"), 1);
}

TEST_F(PopupControllerTest, ClosingAgainWhileClosingRunsBothActionsOnceTheCloseEnds) {
    Popups->ShowPopup("A");
    std::vector<int> done;
    Popups->CloseActivePopup(true, [&] { done.push_back(1); });
    Seconds(0.1f);
    // The second request joins the close that is already running. Its action is added behind the
    // first and does not replace it, which the order 1, 2 shows.
    Popups->CloseActivePopup(true, [&] { done.push_back(2); });
    EXPECT_TRUE(done.empty());
    Seconds(0.15f);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Popups->IsPopupActive());
}

// Closing

TEST_F(PopupControllerTest, CloseFadesThePopupOutThenRunsTheActionAndHidesTheBackdrop) {
    Popups->ShowPopup("A");
    // Lets the opening swell finish, so the scale checked during the fade is not still that of the
    // opening.
    Seconds(0.3f);
    ProbePopup* a = Active();
    // Refers into the popup and is read for the last time during the fade, before the popup is
    // destroyed.
    auto& group = *a->GetNode().GetComponent<CanvasGroup>();
    int done = 0;
    Popups->CloseActivePopup(true, [&] { ++done; });
    EXPECT_TRUE(Popups->IsPopupActive()) << "still reported while it fades";
    EXPECT_FALSE(group.Interactable) << "a closing popup takes no taps";
    Seconds(0.1f);
    EXPECT_GT(group.Alpha, 0.0f);
    EXPECT_LT(group.Alpha, 1.0f);
    EXPECT_FLOAT_EQ(a->GetNode().LocalScale().x, 1.0f) << "the fade shows at full size";
    EXPECT_EQ(done, 0);
    Seconds(0.15f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_FALSE(Dark().ActiveSelf());
    EXPECT_EQ(std::count(Breadcrumbs.begin(), Breadcrumbs.end(), "CloseActivePopup"), 2)
        << "one from the show sequence, one from this close";
}

TEST_F(PopupControllerTest, CloseWithNothingOpenRunsTheActionAtOnceAndLeavesTheBackdropHidden) {
    int done = 0;
    Popups->CloseActivePopup(true, [&] { ++done; });
    // With no popup there is no fade to wait for, so the action runs inside the call. A caller can
    // rely on it either way.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Dark().ActiveSelf());
    Popups->CloseActivePopup(false);  // no action: nothing to run, nothing breaks
    EXPECT_FALSE(Popups->IsPopupActive());
}

TEST_F(PopupControllerTest, CloseButtonRunsTheOpenersActionAfterThePopupHasGone) {
    // Starts as true, so the last check also fails if the callback never wrote to it.
    bool activeWhenDone = true;
    int done = 0;
    Popups->ShowPopup("A", [&] {
        ++done;
        activeWhenDone = Popups->IsPopupActive();
    });
    Seconds(0.3f);
    TapShown("AClose");
    // The tap only starts the close; the action waits for the end of the fade.
    EXPECT_EQ(done, 0);
    Seconds(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(activeWhenDone);
}

// The backdrop

TEST_F(PopupControllerTest, BackdropTapClosesAPopupThatAllowsItWithItsOwnCallback) {
    int done = 0;
    Popups->ShowPopup("A", [&] { ++done; });
    Seconds(0.3f);
    TapBackdrop();
    Seconds(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Popups->IsPopupActive());
}

TEST_F(PopupControllerTest, BackdropTapOverAStickyPopupDoesNothing) {
    int done = 0;
    Popups->ShowPopup("Sticky", [&] { ++done; });
    Seconds(0.3f);
    TapBackdrop();
    // Longer than a whole close, so one started by the tap would have run its callback by now.
    // Hides at 0 shows that none was even begun.
    Seconds(0.5f);
    EXPECT_EQ(done, 0);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetNode().Name(), "Sticky");
    EXPECT_EQ(Active()->Hides, 0);
}

TEST_F(PopupControllerTest, TapOnThePopupItselfDoesNotReachTheBackdrop) {
    int done = 0;
    Popups->ShowPopup("A", [&] { ++done; });
    Seconds(0.3f);
    TapShown("APanel");
    // Time enough for a close to finish, had the tap passed through the panel to the backdrop.
    Seconds(0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Popups->IsPopupActive());
}

// Killing

TEST_F(PopupControllerTest, KillRemovesThePopupAtOnceWithoutAnyCallback) {
    int done = 0;
    Popups->ShowPopup("A", [&] { ++done; });
    Seconds(0.3f);
    Popups->KillActivePopup();
    // Checked without a frame in between: popup and backdrop are gone inside the call.
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_FALSE(Dark().ActiveSelf());
    // Waits past the length of a fade, so a callback that was merely delayed would be caught.
    Seconds(0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(LiveCount("A"), 0);
    EXPECT_NE(std::find(Breadcrumbs.begin(), Breadcrumbs.end(), "KillActivePopup"), Breadcrumbs.end());
}

TEST_F(PopupControllerTest, KillDuringAReplacementDropsThePendingOpen) {
    Popups->ShowPopup("A");
    Popups->ShowPopup("B");
    // A is fading and B waits for its end. The kill must also drop the waiting request, or B would
    // open on its own later.
    Popups->KillActivePopup();
    Seconds(0.5f);
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_EQ(LiveCount("B"), 0);
    // The controller still works afterwards.
    Popups->ShowPopup("B");
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetNode().Name(), "B");
}

TEST_F(PopupControllerTest, PopupDestroyedFromOutsideIsNoLongerActive) {
    Popups->ShowPopup("A");
    Active()->GetNode().Destroy();
    // The controller was not told of the destruction; after this frame it must have let go of the
    // popup and hidden the backdrop.
    Frames(1);
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_FALSE(Dark().ActiveSelf());
    int done = 0;
    // Now the same as closing with nothing open: the action runs at once instead of waiting for a
    // popup that is gone.
    Popups->CloseActivePopup(true, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

// The network-request overlay

TEST_F(PopupControllerTest, NetworkOverlayLiesAboveThePopupAndLeavesItActive) {
    Popups->ShowPopup("A");
    Popups->ShowNetworkRequestPopup();
    std::vector<std::string> order = CanvasChildren();
    ASSERT_FALSE(order.empty());
    // Last child means drawn on top, above popup and backdrop alike, while A is still the one
    // reported as active.
    EXPECT_EQ(order.back(), "NetworkRequestPopup");
    EXPECT_EQ(Active()->GetNode().Name(), "A");
    EXPECT_TRUE(Dark().ActiveSelf());
}

TEST_F(PopupControllerTest, NetworkOverlayShownTwiceKeepsOneInstance) {
    Popups->ShowNetworkRequestPopup();
    Popups->ShowNetworkRequestPopup();
    // Gives a destroyed instance the frame it needs to disappear, so the count shows only what
    // stays.
    Frames(1);
    EXPECT_EQ(LiveCount("NetworkRequestPopup"), 1);
    EXPECT_FALSE(Popups->IsPopupActive());
    EXPECT_FALSE(Dark().ActiveSelf());
}

TEST_F(PopupControllerTest, NetworkOverlayShowsTitleThenErrorAndClosesFromItsButton) {
    Popups->ShowNetworkRequestPopup();
    NetworkRequestPopup* overlay = Popups->CurrentNetworkRequestPopup();
    ASSERT_NE(overlay, nullptr);
    Frames(1);
    EXPECT_TRUE(overlay->LoadingPart->ActiveSelf());
    Popups->ShowNetworkRequestTitle("Signing in");
    Popups->ShowNetworkRequestError("Wrong password");
    EXPECT_EQ(overlay->TitleText->GetText(), "Signing in");
    EXPECT_EQ(overlay->ErrorText->GetText(), "Wrong password");
    // The error swaps the loading part for the error part; the title stays beside it.
    EXPECT_FALSE(overlay->LoadingPart->ActiveSelf());
    EXPECT_TRUE(overlay->ErrorPart->ActiveSelf());
    Seconds(0.3f);
    TapShown("RequestOkButton");
    Seconds(0.3f);
    // The overlay pointer is dead once the close has ended, so the controller is asked instead.
    EXPECT_EQ(Popups->CurrentNetworkRequestPopup(), nullptr);
    EXPECT_EQ(LiveCount("NetworkRequestPopup"), 0);
}

TEST_F(PopupControllerTest, NetworkOverlayStillLoadingClosesItselfAfterItsTimeOut) {
    Popups->ShowNetworkRequestPopup();
    Seconds(NetworkRequestPopup::TIME_OUT - 1.0f);
    EXPECT_NE(Popups->CurrentNetworkRequestPopup(), nullptr);
    // Ends half a second past the limit, which leaves room for the overlay to go after the
    // time-out strikes.
    Seconds(1.5f);
    EXPECT_EQ(Popups->CurrentNetworkRequestPopup(), nullptr);
}

TEST_F(PopupControllerTest, ClosingAMissingOverlayRunsTheActionAtOnce) {
    int done = 0;
    // Keeps the same promise as CloseActivePopup: with nothing to close, the action is not lost
    // but runs inside the call.
    Popups->CloseNetworkRequestPopup([&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace ringfort
