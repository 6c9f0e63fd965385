/*
 * Checks the wave panel against a running wave clock: the width and colour of its bar, and the
 * texts for wave number, enemy damage and enemy health. The panel is built only after the battle
 * is open, since it needs the economy, level and game objects, and it gets its sources before
 * Init. Tests then advance time and compare the panel with the values those same objects report.
 */
#include "tests/game/screens/run/RunSceneFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/battle/WaveUI.h"
#include "game/rules/economy/Methods.h"

namespace ringfort {
namespace {

bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/// The wave panel over the run driver and the wave clock (no spawner: waves release nothing).
class WaveUITest : public RunSceneFixture {
protected:
    void OpenWithPanel() {
        OpenBattle();
        Node* canvas = Game->GetNode().GetScene().CreateNode("GameplayCanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->SetStretch();
        Panel = &WaveUI::Build(*canvas, {0.0f, 1.0f}, {520.0f, 170.0f}, {280.0f, -200.0f});
        Panel->SetSources(Economy, Level);
        Panel->Init(*Game);
        // One frame runs so that the panel has updated before a test reads it.
        _engine.Tick(FRAME);
    }
    float Fill() const { return Panel->WaveFill->SizeDelta.x; }

    WaveUI* Panel = nullptr;
};

TEST_F(WaveUITest, BarFillsOverTheSpawningPhaseThenRestartsSmallInTheCooldownColour) {
    OpenWithPanel();
    // The margins below are fractions of this width, so a bar without a real width would make them
    // meaningless.
    ASSERT_GT(Panel->MaxFillWidth(), 100.0f);
    RunFor(13.0);
    // Half full after 13 s means a spawning phase of about 26 s.
    EXPECT_NEAR(Fill(), Panel->MaxFillWidth() * 0.5f, Panel->MaxFillWidth() * 0.02f);
    EXPECT_TRUE(SameColour(Panel->WaveFillImage->Colour, Panel->WaveActiveColor));
    // Stops within 0.05 s of the end, because the bar drops back as soon as the cooldown begins.
    while (Level->CurrentWaveTime() < LevelController::WAVE_DURATION - 0.05f && Level->IsWaveActive())
        _engine.Tick(FRAME);
    EXPECT_NEAR(Fill(), Panel->MaxFillWidth(), Panel->MaxFillWidth() * 0.01f) << "full at the end of spawning";
    while (Level->IsWaveActive()) _engine.Tick(FRAME);
    EXPECT_LT(Fill(), Panel->MaxFillWidth() * 0.01f) << "the cooldown starts from the bottom";
    // Even at its smallest the bar keeps a sliver of width.
    EXPECT_GE(Fill(), 0.05f);
    EXPECT_TRUE(SameColour(Panel->WaveFillImage->Colour, Panel->WaveCooldownColor));
}

TEST_F(WaveUITest, EachWaveShowsItsNumberAndItsEnemiesStrength) {
    OpenWithPanel();
    auto expectWave = [&](int wave) {
        SCOPED_TRACE(wave);
        EXPECT_EQ(Panel->WaveText->GetText(), "Wave " + std::to_string(wave));
        EXPECT_EQ(Panel->WavePowerText->GetText(),
                  "<sprite=0> " + Methods::NotateFloat(Economy->GetEnemyDamage(wave, 1), 2));
        // The panel shows three times the economy's enemy health, while the damage above is shown
        // unscaled.
        EXPECT_EQ(Panel->WaveHealthText->GetText(),
                  "<sprite=0> " + Methods::NotateFloat(Economy->GetEnemyHealth(wave, 1) * 3.0, 2));
    };
    expectWave(1);
    // The extra 0.1 s lands just inside the second wave, where the bar has its active colour
    // again.
    RunFor(LevelController::WAVE_DURATION + LevelController::WAVE_COOLDOWN + 0.1);
    ASSERT_EQ(Level->CurrentWave(), 2);
    expectWave(2);
    EXPECT_TRUE(SameColour(Panel->WaveFillImage->Colour, Panel->WaveActiveColor));
}

}  // namespace
}  // namespace ringfort
