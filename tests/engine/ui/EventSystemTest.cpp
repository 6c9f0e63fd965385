/*
 * Sends presses, moves and releases at canvas positions through a UI fixture and checks which
 * button reacts and in what order. Buttons made by Log append their events to one shared list, so
 * a test reads both the target and the order from it. The first tests cover hit order, canvas
 * groups and disabled buttons. The scroll tests place a button inside a scrolling list and check
 * when a touch is a click, when it becomes a drag, and where the content comes to rest.
 */
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ringfort {
namespace {

// A button that records its events into a shared log.
struct LoggedButton {
    Button* Target;
    // These live as long as the struct does, so tests keep the result of Log in a local even when
    // they read nothing from it, such as below or bottom.
    std::vector<Subscription> Subscriptions;
};

// The Image gives the button something for the touch to hit. The callbacks hold the log by
// reference and the name as a copy, since the local name is gone once this returns.
LoggedButton Log(Node* node, std::vector<std::string>& log) {
    auto* button = node->AddComponent<Button>();
    node->AddComponent<Image>();
    std::string name = node->Name();
    LoggedButton b{button, {}};
    b.Subscriptions.push_back(button->OnPointerDown.Subscribe([&log, name] { log.push_back(name + " down"); }));
    b.Subscriptions.push_back(button->OnPointerUp.Subscribe([&log, name] { log.push_back(name + " up"); }));
    b.Subscriptions.push_back(button->OnClick.Subscribe([&log, name] { log.push_back(name + " click"); }));
    return b;
}

using Log_t = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
protected:
    testing::UiFixture ui;
    Log_t log;
};

// Boxes are given by centre and size: A spans 150..250 on both axes, and B spans 550..650 across
// and 150..250 up. The third tap, at x 400, falls in the gap.
TEST_F(EventSystemTest, TapClicksTheButtonUnderThePointer) {
    Node* canvas = ui.MakeCanvas("Canvas");
    auto a = Log(ui.MakeBox(canvas, "A", {200, 200}, {100, 100}), log);
    auto b = Log(ui.MakeBox(canvas, "B", {600, 200}, {100, 100}), log);
    ui.Tap({600, 210});
    EXPECT_EQ(log, (Log_t{"B down", "B up", "B click"}));
    log.clear();
    ui.Tap({190, 240});
    EXPECT_EQ(log, (Log_t{"A down", "A up", "A click"}));
    log.clear();
    ui.Tap({400, 200});  // between them
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, LaterSiblingsAndChildrenAreHitFirst) {
    Node* canvas = ui.MakeCanvas("Canvas");
    auto under = Log(ui.MakeBox(canvas, "Under", {500, 500}, {400, 400}), log);
    auto over = Log(ui.MakeBox(canvas, "Over", {500, 500}, {200, 200}), log);
    ui.Tap({500, 500});
    EXPECT_EQ(log.back(), "Over click");
    // Under spans 300..700 and Over 400..600, so 320 lies outside Over.
    ui.Tap({320, 320});  // only Under is there
    EXPECT_EQ(log.back(), "Under click");
    // A child with a button of its own takes the touch before its parent.
    auto inner = Log(ui.MakeBox(&over.Target->GetNode(), "Inner", {10, 10}, {20, 20}), log);
    ui.Tap({410, 410});  // Over spans 400..600; Inner sits at its lower-left corner
    EXPECT_EQ(log.back(), "Inner click");
    ui.Tap({450, 450});
    EXPECT_EQ(log.back(), "Over click");
}

TEST_F(EventSystemTest, TopCanvasWinsAndIconOnButtonBubblesToIt) {
    Node* low = ui.MakeCanvas("Low", 0);
    Node* high = ui.MakeCanvas("High", 5);
    auto bottom = Log(ui.MakeBox(low, "Bottom", {500, 500}, {300, 300}), log);
    auto top = Log(ui.MakeBox(high, "Top", {500, 500}, {300, 300}), log);
    // Top starts at 350, so 150 further in puts the icon's centre at 500, right under the tap. The
    // icon is what gets hit, and the touch then goes up to the button above it in the tree.
    Node* icon = ui.MakeBox(&top.Target->GetNode(), "Icon", {150, 150}, {50, 50});
    icon->AddComponent<Image>();  // a raycast target without a button of its own
    ui.Tap({500, 500});
    // Comparing the whole list also shows that Bottom, on the canvas with the lower order, heard
    // nothing.
    EXPECT_EQ(log, (Log_t{"Top down", "Top up", "Top click"}));
}

TEST_F(EventSystemTest, CanvasGroupsBlockPassOrDisable) {
    Node* canvas = ui.MakeCanvas("Canvas");
    auto below = Log(ui.MakeBox(canvas, "Below", {500, 500}, {300, 300}), log);
    Node* overlay = ui.MakeBox(canvas, "Overlay", {500, 500}, {300, 300});
    overlay->AddComponent<Image>();
    auto* group = overlay->AddComponent<CanvasGroup>();
    auto onOverlay = Log(ui.MakeBox(overlay, "OnOverlay", {150, 150}, {100, 100}), log);

    ui.Tap({500, 500});
    EXPECT_EQ(log.back(), "OnOverlay click");
    log.clear();

    group->Interactable = false;  // still catches the touch, but its buttons do nothing
    ui.Tap({500, 500});
    // An empty log proves two things: OnOverlay stayed silent, and the touch was not passed on to
    // Below.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(onOverlay.Target->IsInteractable());

    // Interactable is still false here, so it is this flag alone that lets the touch through.
    group->BlocksRaycasts = false;  // touches fall through to what is below
    ui.Tap({500, 500});
    EXPECT_EQ(log, (Log_t{"Below down", "Below up", "Below click"}));
}

TEST_F(EventSystemTest, ReleasingOutsideTheButtonDoesNotClick) {
    Node* canvas = ui.MakeCanvas("Canvas");
    auto a = Log(ui.MakeBox(canvas, "A", {200, 200}, {100, 100}), log);
    ui.Press({200, 200});
    EXPECT_TRUE(a.Target->IsPressed());
    // The pressed look is a smaller scale and a darker tint. Both must be back at 1 after the
    // release, even though the pointer had left the button by then.
    EXPECT_FLOAT_EQ(a.Target->GetNode().LocalScale().x, 0.95f);
    EXPECT_LT(a.Target->GetNode().GetComponent<Image>()->Tint.r, 1.0f);
    ui.MoveTo({800, 800});
    ui.Release({800, 800});
    // A press is still paired with an "up" when the release happens elsewhere; only the click is
    // left out.
    EXPECT_EQ(log, (Log_t{"A down", "A up"}));
    EXPECT_FLOAT_EQ(a.Target->GetNode().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(a.Target->GetNode().GetComponent<Image>()->Tint.r, 1.0f);
}

// Below lies exactly under Off, so a touch that went through the disabled button would appear in
// the log.
TEST_F(EventSystemTest, NonInteractableButtonTakesTheTouchSilently) {
    Node* canvas = ui.MakeCanvas("Canvas");
    auto below = Log(ui.MakeBox(canvas, "Below", {200, 200}, {100, 100}), log);  // hidden under Off
    auto off = Log(ui.MakeBox(canvas, "Off", {200, 200}, {100, 100}), log);
    off.Target->Interactable = false;
    ui.Tap({200, 200});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ui.events.IsPointerOverUi());
}

TEST_F(EventSystemTest, PointerOverUiOnlyOverTargets) {
    Node* canvas = ui.MakeCanvas("Canvas");
    Node* label = ui.MakeBox(canvas, "Label", {200, 200}, {100, 100});
    label->AddComponent<Text>()->SetText("hi");  // texts let touches through by default
    Node* panel = ui.MakeBox(canvas, "Panel", {700, 700}, {100, 100});
    panel->AddComponent<Image>();
    // The pointer only hovers here: IsPointerOverUi must answer without a press.
    Input::FeedPointerMove(Canvas::CanvasToScreen({200, 200}));
    EXPECT_FALSE(ui.events.IsPointerOverUi());
    Input::FeedPointerMove(Canvas::CanvasToScreen({700, 700}));
    EXPECT_TRUE(ui.events.IsPointerOverUi());
    // The pointer does not move after this, so the answer has to follow the scene as it is now and
    // not an earlier hit.
    panel->SetActive(false);
    EXPECT_FALSE(ui.events.IsPointerOverUi());
}

// A vertical list: view 400 tall at y 300..700, content 1200 tall with a button near its top.
class ScrollFixture : public EventSystemTest {
protected:
    void SetUp() override {
        Node* canvas = ui.MakeCanvas("Canvas");
        Node* viewNode = ui.MakeBox(canvas, "View", {500, 500}, {400, 400});
        view = viewNode->AddComponent<ScrollView>();
        Node* contentNode = viewNode->CreateChild("Content");
        content = contentNode->AddComponent<RectTransform>();
        // Both anchors lie on the view's top edge and the pivot is the content's top middle. An
        // AnchoredPosition.y of 0 thus means top meets top, and larger values move the content up.
        // A SizeDelta.x of 0 keeps it as wide as the view.
        content->AnchorMin = {0, 1};
        content->AnchorMax = {1, 1};
        content->Pivot = {0.5f, 1};
        content->SizeDelta = {0, 1200};
        view->Content = content;
        button = std::make_unique<LoggedButton>(Log(ui.MakeBox(contentNode, "Item", {200, 1100}, {300, 100}), log));
        // At rest the content's top meets the view's top (y 700): Item spans x 350..650, y 550..650.
    }

    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    std::unique_ptr<LoggedButton> button;
};

// Ten units of movement stay below the drag threshold, so the press remains a click and the list
// does not move.
TEST_F(ScrollFixture, SmallMovementStillClicksTheButtonInside) {
    ui.Press({500, 600});
    ui.MoveTo({500, 610});
    ui.Release({500, 610});
    EXPECT_EQ(log, (Log_t{"Item down", "Item up", "Item click"}));
    EXPECT_FALSE(view->IsDragging());
}

TEST_F(ScrollFixture, DragBeyondTheThresholdCancelsTheClickAndScrolls) {
    ui.Press({500, 650});
    // Fifty units pass the threshold: the list takes over the touch and the button lets go of its
    // press.
    ui.MoveTo({500, 700});
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FALSE(button->Target->IsPressed());
    ui.MoveTo({500, 750});
    // From 650 to 750 is 100. The distance needed to pass the threshold is not taken off.
    EXPECT_NEAR(content->AnchoredPosition.y, 100.0f, 0.01f);  // followed the pointer from the press
    ui.Release({500, 750});
    EXPECT_EQ(log, (Log_t{"Item down", "Item up"}));
}

TEST_F(ScrollFixture, ButtonThatSwitchesItsListOffOnPressKeepsItStill) {
    // The list is switched off inside the press itself, before any movement could turn into a
    // drag.
    auto hold = button->Target->OnPointerDown.Subscribe([this] { view->SetEnabled(false); });
    auto letGo = button->Target->OnPointerUp.Subscribe([this] { view->SetEnabled(true); });
    ui.Press({500, 600});
    ui.MoveTo({500, 640});
    ui.MoveTo({500, 700});
    EXPECT_FALSE(view->IsDragging());
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 0.0f);
    // The pointer is at 700, above Item's top edge at 650, yet the button stays pressed until the
    // release.
    EXPECT_TRUE(button->Target->IsPressed());
    DrawList list;  // still clipped while held
    SceneRenderer().Collect(ui.engine.Scenes(), list, 1080, 1920);
    ASSERT_FALSE(list.ScreenCommands().empty());
    // Disabling the view stops its scrolling but not its clipping; otherwise the content would
    // spill over its edges during the hold.
    EXPECT_GE(list.ScreenCommands().back().Clip, 0);
    // Back inside Item, which still spans 550..650 because the content never moved, so the release
    // counts as a click.
    ui.MoveTo({500, 610});
    ui.Release({500, 610});
    EXPECT_EQ(log, (Log_t{"Item down", "Item up", "Item click"}));
    EXPECT_TRUE(view->IsEnabled());
}

TEST_F(ScrollFixture, ContentOutsideTheViewTakesNoTouches) {
    content->AnchoredPosition.y = 300;  // Item now at y 850..950, above the view
    // The tap is on Item itself but above the view's top at 700, where the content is clipped, so
    // it must hit nothing.
    ui.Tap({500, 900});
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollFixture, FlingComesToRestInsideTheBounds) {
    ui.Press({500, 400});
    // Six steps of 60 carry the pointer from 400 to 760, so it is still moving up when released
    // and leaves the content with upward speed.
    for (int i = 1; i <= 6; ++i) ui.MoveTo({500, 400.0f + i * 60.0f});
    ui.Release({500, 760});
    EXPECT_GT(view->Velocity.y, 0.0f);
    ui.Frames(600);
    // Compared exactly: the speed has to end at zero, not just fade towards it.
    EXPECT_EQ(view->Velocity, Vec2{});
    EXPECT_GE(content->AnchoredPosition.y, -0.5f);
    EXPECT_LE(content->AnchoredPosition.y, 800.5f);  // content 1200 minus view 400
    EXPECT_NEAR(view->BoundsOffset().y, 0.0f, 0.5f);
}

TEST_F(ScrollFixture, OverscrollSpringsBackToTheEdge) {
    ui.Press({500, 600});
    ui.MoveTo({500, 400});  // pulling the top edge down: elastic, less than the pointer moved
    ui.MoveTo({500, 300});
    EXPECT_LT(content->AnchoredPosition.y, 0.0f);
    // The pointer went down 300 from the press; the content follows past its edge, but by less
    // than that.
    EXPECT_GT(content->AnchoredPosition.y, -300.0f);
    ui.Release({500, 300});
    ui.Frames(120);
    EXPECT_NEAR(content->AnchoredPosition.y, 0.0f, 0.5f);
}

// Clamped movement has no give at either edge. Pulling down leaves the content at 0, and the move
// to 1500, which is 900 above the press, stops at 1200 - 400 = 800.
TEST_F(ScrollFixture, ClampedContentNeverLeavesTheBounds) {
    view->Movement = ScrollMovement::Clamped;
    ui.Press({500, 600});
    ui.MoveTo({500, 300});
    EXPECT_NEAR(content->AnchoredPosition.y, 0.0f, 0.01f);
    ui.MoveTo({500, 1500});
    EXPECT_NEAR(content->AnchoredPosition.y, 800.0f, 0.01f);
    ui.Release({500, 1500});
}

}  // namespace
}  // namespace ringfort
