/*
 * Tests small battle parts one at a time in an almost empty engine: the arena floor, the health
 * label, the background zoom and the battery saver. Components sit on nodes of the persistent
 * scene and are either called directly or driven by ticks of a sixtieth of a second, so 60 ticks
 * stand for one second. The floor is judged by the draw commands it records, the other parts by
 * text, material values and node or component state. The battery saver also changes the global
 * target frame rate, which has to be back at its usual value once its node is gone.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/core/AppSettings.h"
#include "engine/io/Prefs.h"
#include "engine/render/DrawList.h"
#include "game/screens/battle/ArenaFloorView.h"
#include "game/screens/battle/BackgroundMaterial.h"
#include "game/screens/battle/BattleBatterySaver.h"
#include "game/systems/profile/SettingsController.h"
#include "tests/engine/io/TempFolder.h"
#include "game/screens/battle/HpUI.h"
#include "game/screens/battle/ZoomOverTime.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/profile/User.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ringfort {
namespace {

class SmallPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Number formatting is shared state, so it is set here to keep the expected texts
        // independent of the machine's regional settings.
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        _engine.Scenes().RegisterScene("Empty", [](Scene&) {});
        _engine.Scenes().LoadScene("Empty");
        _engine.Tick(1.0f / 60.0f);
    }
    Node& MakeNode(const std::string& name) { return *_engine.Scenes().PersistentScene().CreateNode(name); }

    Engine _engine{1};
};

// The arena floor

TEST_F(SmallPartsTest, ArenaFloorIsLighterStepByStepTowardsItsCentreAndFillsItsDiscAboutTwice) {
    Node& node = MakeNode("Arena");
    auto* floor = node.AddComponent<ArenaFloorView>();
    DrawList list;
    list.BeginWorld({}, 11.0f, 1080, 1920);
    floor->OnDraw(list);
    const std::vector<DrawCommand>& drawn = list.WorldCommands();
    ASSERT_FALSE(drawn.empty());
    const DrawCommand* disc = nullptr;  // the floor itself: the widest filled circle
    for (const DrawCommand& c : drawn)
        if (c.Kind == DrawKind::Circle && (!disc || c.Radius > disc->Radius)) disc = &c;
    ASSERT_NE(disc, nullptr);
    const float radius = disc->Radius;  // pixels
    const float discArea = std::numbers::pi_v<float> * radius * radius;

    // What colour ends up on top at a point: the last filled circle or ring over it.
    auto topColour = [&](Vec2 at) {
        Color top{};
        // Walks the commands in drawing order and lets later shapes replace earlier ones, without
        // blending. A ring covers half its thickness on either side of its radius: radius 100 with
        // thickness 20 covers distances 90 to 110.
        for (const DrawCommand& c : drawn) {
            const float d = Vec2::Distance(at, c.A);
            if ((c.Kind == DrawKind::Circle && d <= c.Radius) ||
                (c.Kind == DrawKind::Ring && std::abs(d - c.Radius) <= c.Thickness * 0.5f))
                top = c.Colour;
        }
        return top;
    };
    // Along +x, where no seam runs; one sample inside each band of light, rim to centre.
    const float bands[] = {0.92f, 0.76f, 0.60f, 0.44f, 0.18f};
    // Lies below the sum of a black colour, so the outermost band passes whatever its shade and
    // each later one is compared with its outer neighbour.
    float last = -1.0f;
    for (float at : bands) {
        const Color c = topColour(disc->A + Vec2{radius * at, 0.0f});
        const float light = c.r + c.g + c.b;
        EXPECT_GT(light, last) << "the band at " << at << " of the radius is not lighter than the one outside it";
        // Since topColour does not blend, a translucent shape on top fails here even when an
        // opaque one lies beneath it.
        EXPECT_FLOAT_EQ(c.a, 1.0f) << "the floor shows no gap at " << at;
        last = light;
    }

    // Adds up the painted area, counting overlaps every time. For a ring, circumference times
    // thickness is exact: the outer disc minus the inner one comes to 2 * pi * radius * thickness.
    float filled = 0.0f;
    for (const DrawCommand& c : drawn) {
        if (c.Kind == DrawKind::Circle) filled += std::numbers::pi_v<float> * c.Radius * c.Radius;
        if (c.Kind == DrawKind::Ring) filled += 2.0f * std::numbers::pi_v<float> * c.Radius * c.Thickness;
    }
    // The disc itself accounts for 1 of the 2.2, which leaves 1.2 disc areas for everything laid
    // over it.
    EXPECT_LT(filled, 2.2f * discArea) << "each pixel of the floor is filled over and over";
}

// The small health label

TEST_F(SmallPartsTest, HealthLabelShowsWholeNumbersAndOneWhereItWouldReadZero) {
    Node& node = MakeNode("Label");
    auto* label = node.AddComponent<HpUI>();
    label->HPText = node.AddComponent<Text>();
    struct Case {
        double health;
        std::string shown;
    };
    // Values that would round to 0 must read 1. The larger ones take their expected text from
    // Notate with no decimals, so the test follows the game's notation rather than fixing it.
    const Case cases[] = {{0.0, "1"},
                          {0.3, "1"},
                          {12.4, Methods::Notate(BigNumber(12.4), 0)},
                          {250000.0, Methods::Notate(BigNumber(250000.0), 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        label->SetHealth(BigNumber(c.health));
        EXPECT_EQ(label->HPText->GetText(), c.shown);
    }
}

TEST_F(SmallPartsTest, HealthLabelLeavesItsTextAloneWhileTheValueShownIsTheSame) {
    Node& node = MakeNode("Label");
    auto* label = node.AddComponent<HpUI>();
    label->HPText = node.AddComponent<Text>();
    label->SetHealth(BigNumber(40));
    // Someone else wrote over the text: the same value again does not touch it...
    label->HPText->SetText("changed elsewhere");
    // 40.2 shows as 40 without decimals, so the label sees no change and must not write.
    label->SetHealth(BigNumber(40.2));
    EXPECT_EQ(label->HPText->GetText(), "changed elsewhere");
    // ...a different one does, and SetText goes through the same cache.
    label->SetHealth(BigNumber(41));
    EXPECT_EQ(label->HPText->GetText(), Methods::Notate(BigNumber(41), 0));
    label->SetText("41");
    EXPECT_EQ(label->HPText->GetText(), "41");
}

// The background zoom

TEST_F(SmallPartsTest, BackgroundZoomGrowsFromOneToEToTheTenAndStartsAgain) {
    Node& node = MakeNode("Background");
    auto* zoom = node.AddComponent<ZoomOverTime>();
    struct Case {
        float speed;
        double seconds;
        double scale;
    };
    // The scale is e to the power of seconds times speed, with that product wrapping at 10. At
    // speed 1, 13 s wraps to 3, and at speed 2, 6 s gives 12, which wraps to 2.
    const Case cases[] = {
        {1.0f, 0.0, 1.0},  {1.0f, 2.5, std::exp(2.5)},  {1.0f, 9.99, std::exp(9.99)},
        {1.0f, 10.0, 1.0}, {1.0f, 13.0, std::exp(3.0)}, {2.0f, 6.0, std::exp(2.0)},  // twice as fast: every 5 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " x " + std::to_string(c.seconds));
        zoom->SpeedFactor = c.speed;
        // The tolerance grows with the scale, because near the end of a cycle the scale is about
        // 21807 and a fixed small margin would be too strict for floats.
        EXPECT_NEAR(zoom->ScaleAt(c.seconds), c.scale, c.scale * 1e-4);
    }
}

TEST_F(SmallPartsTest, BackgroundZoomDrivesTheMaterialsScaleEveryFrame) {
    Node& node = MakeNode("Background");
    auto* zoom = node.AddComponent<ZoomOverTime>();
    zoom->Material = &BackgroundMaterial::Build(node, Color::White());
    for (int i = 0; i < 60; ++i) _engine.Tick(1.0f / 60.0f);
    float after1s = zoom->Material->GetFloat("_Scale");
    // One frame more or less changes e by about 0.045, so the margin allows for a start that is a
    // frame off.
    EXPECT_NEAR(after1s, std::exp(1.0f), 0.1f);
    for (int i = 0; i < 60; ++i) _engine.Tick(1.0f / 60.0f);
    EXPECT_NEAR(zoom->Material->GetFloat("_Scale"), std::exp(2.0f), 0.2f);
}

// The battery saver

TEST_F(SmallPartsTest, BatterySaverSlowsTheBattleAndStillsTheBackgroundUntilTheBattleCloses) {
    TempFolder folder;
    Prefs prefs(folder / "prefs.json");
    SettingsController settings;
    settings.SetPrefs(&prefs);
    // Switched on before the saver exists, so the saver has to pick up a setting already in force
    // and not just react to changes.
    settings.SetBatterySaver(true);

    Node& node = MakeNode("Background");
    auto* zoom = node.AddComponent<ZoomOverTime>();
    zoom->Material = &BackgroundMaterial::Build(node, Color{1, 1, 1, 1});
    auto* saver = node.AddComponent<BattleBatterySaver>();
    saver->SetSettings(&settings);
    saver->Background = zoom;
    // The rings live on the material's own node, a different node from the one that carries the
    // zoom and the saver, so they are hidden separately from disabling the zoom.
    saver->BackgroundRings = &zoom->Material->GetNode();
    _engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(AppSettings::TargetFrameRate, BattleBatterySaver::SAVER_FRAME_RATE);
    EXPECT_FALSE(zoom->IsEnabled());
    EXPECT_FALSE(zoom->Material->GetNode().ActiveSelf());

    // Turned off in the middle of the battle: back at once.
    settings.SetBatterySaver(false);
    // The rate and the zoom are read without a tick in between, so the setting's change has to
    // reach the saver within the call itself. The rings are checked only after the next tick.
    EXPECT_EQ(AppSettings::TargetFrameRate, BattleBatterySaver::USUAL_FRAME_RATE);
    EXPECT_TRUE(zoom->IsEnabled());
    _engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(zoom->Material->GetNode().ActiveSelf()) << "the effects switch is on";

    settings.SetBatterySaver(true);
    EXPECT_EQ(AppSettings::TargetFrameRate, BattleBatterySaver::SAVER_FRAME_RATE);
    // The saver is still on at this point, so only the removal of its node can bring the usual
    // rate back. The tick lets the removal take effect before the rate is read.
    node.Destroy();
    _engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(AppSettings::TargetFrameRate, BattleBatterySaver::USUAL_FRAME_RATE) << "the menu runs at the usual rate";
}

TEST_F(SmallPartsTest, BackgroundRingsHideAndStandStillWhileTheEffectsAreOff) {
    Node& node = MakeNode("Background");
    auto* zoom = node.AddComponent<ZoomOverTime>();
    zoom->Material = &BackgroundMaterial::Build(node, Color::White());
    User profile;
    zoom->Profile = &profile;
    profile.IsFXEnabled = false;
    for (int i = 0; i < 60; ++i) _engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(zoom->Material->GetNode().ActiveSelf()) << "no rings drawn";
    EXPECT_FLOAT_EQ(zoom->Material->GetFloat("_Scale"), 1.0f) << "nor zoomed";
    profile.IsFXEnabled = true;
    for (int i = 0; i < 60; ++i) _engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(zoom->Material->GetNode().ActiveSelf());
    // One second passed with the effects off and one with them on. A clock that had stopped
    // meanwhile would give e, about 2.72, instead of e squared, about 7.39.
    EXPECT_NEAR(zoom->Material->GetFloat("_Scale"), std::exp(2.0f), 0.2f) << "the zoom keeps its clock";
}

}  // namespace
}  // namespace ringfort
