/*
 * Pins down how creative settings are switched and how JSON text is applied to them. The flags are
 * plain fields on the controller, and each matching check answers true only while its own flag and
 * the master switch IsEnabled are both on. Apply reads the text, fills the controller and reports
 * through its return value and an error string. The tests treat it as all or nothing: accepted
 * text overwrites just the fields it names, while refused text leaves the controller at its
 * defaults and says which field was at fault.
 */
#include "game/systems/creative/CreativeController.h"
#include "game/systems/creative/CreativeSettingsFile.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

TEST(CreativeChecks, EveryCheckNeedsTheMasterSwitch) {
    CreativeController c;
    // IsEnabled is left out here on purpose, so the first comparison below also shows that it
    // starts as false.
    c.StartWaveEnabled = c.EnemyCountEnabled = c.EnemyMoveSpeedEnabled = c.CameraZoomEnabled = true;
    c.CameraPositionChanged = c.ColorChanged = c.StartGoldEnabled = c.TopBarDisabled = c.DisableBottomMenu = true;
    c.DisableBossUI = c.CreativeUIEnabled = c.SpawnerDisabled = c.ButtonsEnabled = c.CreativeCashEnabled = true;
    c.AutoGoldEnabled = c.HandEnabled = c.HandFadeEnabled = c.HandParticleEnabled = c.KillRewardDisabled = true;
    c.HpUIScaleChanged = c.StrokeEnabled = true;
    // Captures the controller by reference, so the second call sees the changed IsEnabled. A new
    // check has to be added to this list, and the 21 in both comparisons raised with it, because
    // vectors of different sizes are never equal.
    auto all = [&c] {
        return std::vector<bool>{c.IsStartWaveEnabled(),   c.IsEnemyCountEnabled(),     c.IsEnemyMoveSpeedEnabled(),
                                 c.IsCameraZoomEnabled(),  c.IsCameraPositionChanged(), c.IsColorChanged(),
                                 c.IsStartGoldEnabled(),   c.IsTopBarDisabled(),        c.IsBottomMenuDisabled(),
                                 c.IsBossUIDisabled(),     c.IsCreativeUIEnabled(),     c.IsSpawnerDisabled(),
                                 c.IsButtonsEnabled(),     c.IsCreativeCashEnabled(),   c.IsAutoGoldEnabled(),
                                 c.IsHandEnabled(),        c.IsHandFadeEnabled(),       c.IsHandParticleEnabled(),
                                 c.IsKillRewardDisabled(), c.IsHpUIScaleChanged(),      c.IsStrokeEnabled()};
    };
    EXPECT_EQ(all(), std::vector<bool>(21, false));
    c.IsEnabled = true;
    EXPECT_EQ(all(), std::vector<bool>(21, true));
}

TEST(CreativeSettingsFile, AppliesTheFieldsItNamesAndKeepsTheRest) {
    CreativeController c;
    std::string error;
    ASSERT_TRUE(CreativeSettingsFile::Apply(R"({"IsEnabled": true, "EnemyCountEnabled": true, "EnemyCount": 3,
        "BackgroundColor": "#FF000080", "CameraPosition": [1, 2, -10], "ButtonUnitIds": [0, 2], "ButtonCosts": [50, 75]})",
                                            "rec.json", c, error))
        << error;
    // Passes only if both IsEnabled and EnemyCountEnabled were applied, since the check combines
    // them.
    EXPECT_TRUE(c.IsEnemyCountEnabled());
    EXPECT_EQ(c.EnemyCount, 3);
    EXPECT_FLOAT_EQ(c.BackgroundColor.r, 1.0f);
    // The fourth hex pair of the colour is alpha: 0x80 is 128, so the stored value is 128 / 255,
    // about 0.502.
    EXPECT_NEAR(c.BackgroundColor.a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.CameraPosition.y, 2.0f);
    EXPECT_EQ(c.ButtonCosts, (std::vector<int>{50, 75}));
    EXPECT_EQ(c.StartWave, 1) << "an absent field keeps its value";
}

TEST(CreativeSettingsFile, ABadFileNamesTheFieldAndChangesNothing) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // The cases are a wrong type, an unknown key, an unreadable colour, a wrong element inside an
    // array, a root that is no object and broken syntax. An unknown key is an error rather than
    // ignored, so a misspelt setting cannot pass unnoticed.
    for (Case bad : {Case{R"({"IsEnabled": true, "EnemyCount": "three"})", "EnemyCount"},
                     Case{R"({"IsEnabled": true, "EnemyCuont": 3})", "EnemyCuont"},
                     Case{R"({"IsEnabled": true, "BackgroundColor": "red"})", "BackgroundColor"},
                     Case{R"({"IsEnabled": true, "ButtonCosts": [1, "x"]})", "ButtonCosts"},
                     Case{R"([1, 2])", "not a JSON object"}, Case{R"({"IsEnabled": tru)", "not a JSON object"}}) {
        SCOPED_TRACE(bad.json);
        CreativeController c;
        std::string error;
        EXPECT_FALSE(CreativeSettingsFile::Apply(bad.json, "rec.json", c, error));
        EXPECT_NE(error.find(bad.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("rec.json"), std::string::npos) << error;
        // IsEnabled comes first and is valid in the field cases, so writing fields while still
        // reading would leave it true here.
        EXPECT_FALSE(c.IsEnabled);
    }
}

TEST(CreativeSettingsFile, ValuesOutsideAPlayableRangeAreRefused) {
    struct Case {
        std::string json;
        const char* mentions;
    };
    // A hundred thousand nested arrays. They must be refused for their depth, because a recursive
    // reader without a limit could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Some numbers are refused because they do not fit the type: 1e39 is beyond the largest float,
    // and 4294967296 is 2^32, which would wrap to 0 in 32 bits. Others fit but make no playable
    // value, such as a zoom of 0.
    for (const Case& bad :
         {Case{R"({"EnemyCount": -1})", "EnemyCount"}, Case{R"({"EnemyCount": 2147483647})", "EnemyCount"},
          Case{R"({"StartWave": 0})", "StartWave"}, Case{R"({"CameraZoom": 0})", "CameraZoom"},
          Case{R"({"CameraZoom": 1e39})", "CameraZoom"}, Case{R"({"EnemyMoveSpeed": -3})", "EnemyMoveSpeed"},
          Case{R"({"AutoGoldTime": 0})", "AutoGoldTime"}, Case{R"({"AutoGold": -5})", "AutoGold"},
          Case{R"({"CameraPosition": [1e39, 0, -10]})", "CameraPosition"},
          Case{R"({"ButtonCosts": [18446744073709551615]})", "ButtonCosts"},
          Case{R"({"ButtonCosts": [-1]})", "ButtonCosts"}, Case{R"({"ButtonUnitIds": [4294967296]})", "ButtonUnitIds"},
          Case{R"({"IsEnabled": true, "StartWave": )" + deep + "}", "nested deeper"}}) {
        // Cuts the trace to 80 characters, or the nested case would print about 200000.
        SCOPED_TRACE(bad.json.substr(0, 80));
        CreativeController c;
        std::string error;
        EXPECT_FALSE(CreativeSettingsFile::Apply(bad.json, "rec.json", c, error));
        EXPECT_NE(error.find(bad.mentions), std::string::npos) << error;
        // 10 is the value a fresh controller starts with.
        EXPECT_EQ(c.EnemyCount, 10) << "a refused file changes nothing";
        EXPECT_FLOAT_EQ(c.CameraZoom, 10.0f);
        EXPECT_TRUE(c.ButtonCosts.empty());
    }
}

TEST(CreativeSettingsFile, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    CreativeController c;
    std::string error;
    // These limits are inclusive and pair with refusals above: wave 1 is taken and 0 refused, a
    // count of 0 is taken and -1 refused. A button may cost the largest int, although EnemyCount
    // refuses that number.
    ASSERT_TRUE(
        CreativeSettingsFile::Apply(R"({"EnemyCount": 0, "StartWave": 1, "CameraZoom": 0.1, "AutoGoldTime": 0.01,
        "ButtonCosts": [0, 2147483647], "CameraPosition": [-1000000, 1000000, 0]})",
                                    "rec.json", c, error))
        << error;
    EXPECT_EQ(c.EnemyCount, 0);
    EXPECT_EQ(c.ButtonCosts, (std::vector<int>{0, 2147483647}));
    EXPECT_FLOAT_EQ(c.CameraPosition.x, -1000000.0f);
}

}  // namespace
}  // namespace ringfort
