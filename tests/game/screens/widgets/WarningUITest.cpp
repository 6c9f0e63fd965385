/*
 * Follows warning toasts from the popup controller through their life: slide in, hold, fade, and
 * reuse from a pool. The tests show messages through the controller, advance time in frames and
 * read the toast's text, opacity and position. They also look at the children of the popup canvas,
 * where the number of toasts shows whether the pool grows and the order shows what is drawn on
 * top.
 */
#include "tests/game/screens/widgets/PopupSceneFixture.h"

#include "game/screens/widgets/WarningUI.h"

namespace ringfort {
namespace {

class WarningUITest : public PopupSceneFixture {
protected:
    // Needs a warning to have been shown first. The controller still returns the toast after its
    // fade, which the check at 2.4 s relies on.
    WarningUI& Toast() {
        WarningUI* toast = Popups->CurrentWarning();
        EXPECT_NE(toast, nullptr);
        return *toast;
    }
    float Alpha() { return Toast().AlphaGroup->Alpha; }
    float BoxY() { return Toast().MessageRectTransform->AnchoredPosition.y; }
    // Counts toasts that are switched off as well as visible ones, so an idle copy left in the
    // pool would show up here.
    int LiveToasts() const { return LiveCount(PWPopupController::WARNING_TEMPLATE); }
};

// The toast must start fully transparent at its start position, before any frame has run.
TEST_F(WarningUITest, ToastSlidesInHoldsAndFadesOutOnItsOwn) {
    Popups->ShowWarning("Reach wave 10 to unlock");
    WarningUI& toast = Toast();
    EXPECT_EQ(toast.Text->GetText(), "Reach wave 10 to unlock");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(BoxY(), toast.AnimationStartAnchoredPosition);

    struct Moment {
        float at;
        float alpha;
    };
    // Fully visible from the end of the slide (0.5 s) to 2.0 s, gone at 2.3 s.
    float elapsed = 0.0f;
    for (Moment m : {Moment{0.6f, 1.0f}, Moment{1.9f, 1.0f}, Moment{2.4f, 0.0f}}) {
        SCOPED_TRACE(m.at);
        // Moments are measured from the start, so only the time since the last one is run: 0.6 s
        // is 36 frames, then 1.3 s is 78 more.
        Seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_NEAR(Alpha(), m.alpha, 1e-3f);
        EXPECT_NEAR(BoxY(), toast.AnimationEndAnchoredPosition, 1e-3f);
    }
    EXPECT_FALSE(toast.IsAnimating());
}

// The second message arrives at 0.3 s, in the middle of the first slide, so the reused toast has
// to be reset to transparent and not carry on from where it was.
TEST_F(WarningUITest, SecondToastReplacesTheFirstWhichGoesBackToThePool) {
    Popups->ShowWarning("first");
    Seconds(0.3f);
    WarningUI* first = Popups->CurrentWarning();
    Popups->ShowWarning("second");
    WarningUI* second = Popups->CurrentWarning();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text->GetText(), "second");
    EXPECT_FLOAT_EQ(second->AlphaGroup->Alpha, 0.0f) << "the second message starts its own slide";
    // The returned toast is taken straight back out: one object serves both messages.
    EXPECT_EQ(first, second);
    EXPECT_EQ(LiveToasts(), 1);
    EXPECT_EQ(Popups->IdleWarningCount(), 0u);

    std::vector<std::string> shownMessages;
    for (const auto& child : Popups->PopupCanvas->Children())
        if (child->ActiveInHierarchy() && child->Name() == PWPopupController::WARNING_TEMPLATE)
            shownMessages.push_back(child->GetComponent<WarningUI>()->Text->GetText());
    EXPECT_EQ(shownMessages, std::vector<std::string>{"second"});
    Seconds(0.6f);
    EXPECT_NEAR(second->AlphaGroup->Alpha, 1.0f, 1e-3f);
}

// Messages come 3 frames apart, 0.05 s, so each one interrupts a slide that takes 0.5 s. The last
// text must win.
TEST_F(WarningUITest, ManyToastsInARowNeverGrowThePool) {
    for (int i = 0; i < 20; ++i) {
        Popups->ShowWarning("message " + std::to_string(i));
        Frames(3);
    }
    Frames(1);
    EXPECT_EQ(LiveToasts(), 1);
    EXPECT_EQ(Toast().Text->GetText(), "message 19");
}

// Children are listed in drawing order, so a lower index means drawn earlier and therefore
// beneath. Both are first asserted to be in the list, as the position of a missing one would mean
// nothing.
TEST_F(WarningUITest, ToastShownOverAPopupDrawsBeneathIt) {
    Popups->ShowPopup("A");
    Popups->ShowWarning("Locked");
    std::vector<std::string> order = CanvasChildren();
    auto toast = std::find(order.begin(), order.end(), PWPopupController::WARNING_TEMPLATE);
    auto popup = std::find(order.begin(), order.end(), "A");
    ASSERT_NE(toast, order.end());
    ASSERT_NE(popup, order.end());
    EXPECT_LT(toast - order.begin(), popup - order.begin());
    EXPECT_TRUE(Popups->IsPopupActive()) << "a toast never changes the popup state";
    EXPECT_EQ(Active()->GetNode().Name(), "A");
}

}  // namespace
}  // namespace ringfort
