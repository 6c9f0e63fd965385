/*
 * Checks the creative overlay: upgrade buttons paid from the run's cash, cash added on a timer,
 * and a hand that plays a tap. Each test sets its switches and cash, builds the overlay from them
 * and then drives it by ticking the engine in fixed steps, so animation and timer lengths can be
 * counted in frames. Purchases are observed through a static event whose types are collected in
 * _purchases.
 */
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/screens/creative/CreativeUI.h"
#include "game/screens/creative/CreativeUpgradeButtonUI.h"
#include "game/screens/widgets/UiFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace ringfort {
namespace {

// The overlay on an empty canvas, paying from a run's cash; no spawner, so the first button's
// purchases only show up in the cash and the bought hook.
class CreativeOverlayTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        // Expected texts such as "2.50M$" contain a decimal point, so the number format must not
        // depend on the machine's locale.
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        _creative.IsEnabled = true;
        _creative.CreativeUIEnabled = true;
        _bought = CreativeUpgradeButtonUI::CreativeUpgradeBought.Subscribe(
            [this](CreativeUpgradeType type) { _purchases.push_back(type); });
        // The scene's builder fills _canvas, so the scene has to be loaded before any test calls
        // Overlay.
        _engine.Scenes().RegisterScene("Overlay",
                                       [this](Scene& scene) { _canvas = &UiFactory::Canvas(scene, "Canvas"); });
        _engine.Scenes().LoadScene("Overlay");
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }
    // Call this after the switches are set. The sources must be in place before Init, and the
    // frame at the end lets the overlay run once before a test looks at it.
    CreativeUI& Overlay() {
        CreativeUI& ui = CreativeUI::Build(*_canvas);
        ui.SetSources(&_creative, nullptr, &_run, nullptr);
        ui.Init();
        Frames(1);
        return ui;
    }
    // Unit ids and costs are parallel lists, so both get one entry. Index 0 corresponds to the
    // node named with a 1.
    CreativeUpgradeButtonUI& OneButton(int cost) {
        _creative.ButtonsEnabled = true;
        _creative.ButtonUnitIds = {0};
        _creative.ButtonCosts = {cost};
        Overlay();
        auto* button = _canvas->FindDescendant("CreativeUpgradeButton1");
        EXPECT_NE(button, nullptr);
        return *button->GetComponent<CreativeUpgradeButtonUI>();
    }

    Engine _engine{1};
    CreativeController _creative;
    RunController _run;
    std::vector<CreativeUpgradeType> _purchases;
    // Declared after _purchases and therefore destroyed before it, since the callback appends to
    // that list.
    Subscription _bought;
    Node* _canvas = nullptr;
};

TEST_F(CreativeOverlayTest, AButtonJustOutOfReachIsGreyAndRedThenPulsesOnceWhenAffordable) {
    // One short of the cost, so that the next amount tested is the exact boundary.
    _run.SetCash(99);
    CreativeUpgradeButtonUI& button = OneButton(100);
    EXPECT_FALSE(button.IsButtonEnabled());
    EXPECT_FALSE(button.Button->Interactable);
    EXPECT_EQ(button.Image->Colour, button.ButtonDisabledColor);
    EXPECT_EQ(button.CostText->GetText(), "100$");
    EXPECT_EQ(button.CostText->Colour, GameUtilities::RedTextColor);
    EXPECT_FALSE(button.IsPulsing());

    // No frame runs before the checks: setting the cash must itself refresh the button and start
    // the pulse.
    _run.SetCash(100);
    EXPECT_TRUE(button.IsButtonEnabled());
    EXPECT_EQ(button.Image->Colour, button.ButtonActiveColor);
    EXPECT_EQ(button.CostText->Colour, GameUtilities::WhiteColor);
    EXPECT_TRUE(button.IsPulsing());
    // Thirty frames are 0.5 s, well beyond the 0.2 s that the two legs take.
    Frames(30);  // two 0.1 s legs of the pulse
    EXPECT_FALSE(button.IsPulsing());
    _run.SetCash(150);
    EXPECT_FALSE(button.IsPulsing()) << "staying affordable does not pulse again";
}

TEST_F(CreativeOverlayTest, LargeCostsAreWrittenInTheNotation) {
    CreativeUpgradeButtonUI& button = OneButton(2500000);
    EXPECT_EQ(button.CostText->GetText(), "2.50M$");
}

TEST_F(CreativeOverlayTest, APurchaseTakesTheCostAndIsAnnouncedButNothingHappensWhenShort) {
    _run.SetCash(250);
    CreativeUpgradeButtonUI& button = OneButton(100);
    // The first two clicks take 250 to 150 and then to 50. The third finds less than 100, so it
    // must neither charge nor announce anything.
    button.OnButtonClicked();
    button.OnButtonClicked();
    button.OnButtonClicked();  // 50 left: refused
    EXPECT_EQ(_run.Cash, BigNumber(50));
    EXPECT_EQ(_purchases,
              (std::vector<CreativeUpgradeType>{CreativeUpgradeType::Button1, CreativeUpgradeType::Button1}));
    EXPECT_FALSE(button.IsButtonEnabled());
}

TEST_F(CreativeOverlayTest, ButtonsTakeTheirCostAndKindFromTheirIndex) {
    _creative.ButtonsEnabled = true;
    _creative.ButtonUnitIds = {0, 1, 2};
    _creative.ButtonCosts = {10, 20, 30};
    _run.SetCash(100);
    Overlay();
    std::vector<int> costs;
    for (const char* name : {"CreativeUpgradeButton1", "CreativeUpgradeButton2", "CreativeUpgradeButton3"}) {
        auto* button = _canvas->FindDescendant(name)->GetComponent<CreativeUpgradeButtonUI>();
        costs.push_back(button->Cost());
        // Each click must charge its own button's cost: 100 - 10 - 20 - 30 = 40.
        button->OnButtonClicked();
    }
    EXPECT_EQ(costs, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(_purchases, (std::vector<CreativeUpgradeType>{CreativeUpgradeType::Button1, CreativeUpgradeType::Button2,
                                                            CreativeUpgradeType::Button3}));
    EXPECT_EQ(_run.Cash, BigNumber(40));
}

TEST_F(CreativeOverlayTest, AutoCashAddsItsAmountEveryPeriodOfFrameTime) {
    _creative.AutoGoldEnabled = true;
    _creative.AutoGold = 50;
    _creative.AutoGoldTime = 2;
    _creative.CreativeCashEnabled = true;
    CreativeUI& ui = Overlay();
    Frames(119);  // not quite 2 s since the overlay started
    EXPECT_EQ(_run.Cash, BigNumber(0));
    // These frames carry the clock past 2 s, for the first 50. The following 120 are one more
    // period of 2 s, so the total is 100.
    Frames(2);
    EXPECT_EQ(_run.Cash, BigNumber(50));
    Frames(120);
    EXPECT_EQ(_run.Cash, BigNumber(100));
    EXPECT_EQ(ui.CashText->GetText(), "$" + Methods::Notate(BigNumber(100), 2));
}

TEST_F(CreativeOverlayTest, PartsShowOnlyWhenTheirSwitchIsOn) {
    // SetUp turns on just the controller and the overlay as a whole, so the separate parts are
    // still at their defaults.
    CreativeUI& ui = Overlay();
    EXPECT_FALSE(ui.HandParent->ActiveSelf());
    EXPECT_FALSE(ui.CashGroup->ActiveSelf());
    EXPECT_TRUE(ui.ButtonsContainer->Children().empty());
}

TEST_F(CreativeOverlayTest, TheHandTapsOnTAndNotAgainWhileTapping) {
    _creative.HandEnabled = true;
    CreativeUI& ui = Overlay();
    EXPECT_TRUE(ui.HandParent->ActiveSelf());
    Input::FeedKey(Key::T, true);
    Frames(1);
    EXPECT_TRUE(ui.IsTapPlaying());
    // The key is released before the frames run, so it cannot start another tap once this one
    // ends. At 60 frames a second, 36 frames cover the 0.6 s of the animation.
    Input::FeedKey(Key::T, false);
    Frames(36);  // six 0.1 s legs
    EXPECT_FALSE(ui.IsTapPlaying());
}

}  // namespace
}  // namespace ringfort
