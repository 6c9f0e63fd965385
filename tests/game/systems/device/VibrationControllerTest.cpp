/*
 * Checks the vibration controller against a fake device that records each rumble as a strength and
 * a length. A request reaches the device only if vibration is enabled in the settings and an
 * output is set; the plain buzz is also limited by a minimum interval. Requests come from direct
 * calls or from battle events, namely the base being hit and the run ending. Time moves only when
 * a test ticks the engine, so the interval can be tested exactly.
 */
#include "game/systems/device/VibrationController.h"

#include "engine/core/Engine.h"
#include "engine/core/HapticOutput.h"
#include "engine/io/Prefs.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/profile/SettingsController.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ringfort {
namespace {

// Records what the controller asks of the device.
class RecordingHaptics : public HapticOutput {
public:
    void Rumble(float strength, int milliseconds) override { Rumbles.push_back({strength, milliseconds}); }
    std::vector<std::pair<float, int>> Rumbles;
};

class StandIn : public Character {
    void PerformAttack(Character&) override {}
};

class VibrationControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefs, the output and the settings are all in place before Awake, so the controller
        // wakes fully connected.
        settings.SetPrefs(&prefs);
        vibration = std::make_unique<VibrationController>();
        vibration->SetOutput(&device);
        vibration->SetSettings(&settings);
        vibration->Awake();
    }
    void TearDown() override { vibration->OnDestroy(); }
    void Wait(float seconds) { engine.Tick(seconds); }

    // Prefs builds its path from folder, so folder must be declared first. The controller comes
    // last and is therefore destroyed before the settings and device it points to.
    Engine engine{1};
    TempFolder folder;
    Prefs prefs{folder / "prefs.json"};
    SettingsController settings;
    RecordingHaptics device;
    std::unique_ptr<VibrationController> vibration;
};

TEST_F(VibrationControllerTest, EachOperationPlaysItsPatternAndNoneWhileVibrationIsOff) {
    using Op = std::function<void(VibrationController&)>;
    const std::pair<const char*, Op> operations[] = {
        {"buzz", [](VibrationController& v) { v.TriggerHaptic(); }},
        {"light", [](VibrationController& v) { v.TriggerLightImpact(); }},
        {"medium", [](VibrationController& v) { v.TriggerMediumImpact(); }},
        {"heavy", [](VibrationController& v) { v.TriggerHeavyImpact(); }},
        {"success", [](VibrationController& v) { v.TriggerSuccess(); }},
        {"warning", [](VibrationController& v) { v.TriggerWarning(); }},
        {"failure", [](VibrationController& v) { v.TriggerFailure(); }},
        {"typed", [](VibrationController& v) { v.TriggerHaptic(HapticType::Warning); }},
        {"default", [](VibrationController& v) { v.TriggerDefault(); }},
    };
    for (const auto& [what, operation] : operations) {
        SCOPED_TRACE(what);
        device.Rumbles.clear();
        settings.SetVibrationEnabled(true);
        // One second is well past the buzz interval, so an earlier buzz cannot hold this one back.
        // The wait after switching off matters too: silence must then come from the setting and
        // not from the interval.
        Wait(1.0f);
        operation(*vibration);
        ASSERT_EQ(device.Rumbles.size(), 1u);
        EXPECT_GT(device.Rumbles[0].first, 0.0f);
        EXPECT_LE(device.Rumbles[0].first, 1.0f);
        EXPECT_GT(device.Rumbles[0].second, 0);
        settings.SetVibrationEnabled(false);
        Wait(1.0f);
        operation(*vibration);
        EXPECT_EQ(device.Rumbles.size(), 1u) << "vibration off";
    }
}

TEST_F(VibrationControllerTest, TheBuzzIsTwentyMillisecondsAtMostEveryFifthOfASecond) {
    Wait(1.0f);
    vibration->TriggerHaptic();
    ASSERT_EQ(device.Rumbles.size(), 1u);
    // Compared exactly, so the strength has to be the same float as 120 / 255, about 0.47.
    EXPECT_EQ(device.Rumbles[0], std::make_pair(120.0f / 255.0f, 20));
    Wait(0.1f);
    vibration->TriggerHaptic();
    vibration->TriggerMediumImpact();  // the interval holds back the buzz only
    EXPECT_EQ(device.Rumbles.size(), 2u);
    // 0.1 + 0.11 gives 0.21 s since the buzz that played, just past the 0.2 s interval. The
    // refused attempt in between must not restart the count, or only 0.11 s would have passed.
    Wait(0.11f);
    vibration->TriggerHaptic();
    EXPECT_EQ(device.Rumbles.size(), 3u);
}

TEST_F(VibrationControllerTest, TheBaseBeingHitBuzzesAndItsFallPlaysTheFailure) {
    StandIn base, enemy;
    base.IsHome = true;
    Wait(1.0f);
    // The attacker is the first argument and the one hit the second; only a hit on the character
    // marked IsHome is felt.
    Character::CharacterReceivedDamaged.Raise(&base, &enemy, BigNumber(5), false);
    EXPECT_TRUE(device.Rumbles.empty()) << "an enemy hit is not felt";
    Character::CharacterReceivedDamaged.Raise(&enemy, &base, BigNumber(5), false);
    ASSERT_EQ(device.Rumbles.size(), 1u);
    // Raised with no wait after the buzz, so the failure pattern must not be subject to the buzz
    // interval.
    SpawnController::RunCompleted.Raise();
    ASSERT_EQ(device.Rumbles.size(), 2u);
    EXPECT_GT(device.Rumbles[1].second, device.Rumbles[0].second) << "the fall is the longer pattern";
}

TEST_F(VibrationControllerTest, WithoutADeviceNothingHappens) {
    // The output is taken away after Awake, so it has to be checked at the time of each trigger.
    vibration->SetOutput(nullptr);
    Wait(1.0f);
    vibration->TriggerHaptic();
    vibration->TriggerDefault();
    EXPECT_TRUE(device.Rumbles.empty());
}

}  // namespace
}  // namespace ringfort
